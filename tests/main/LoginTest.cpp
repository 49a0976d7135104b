// The login at start-up: who may enter, with what rights, and the end of the
// program after too many failures.

#include "support/BancoComModulos.h"

#include "core/Globais.h"
#include "main/UnSenha.h"
#include "platform/system/ProgramEnd.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Login tests work against the installed database, plus any users a test creates with criaUsuario.
class LoginTest : public BancoComModulos {
protected:
    // Sets the texts directly, skipping keystrokes. The window therefore has to accept input in
    // whatever case and spacing the test passes. Inside this class the name hides the keyboard
    // helper digita.
    static void digita(TFormProtecao& login, const QString& usuario, const QString& senha) {
        login.EditUsuario->setText(usuario);
        login.EditSenha->setText(senha);
    }
};

// The user is stored in lowercase. Case and surrounding blanks are ignored, but a shortened name
// or password is refused.
TEST_F(LoginTest, NomeESenhaConferemEmMaiusculasESemBrancos) {
    criaUsuario(QStringLiteral("ana"), QStringLiteral("abc9"), QStringLiteral("N"), 5);
    const struct {
        const char* usuario;
        const char* senha;
        bool entra;
    } casos[] = {
        {" ANA ", "ABC9 ", true},
        {"ana", "abc9", true},
        {"ANA", "ABC", false},
        {"AN", "ABC9", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        // Each case starts clean: no queued answers, no earlier failures counting toward the limit
        // of four, no rights left over from a previous success.
        respostas().limpa();
        TentativasLogin = 0;
        ChaveOperador = ChaveAutorizada = 0;
        TFormProtecao login;
        login.show();
        digita(login, QString::fromLatin1(c.usuario), QString::fromLatin1(c.senha));
        // Only a refusal shows the error notice. Its queued answer being used up (362) proves it
        // appeared.
        if (!c.entra)
            esperaMensagem(QStringLiteral("Usuário ou Senha -> Está Incorreta"),
                           QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
        login.BotaoConfirmarClick();

        EXPECT_EQ(login.result() == QDialog::Accepted, c.entra);
        EXPECT_EQ(LoginConfirmado, c.entra ? QStringLiteral("S") : QStringLiteral("N"));
        // NomeLogin holds the name as stored ("ana"), not as typed.
        EXPECT_EQ(login.NomeLogin, c.entra ? QStringLiteral("ana") : QString());
        EXPECT_EQ(ChaveOperador, c.entra ? 5 : 0);
        EXPECT_EQ(ChaveAutorizada, c.entra ? 5 : 0);
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

// Both users match "DUPLO"/"1" once trimmed and uppercased. The second one created supplies every
// result: name, type and key 32.
TEST_F(LoginTest, DeDoisUsuariosQueConferemValeOUltimo) {
    criaUsuario(QStringLiteral("DUPLO"), QStringLiteral("1"), QStringLiteral("S"), 1);
    criaUsuario(QStringLiteral("duplo "), QStringLiteral(" 1"), QStringLiteral("N"), 32);
    TFormProtecao login;
    login.show();
    digita(login, QStringLiteral("DUPLO"), QStringLiteral("1"));
    login.BotaoConfirmarClick();

    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(login.NomeLogin, QStringLiteral("duplo "));
    EXPECT_EQ(login.TipoLogin, QStringLiteral("N"));
    EXPECT_EQ(ChaveOperador, 32);
    EXPECT_EQ(ChaveAutorizada, 32);
}

TEST_F(LoginTest, ConfirmarCarregaOsDadosDaEmpresa) {
    executaSql(
        bancoPrincipal(),
        QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?, ENDERECO = ?, CIDADE = ?, ESTADO = ?, "
                       "CNPJ = ?, IESTADUAL = ?, FAX = ?"),
        {QStringLiteral("SALAO BELA"), QStringLiteral("RUA A, 1"), QStringLiteral("CAMPINAS"),
         QStringLiteral("SP"), QStringLiteral("12.345"), QStringLiteral("678"),
         QStringLiteral("3232-0000")});
    TFormProtecao login;
    login.show();
    // DUROMEK/7086 is the installed master. Its key 63 (1+2+4+8+16+32) has all six rights bits
    // set.
    digita(login, QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    login.BotaoConfirmarClick();

    // Compared as lists, so one failure shows every field at once. The FAX column feeds
    // FoneEmpresa.
    EXPECT_EQ(
        QStringList({NomeEmpresa, EnderecoEmpresa, CidadeEmpresa, EstadoEmpresa, CnpjEmpresa,
                     InscricaoEmpresa, FoneEmpresa}),
        QStringList({"SALAO BELA", "RUA A, 1", "CAMPINAS", "SP", "12.345", "678", "3232-0000"}));
    EXPECT_EQ(login.TipoLogin, QStringLiteral("S"));
    EXPECT_EQ(ChaveOperador, 63);
}

// The count runs from the start of the program, across login windows.
TEST_F(LoginTest, QuartaFalhaEncerraOPrograma) {
    // TentativasLogin is never reset in this loop. Each new window adds to the same count, and the
    // fourth failure shows a second notice, ends the program and hides the window.
    for (int tentativa = 1; tentativa <= 4; ++tentativa) {
        SCOPED_TRACE(tentativa);
        TFormProtecao login;
        login.show();
        digita(login, QStringLiteral("DUROMEK"), QStringLiteral("0000"));
        esperaMensagem(QStringLiteral("Usuário ou Senha -> Está Incorreta"), QStringLiteral("S"),
                       QStringLiteral("ATENÇÃO"));
        if (tentativa == 4)
            esperaMensagem(QStringLiteral("Número de tentativas esgotadas."), QStringLiteral("S"),
                           QStringLiteral("ATENÇÃO"));
        login.BotaoConfirmarClick();

        EXPECT_EQ(TentativasLogin, tentativa);
        EXPECT_EQ(programaEncerrado(), tentativa == 4);
        EXPECT_EQ(login.isVisible(), tentativa < 4);
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

// Sair ends the program even with valid credentials typed, and no operator name is kept.
TEST_F(LoginTest, SairEncerraSemOperador) {
    TFormProtecao login;
    login.show();
    digita(login, QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    login.BotaoSair->click();
    EXPECT_TRUE(programaEncerrado());
    EXPECT_EQ(login.result(), QDialog::Rejected);
    EXPECT_EQ(login.NomeLogin, QString());
}

// Qt's key codes for A–Z and 0–9 are consecutive, so 'd' maps to Key_A + 3. The lowercase keys
// appear as "DUROMEK", so the user edit raises what is typed. The first Return moves to the
// password, and the second confirms.
TEST_F(LoginTest, EnterPassaASenhaEDepoisConfirma) {
    TFormProtecao login;
    login.show();
    login.activateWindow();
    login.EditUsuario->setFocus();
    for (const char c : QByteArray("duromek"))
        pressionaNaJanela(login, Qt::Key_A + (c - 'a'), QString(QChar(c)));
    EXPECT_EQ(login.EditUsuario->text(), QStringLiteral("DUROMEK"));
    pressionaNaJanela(login, Qt::Key_Return);
    EXPECT_EQ(login.focusWidget(), login.EditSenha);
    for (const char c : QByteArray("7086"))
        pressionaNaJanela(login, Qt::Key_0 + (c - '0'), QString(QChar(c)));
    pressionaNaJanela(login, Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(login.NomeLogin, QStringLiteral("DUROMEK"));
}

} // namespace
