// The network and printer setup: the server address saved only when the
// start-up would use it, and the printer settings file.

#include "support/BancoTeste.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "main/UnitAjuImp.h"
#include "main/UnitSetupImp.h"
#include "main/UnitSetuprede.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/PictureView.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the network setup dialog against SetupRede.Ini in the salon folder and the printer setup
// dialog against DMKSETUP.INI in the root folder. Each network case sets or clears VELUNE_SERVIDOR
// and prepares the file. It then either opens the dialog and reads the address shown, or types an
// address and confirms. After confirming it checks the message, the file's single line, that the
// program was ended, and what enderecoDoProximoInicio reports. The printer cases check the file's
// three lines and the globals PortaImpressora, TipoImpressora and PortaImpressora2. kGravado opens
// every expected save message; one of the three endings below follows it.
const QString kGravado =
    QStringLiteral("** IP do Servidor Gravado com sucesso...\r\n"
                   "** O sistema precisa ser reiniciado para reconhecer o novo IP");
const QString kNoServidor = QStringLiteral("\r\n** O próximo início usará o servidor ");
// Used when the typed text is empty or only blanks; nothing is appended.
const QString kSemEndereco = QStringLiteral("\r\n** Sem endereço: o próximo início usará os bancos "
                                            "de dados locais deste computador");
const QString kEnderecoCurto =
    QStringLiteral("\r\n** Endereço com menos de 8 caracteres ou que não começa por um número: o "
                   "próximo início usará os bancos de dados locais deste computador");

// The address library answers from VELUNE_SERVIDOR; each test sets it as it needs.
class SetupRedeTest : public BancoTeste {
protected:
    // The variable is cleared before the base teardown, so a value set by the last case cannot
    // reach the next test.
    void TearDown() override {
        qunsetenv("VELUNE_SERVIDOR");
        BancoTeste::TearDown();
    }
    QString arquivoRede() const { return pastaSalao() + QStringLiteral("/SetupRede.Ini"); }
    // Writes the file with exactly one line. An ASSERT failure inside this void helper returns
    // only from the helper, not from the calling test.
    void gravaArquivoRede(const QString& linha) const {
        SettingsFile rede(arquivoRede());
        rede.setLines({linha});
        ASSERT_TRUE(rede.write());
    }
};

// A non-blank file line wins over the library's answer. A blank line ("    ") or no file at all
// falls back to the library's address, and with neither the box is empty.
TEST_F(SetupRedeTest, EnderecoMostradoAoAbrir) {
    const struct {
        const char* biblioteca; // nullptr: the library answers nothing
        std::optional<QString> arquivo;
        const char* mostrado;
    } casos[] = {
        {nullptr, QStringLiteral("10.0.0.5"), "10.0.0.5"},
        {nullptr, QStringLiteral("1.2.3.4"), "1.2.3.4"},
        {nullptr, std::nullopt, ""},
        {"192.168.0.10", QStringLiteral("10.0.0.5"), "10.0.0.5"},
        {"192.168.0.10", QStringLiteral("    "), "192.168.0.10"},
        {"192.168.0.10", std::nullopt, "192.168.0.10"},
    };
    // SCOPED_TRACE labels any failure with the expected text of the case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostrado);
        if (c.biblioteca)
            qputenv("VELUNE_SERVIDOR", c.biblioteca);
        else
            qunsetenv("VELUNE_SERVIDOR");
        // The file is removed first, so a case with no file does not read the one left by the
        // previous case.
        QFile::remove(arquivoRede());
        if (c.arquivo)
            gravaArquivoRede(*c.arquivo);

        // The address is read when the dialog is built, so each case needs its own window.
        TFormSetupRede janela;
        EXPECT_EQ(janela.EditEndereco->text(), QString::fromLatin1(c.mostrado));
    }
}

