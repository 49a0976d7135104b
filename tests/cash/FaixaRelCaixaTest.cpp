// The cash report, the sales of a cash and the cancel of a sale on the main
// window's ribbon, as the program starts them.

#include "cash/UnitCancel.h"
#include "cash/UnitFecha.h"
#include "cash/UnitRECUPOM.h"
#include "cash/UnitVenDia.h"
#include "counter/UnitBalcao.h"
#include "main/UnitPrincipal.h"
#include "support/ProgramaIniciado.h"

#include <QToolButton>

#include <functional>

namespace {

using FaixaRelCaixaTest = BancoComPrograma;

} // namespace

TEST_F(FaixaRelCaixaTest, BotoesAbremSuasJanelas) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);

    const struct {
        const char* aba;
        const char* legenda;
        bool prompt; // the operator's own mask has bit 2, so only "own bit" skips it
        std::function<void()> janela;
    } casos[] = {
        {"Principal", "Imprimir Mov Caixa", false, esperaJanela<TFormFecha>()},
        {"Relatórios 1", "Encerramento do dia", true, esperaJanela<TFormFecha>()},
        {"Relatórios 1", "Venda do Dia", true, esperaJanela<TFormVenDia>()},
        {"Configuração", "Cancelar Vendas", true, esperaJanela<TFormCancel>()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        QToolButton* botao =
            principal->botao(QString::fromUtf8(caso.legenda), QString::fromUtf8(caso.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        if (caso.prompt)
            passaNoPrompt();
        caso.janela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

TEST_F(FaixaRelCaixaTest, BalcaoImprimeOCaixaEReimprimeOCupom) {
    entraComoDuromek();
    ASSERT_NE(iniciaPrograma(), nullptr);
    TFormBalcao balcao;

    // The cash report after the prompt for bit 2, whatever the operator's own mask.
    passaNoPrompt();
    esperaJanela<TFormFecha>()();
    balcao.botao(QStringLiteral("Imprimir Mov Caixa"))->click();
    EXPECT_EQ(respostas().pendentes(), 0);

    esperaJanela<TFormReCupom>()();
    balcao.botao(QStringLiteral("Reimprimir Cupom"))->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}
