/*
 * A dialog asks for a range of cash numbers, selects the DESPLOJA expenses of that range and hands
 * the rows to TFormDespQui, with the company and period captions filled. The base DialogoRelatorio
 * drives the flow: selecionaLinhas runs the query, and criaRelatorio builds the report window from
 * the rows it returns. Both methods read the same two edits, so the caption always names the range
 * that was queried.
 */
#include "expenses/UnitRelDesp.h"

#include "cash/RelatorioCaixa.h"
#include "cash/UnitVerCaixa.h"
#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "expenses/UnitDespQui.h"
#include "platform/db/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormRelDesp::TFormRelDesp(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Relatório de despesas :."), parent) {
    // The query is parented to the dialog and reused each time the report is refreshed.
    QDespesas = new Query(LOGON->Logon, this);
    montaTela();
}

TFormRelDesp::~TFormRelDesp() = default;

void TFormRelDesp::montaTela() {
    cabecalho(QStringLiteral("Relatório de Despesas"));
    Edit1 = campoCaixa();
    BotaoCaixa1 = botaoCaixa<TFormVerCaixa>(Edit1);
    Edit2 = campoCaixa();
    BotaoCaixa2 = botaoCaixa<TFormVerCaixa>(Edit2);
    linha(QStringLiteral("Caixa Numero de "),
          {Edit1, BotaoCaixa1, new QLabel(QStringLiteral("a"), this), Edit2, BotaoCaixa2});
    botoes();
    BotaoImprimir->setToolTip(dicaDeImpressao());
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    resize(460, 200);
}

// The cash numbers are compared as the numbers they are: as text, cash 10 would
// fall between '1' and '2'.
std::shared_ptr<const report::ReportSource> TFormRelDesp::selecionaLinhas() {
    // Ordering by CAIXA first keeps each cash's expenses next to each other, which the per-cash
    // totals of TFormDespQui need; ID then orders the rows within a cash.
    return refazConsulta(
        *QDespesas,
        {QStringLiteral("SELECT CAIXA, DATA, HISTORICO, VALOR FROM DESPLOJA"),
         QStringLiteral("WHERE CAIXA >= :PRIMEIRO AND CAIXA <= :ULTIMO"),
         QStringLiteral("ORDER BY CAIXA, ID")},
        {{QStringLiteral("PRIMEIRO"), inteiro(Edit1)}, {QStringLiteral("ULTIMO"), inteiro(Edit2)}});
}

std::unique_ptr<JanelaRelatorio>
TFormRelDesp::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormDespQui>(std::move(linhas));
    janela->QRLabel52->setText(NomeEmpresa);
    // The caption repeats the edits' texts as typed: first 3 and last 7 give "Caixas de N. 3 a 7".
    janela->QRLabel53->setText(QStringLiteral("Caixas de N. ") + Edit1->text() +
                               QStringLiteral(" a ") + Edit2->text());
    return janela;
}
