/*
 * Lists the debtors. Each print recomputes every client's balance, stores the results with
 * gravaSaldos, and then turns the clients with a nonzero balance into rows of CODIGO, NOME, LIMITE
 * and FAX for TFormRelRBaiQui. The dialog has only the option group.
 */
#include "receivables/UnitRelBaixa.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "receivables/SaldoDevedores.h"
#include "receivables/UnitRelRBaiQui.h"

TFormRelBaixa::TFormRelBaixa(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Listagem de Débito :."), parent) {
    montaTela();
}

TFormRelBaixa::~TFormRelBaixa() = default;

void TFormRelBaixa::montaTela() {
    cabecalho(QStringLiteral("Listagem de Debito"));
    grupoOpcao();
    barraProgresso();
    botoes();
    resize(420, 240);
}

std::shared_ptr<const report::ReportSource> TFormRelBaixa::selecionaLinhas() {
    const QList<SaldoCliente> saldos = calculaSaldos(LOGON->Logon);
    gravaSaldos(LOGON->Logon, saldos);
    // All balances come from a single call, so the bar goes straight to full.
    mostraProgresso(int(saldos.size()), int(saldos.size()));

    auto linhas = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("LIMITE"),
                    QStringLiteral("FAX")});
    for (const SaldoCliente& saldo : saldos) {
        // Only an exact zero is left out, and negative balances are listed. The balance goes in
        // the LIMITE column.
        if (saldo.saldo != 0)
            linhas->addRow({saldo.codigo, saldo.nome, saldo.saldo, saldo.fax});
    }
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormRelBaixa::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormRelRBaiQui>(std::move(linhas));
    janela->QRLabel52->setText(NomeEmpresa);
    return janela;
}
