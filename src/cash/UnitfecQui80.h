#pragma once

#include "cash/RelatorioCaixa.h"
#include "core/JanelaRelatorio.h"

#include <memory>

// "Movimento do Caixa - Não Fiscal": the full-page cash report. The sale lines
// of the cash with their total, then every payment method with its sum (zeros
// included), then the totals: "Total da Venda", "Fundo de Reserva", "Total
// C/Reserva", "Total Desconto (-)", "Total Rec C/Receber", "Total Despesas
// Gerais" and "Total Geral" (sale total + float + current-account payments -
// expenses; the discounts are shown, not taken off).
//
// Rows: the sale lines as linhasDeVenda() gives them.
class TFormfecQui80 : public JanelaRelatorio {
public:
    TFormfecQui80(std::shared_ptr<const report::ReportSource> linhas,
                  const MovimentoCaixa& movimento, const DadosEmpresa& empresa);
};

// The sale lines of the movement as rows for the report: NFISCAL, CODIGO,
// PRODUTO, VENDEDOR, SAIDA, VALOR, TOTAL (SAIDA x VALOR) and COMANDA.
std::shared_ptr<report::MemorySource> linhasDeVenda(const MovimentoCaixa& movimento);