// Every address is saved, an empty one too; the message tells what the next
// start will use, by the start-up's own rule (at least 8 characters, a digit
// first), and the start-up does use it.
TEST_F(SetupRedeTest, GravaOEnderecoEDizOQueOProximoInicioUsa) {
    const struct {
        const char* variavel; // VELUNE_SERVIDOR; nullptr: not set
        const char* digitado;
        QString fim;      // the message's last line
        QString endereco; // EnderecoServidor at the next start
    } casos[] = {
        {nullptr, "10.0.0.7", kNoServidor + "10.0.0.7", "10.0.0.7"},
        {nullptr, " 10.0.0.7 ", kNoServidor + "10.0.0.7", "10.0.0.7"},
        {nullptr, "1servidor", kNoServidor + "1servidor", "1servidor"},
        {nullptr, "", kSemEndereco, ""},
        {nullptr, "        ", kSemEndereco, ""},
        {nullptr, "1.2.3.4", kEnderecoCurto, ""},
        {nullptr, "servidor.local", kEnderecoCurto, ""},
        {"192.168.0.10", "10.0.0.7", kNoServidor + "10.0.0.7", "10.0.0.7"},
        // The installation's own proposal stays when the file's line is blank.
        {"192.168.0.10", "", kNoServidor + "192.168.0.10", "192.168.0.10"},
        {"192.168.0.10", "a10.0.0.7", kEnderecoCurto, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        if (c.variavel)
            qputenv("VELUNE_SERVIDOR", c.variavel);
        else
            qunsetenv("VELUNE_SERVIDOR");
        gravaArquivoRede(QStringLiteral("10.0.0.5"));
        reiniciaEncerramento();
        // Clears the modal answers left over from the previous case.
        respostas().limpa();

        TFormSetupRede janela;
        janela.EditEndereco->setText(QString::fromLatin1(c.digitado));
        // The message box is modal, so its expected text and the "S" answer are queued before
        // Enter opens it.
        esperaMensagem(kGravado + c.fim, QStringLiteral("S"), kAtencao);
        // Enter is pressed on the focused Confirm button, as a user at the keyboard would.
        janela.BotaoConfirmar->setFocus();
        pressionaEnter(janela.BotaoConfirmar);

        // No pending answers left means the save message actually appeared and was answered.
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(programaEncerrado());
        EXPECT_EQ(janela.result(), QDialog::Accepted);
        SettingsFile rede(arquivoRede());
        ASSERT_TRUE(rede.read());
        // The stored line is the text exactly as typed, blanks included and not trimmed.
        EXPECT_EQ(rede.lines(), QStringList{QString::fromLatin1(c.digitado)});
        EXPECT_EQ(enderecoDoProximoInicio(), c.endereco);
    }
}

TEST_F(SetupRedeTest, RetornarNaoGrava) {
    gravaArquivoRede(QStringLiteral("10.0.0.5"));
    TFormSetupRede janela;
    janela.EditEndereco->setText(QStringLiteral("10.0.0.99"));
    janela.BotaoRetornar->click();
    SettingsFile rede(arquivoRede());
    ASSERT_TRUE(rede.read());
    EXPECT_EQ(rede.lines(), QStringList{QStringLiteral("10.0.0.5")});
    EXPECT_FALSE(programaEncerrado());
}

TEST_F(SetupRedeTest, ImpressoraGravaOArquivoEOsGlobais) {
    // TipoImpressora is "LPT1" here, not "0", so the dialog opens with the ink-jet option checked.
    PortaImpressora = QStringLiteral("LPT1");
    PortaImpressora2 = QStringLiteral("0");
    TipoImpressora = QStringLiteral("LPT1");

    TFormSetupImp janela;
    // Only "0" is a dot-matrix printer; the start-up default is not.
    EXPECT_TRUE(janela.OpcaoJatoDeTinta->isChecked());
    EXPECT_EQ(janela.EditPorta->text(), QStringLiteral("LPT1"));
    janela.EditPorta->setText(QStringLiteral("\\\\CAIXA\\HP"));
    janela.EditPorta2->setText(QStringLiteral("LPT2"));
    janela.BotaoConfirmar->click();

    SettingsFile arquivo(pastaRaiz() + QStringLiteral("/DMKSETUP.INI"));
    ASSERT_TRUE(arquivo.read());
    // The line order is port, type ("1" for ink-jet, "0" for dot-matrix), then second port.
    EXPECT_EQ(arquivo.lines(), (QStringList{"\\\\CAIXA\\HP", "1", "LPT2"}));
    EXPECT_EQ(TipoImpressora, QStringLiteral("1"));
    EXPECT_EQ(PortaImpressora, QStringLiteral("\\\\CAIXA\\HP"));
    EXPECT_EQ(PortaImpressora2, QStringLiteral("LPT2"));

    // A second window reads back type "1". Choosing dot-matrix and confirming rewrites line index
    // 1 as "0".
    TFormSetupImp outra;
    EXPECT_FALSE(outra.OpcaoMatricial->isChecked());
    outra.OpcaoMatricial->setChecked(true);
    outra.BotaoConfirmar->click();
    ASSERT_TRUE(arquivo.read());
    EXPECT_EQ(arquivo.lines().value(1), QStringLiteral("0"));
    // A third window built from the new settings shows dot-matrix checked.
    EXPECT_TRUE(TFormSetupImp().OpcaoMatricial->isChecked());
}

// Without bares.jpg the help still shows a picture, and the supporter's name.
TEST_F(SetupRedeTest, AjudaDaImpressoraComFiguraPropria) {
    // The picture path points at a file the test never creates.
    FiguraAjuda = pastaSalao() + QStringLiteral("/bares.jpg");
    EmpresaSuporte = QStringLiteral("Duromek Informatica");
    TFormSetupImp janela;
    // The help dialog is modal, so its checks are queued before the click. The handler closes it
    // through its own Retornar button.
    respostas().responde<TFormAjuImp>([](TFormAjuImp& ajuda) {
        EXPECT_FALSE(ajuda.Figura->pixmap().isNull());
        EXPECT_EQ(ajuda.LabelSuporte->text(), QStringLiteral("Duromek Informatica"));
        ajuda.BotaoRetornar->click();
    });
    janela.BotaoAjuda->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
