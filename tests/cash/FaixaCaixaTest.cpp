// "Abrir / Fechar mov. Caixa" on the main window's ribbon, as the program
// starts it.

#include "cash/UnitAbrFec.h"
#include "main/UnitPrincipal.h"
#include "support/ProgramaIniciado.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using FaixaCaixaTest = BancoComPrograma;

} // namespace

// The ribbon button on the Principal tab asks the prompt first, so passaNoPrompt is queued before
// the click. The handler reads the state label and returns. Zero pending answers shows both the
// prompt and the window were shown. The label reads "Caixa Fechado".
TEST_F(FaixaCaixaTest, AbreOControleDeCaixaDepoisDoPromptDoBit1) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);
    QToolButton* botao =
        principal->botao(QStringLiteral("Abrir / Fechar mov. Caixa"), QStringLiteral("Principal"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());

    passaNoPrompt();
    QString estado;
    respostas().responde<TFormAbrFec>([&estado](TFormAbrFec& janela) {
        estado = janela.LabelEstado->text();
        janela.BotaoRetornar->click();
    });
    botao->click();

    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(estado, QStringLiteral("Caixa Fechado"));
}
