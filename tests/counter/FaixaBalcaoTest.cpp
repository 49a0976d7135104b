// The counter as the program opens it: from the main window's ribbon, and at
// once for the counter-only operators.

#include "app/Inicio.h"
#include "counter/UnitBalcao.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/KeyHook.h"
#include "support/ProgramaIniciado.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The main window's key hook is the one thing the program leaves set that the
// fresh start does not reset.
class FaixaBalcaoTest : public BancoComPrograma {
protected:
    void SetUp() override {
        BancoComPrograma::SetUp();
        KeyHook::install({}, {});
    }
    void TearDown() override {
        BancoComPrograma::TearDown();
        KeyHook::install({}, {});
    }
};

} // namespace

// F2 and F3 of the main window do nothing while the counter is open, and work
// again once it closes.
TEST_F(FaixaBalcaoTest, ServicosVendasAbreOBalcaoSemAsTeclasDaJanelaPrincipal) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);
    QToolButton* botao =
        principal->botao(QStringLiteral("Serviços Vendas"), QStringLiteral("Principal"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());

    respostas().responde<TFormBalcao>([](TFormBalcao& balcao) {
        EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormBalcao"));
        EXPECT_TRUE(balcao.BitBtn1->isEnabled());
        pressionaNaJanela(balcao, Qt::Key_F3); // a calendar here would be a modal without an answer
        pressionaNaJanela(balcao, Qt::Key_F2);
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
    entraComo(QStringLiteral("GINA"), QStringLiteral("11"));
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
