// The "C. Receber" tab of the main window opens the current account, the
// client statements and the debtors listing behind their guards.

#include "main/UnitPrincipal.h"
#include "receivables/UnitCadDup.h"
#include "receivables/UnitRelBaixa.h"
#include "receivables/UnitRelEmi.h"
#include "support/Mensagens.h"
#include "support/ProgramaIniciado.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using FaixaContasTest = BancoComPrograma;

// Each button on the tab is clicked twice. With the supervisor prompt passed its window must open;
// with the prompt cancelled nothing may open.
TEST_F(FaixaContasTest, BotoesDeContasAReceberAbremSuasJanelasDepoisDoSupervisor) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    // Rejecting closes the modal window at once, so the click returns.
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        const char* legenda;
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Controle C. Receber", [&] { respostas().responde<TFormCadDup>(fecha); }},
        {"Listagem C/C Clientes", [&] { respostas().responde<TFormRelEmi>(fecha); }},
        {"Listagem Debitos Clientes", [&] { respostas().responde<TFormRelBaixa>(fecha); }},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        QToolButton* botao =
            janela->botao(QString::fromUtf8(b.legenda), QStringLiteral("C. Receber"));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        passaNoPrompt();
        // The answer is registered before the click because the window opens modally inside it.
        // Zero pending answers afterwards shows the expected window was shown.
        b.esperaJanela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);

        // A cancelled prompt opens nothing.
        respostas().responde<TFormAcessos>([](TFormAcessos& p) { p.BotaoCancela->click(); });
        // The refusal message must appear and be answered, or it stays pending.
        esperaMensagem(QStringLiteral("     Usuario não autorizado      "));
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

} // namespace
