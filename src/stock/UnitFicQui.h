#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Ficha de Movimento": the ledger card of one product
// over a period. Each line shows the movement and "Estoque", the stock after
// it: the opening balance (the movements before the period) plus the entries
// less the exits of the lines so far. Every rendering starts again from the
// opening balance, so the preview, the printout and the exports agree.
//
// Rows: Codigo, Data, Historico, entrada, saida, NFiscal, in date
// order and by ID within a day.
class TFormFicQui : public JanelaRelatorio {
public:
    TFormFicQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa,
                double saldoAnterior, const QString& produto, const QString& periodo);
};
