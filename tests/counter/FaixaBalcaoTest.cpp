// The counter as the program opens it: from the main window's ribbon, and at
// once for the counter-only operators.

#include "app/Inicio.h"
#include "counter/UnitBalcao.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/KeyHook.h"
#include "support/BancoTeste.h"
#include "support/RespostasModais.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class FaixaBalcaoTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        m_servidor = qgetenv("VELUNE_SERVIDOR");
        qunsetenv("VELUNE_SERVIDOR");
        KeyHook::install({}, {});
    }
    void TearDown() override {
        terminaPrograma();
        KeyHook::install({}, {});
        if (!m_servidor.isEmpty())
            qputenv("VELUNE_SERVIDOR", m_servidor);
        BancoTeste::TearDown();
    }

private:
    QByteArray m_servidor;
};

void entra(const QString& usuario, const QString& senha) {
    respostas().responde<TFormProtecao>([=](TFormProtecao& login) {
        login.EditUsuario->setText(usuario);
        login.EditSenha->setText(senha);
        login.BotaoConfirmar->click();
    });
}

void tecla(QWidget& janela, int codigo) {
    QKeyEvent aperta(QEvent::KeyPress, codigo, Qt::NoModifier);
    QCoreApplication::sendEvent(&janela, &aperta);
}

} // namespace

// F2 and F3 of the main window do nothing while the counter is open, and work
// again once it closes.
TEST_F(FaixaBalcaoTest, ServicosVendasAbreOBalcaoSemAsTeclasDaJanelaPrincipal) {
    entra(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);
    QToolButton* botao =
        principal->botao(QStringLiteral("Serviços Vendas"), QStringLiteral("Principal"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());

    respostas().responde<TFormBalcao>([](TFormBalcao& balcao) {
        EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormBalcao"));
        EXPECT_TRUE(balcao.BitBtn1->isEnabled());
        tecla(balcao, Qt::Key_F3); // a calendar here would be a modal without an answer
        tecla(balcao, Qt::Key_F2);
        balcao.botao(QStringLiteral("Sair de Vendas"))->click();
    });
    botao->click();

    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(respostas().exibidos().size(), 2); // the login and the counter
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormPrincipal"));
    EXPECT_FALSE(programaEncerrado());
}

TEST_F(FaixaBalcaoTest, OperadorDoBalcaoRecebeOBalcaoEOProgramaTermina) {
    executaSql(arquivo(QStringLiteral("DUROSALAO22.FDB")),
               QStringLiteral("INSERT INTO DUROMEK (ID, NOME, SENHA, MASTER, CHAVE) "
                              "VALUES (GEN_ID(DUROMEK, 1), 'GINA', '11', 'G', 0)"));
    entra(QStringLiteral("GINA"), QStringLiteral("11"));
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);

    respostas().responde<TFormBalcao>([](TFormBalcao& balcao) {
        EXPECT_FALSE(balcao.BitBtn1->isEnabled()) << "o tipo G não fecha pagamento";
        balcao.SairClick();
    });
    principal->FormShow();

    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(programaEncerrado());
}
