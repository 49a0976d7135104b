// The staff windows on the main window, as the program starts them.

#include "dialogs/Guardas.h"
#include "main/UnitPrincipal.h"
#include "staff/UnitComissao.h"
#include "staff/UnitCouver.h"
#include "staff/UnitDebCreFunc.h"
#include "staff/UnitValeFic.h"
#include "support/Mensagens.h"
#include "support/ProgramaIniciado.h"

#include <QToolButton>

#include <functional>

namespace {

using FaixaFuncionariosTest = BancoComPrograma;

// Each button is found by its caption on its tab and must be enabled. The window it should open is
// registered just before the click, and no pending answer may be left afterwards, so the click
// opened that window and asked for nothing else.
TEST_F(FaixaFuncionariosTest, BotoesAbremSemGuarda) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);

    // Each case keeps the callable returned by esperaJanela rather than calling it here, so the
    // wait for a window is registered only inside the loop, right before that case's click.
    const struct {
        const char* aba;
        const char* legenda;
        std::function<void()> janela;
    } casos[] = {
        {"Relatórios 1", "Comissão por Serviços", esperaJanela<TFormComissao>()},
        {"Funcionarios", "Controle de vales", esperaJanela<TFormDebCreFunc>()},
        {"Funcionarios", "Ficha de movimento", esperaJanela<TFormValeFic>()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        QToolButton* botao =
            principal->botao(QString::fromUtf8(caso.legenda), QString::fromUtf8(caso.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        caso.janela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

TEST_F(FaixaFuncionariosTest, ManipuladoresSemBotaoPedemOMaster) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);

    // The prompt is registered first and the window after it, since the handler asks before it
    // opens anything.
    passaNoPrompt();
    esperaJanela<TFormComissao>()();
    principal->ComissaoClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    passaNoPrompt();
    esperaJanela<TFormCouver>()();
    principal->CouverClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    // A prompt nobody passes opens nothing.
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    // Only the refusal message is expected after the rejected prompt, so any window opening here
    // would be unexpected.
    esperaMensagem(kUsuarioNaoAutorizado);
    principal->CouverClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
