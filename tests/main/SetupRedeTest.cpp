// The network and printer setup: the server address saved only when the
// start-up would use it, and the printer settings file.

#include "support/BancoTeste.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "main/UnitAjuImp.h"
#include "main/UnitSetupImp.h"
#include "main/UnitSetuprede.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/PictureView.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kGravado =
    QStringLiteral("** IP do Servidor Gravado com sucesso...\r\n"
                   "** O sistema precisa ser reiniciado para reconhecer o novo IP");
const QString kRecusado = QStringLiteral("** Endereço IP do Servidor inválido: nada foi gravado\r\n"
                                         "** Informe ao menos 8 caracteres, começando por um número"
                                         " (ex.: 192.168.0.10)");

// The address library answers from VELUNE_SERVIDOR; each test sets it as it needs.
class SetupRedeTest : public BancoTeste {
protected:
    void TearDown() override {
        qunsetenv("VELUNE_SERVIDOR");
        BancoTeste::TearDown();
    }
    QString arquivoRede() const { return pastaSalao() + QStringLiteral("/SetupRede.Ini"); }
    void gravaArquivoRede(const QString& linha) const {
        SettingsFile rede(arquivoRede());
        rede.setLines({linha});
        ASSERT_TRUE(rede.write());
    }
};

TEST_F(SetupRedeTest, EnderecoMostradoAoAbrir) {
    const struct {
        const char* biblioteca; // nullptr: the library answers nothing
        std::optional<QString> arquivo;
        const char* mostrado;
    } casos[] = {
        {nullptr, QStringLiteral("10.0.0.5"), ""},
        {"192.168.0.10", QStringLiteral("10.0.0.5"), "10.0.0.5"},
        {"192.168.0.10", QStringLiteral("    "), "192.168.0.10"},
        {"192.168.0.10", std::nullopt, "192.168.0.10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostrado);
        if (c.biblioteca)
            qputenv("VELUNE_SERVIDOR", c.biblioteca);
        else
            qunsetenv("VELUNE_SERVIDOR");
        QFile::remove(arquivoRede());
        if (c.arquivo)
            gravaArquivoRede(*c.arquivo);

        TFormSetupRede janela;
        EXPECT_EQ(janela.EditEndereco->text(), QString::fromLatin1(c.mostrado));
    }
}

// The same rule as the start-up: at least 8 characters, a digit first.
TEST_F(SetupRedeTest, SoGravaEnderecoQueOInicioUsa) {
    const struct {
        const char* digitado;
        bool aceito;
    } casos[] = {
        {"10.0.0.7", true},   {"192.168.0.10", true}, {"1servidor", true},
        {" 10.0.0.7 ", true}, {"1.2.3.4", false},     {"servidor.local", false},
        {"", false},          {"        ", false},    {"a10.0.0.7", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QFile::remove(arquivoRede());
        reiniciaEncerramento();
        respostas().limpa();

        TFormSetupRede janela;
        janela.EditEndereco->setText(QString::fromLatin1(c.digitado));
        esperaMensagem(c.aceito ? kGravado : kRecusado, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmar->click();

        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(programaEncerrado(), c.aceito);
        EXPECT_EQ(QFile::exists(arquivoRede()), c.aceito);
        if (c.aceito) {
            SettingsFile rede(arquivoRede());
            ASSERT_TRUE(rede.read());
            EXPECT_EQ(rede.lines(), QStringList{QString::fromLatin1(c.digitado)});
            EXPECT_EQ(janela.result(), QDialog::Accepted);
        } else {
            EXPECT_NE(janela.result(), QDialog::Accepted);
        }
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
    EXPECT_EQ(arquivo.lines(), (QStringList{"\\\\CAIXA\\HP", "1", "LPT2"}));
    EXPECT_EQ(TipoImpressora, QStringLiteral("1"));
    EXPECT_EQ(PortaImpressora, QStringLiteral("\\\\CAIXA\\HP"));
    EXPECT_EQ(PortaImpressora2, QStringLiteral("LPT2"));

    TFormSetupImp outra;
    EXPECT_FALSE(outra.OpcaoMatricial->isChecked());
    outra.OpcaoMatricial->setChecked(true);
    outra.BotaoConfirmar->click();
    ASSERT_TRUE(arquivo.read());
    EXPECT_EQ(arquivo.lines().value(1), QStringLiteral("0"));
    EXPECT_TRUE(TFormSetupImp().OpcaoMatricial->isChecked());
}

// Without bares.jpg the help still shows a picture, and the supporter's name.
TEST_F(SetupRedeTest, AjudaDaImpressoraComFiguraPropria) {
    FiguraAjuda = pastaSalao() + QStringLiteral("/bares.jpg");
    EmpresaSuporte = QStringLiteral("Duromek Informatica");
    TFormSetupImp janela;
    respostas().responde<TFormAjuImp>([](TFormAjuImp& ajuda) {
        EXPECT_FALSE(ajuda.Figura->pixmap().isNull());
        EXPECT_EQ(ajuda.LabelSuporte->text(), QStringLiteral("Duromek Informatica"));
        ajuda.BotaoRetornar->click();
    });
    janela.BotaoAjuda->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
