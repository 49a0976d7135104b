#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Relatorio de Entradas": the stock entries of a
// period, one line per ledger row with its product's name and the quantity.
//
// Rows: CODIGO, DATA, NOME, HISTORICO, ENTRADA.
class TFormEntQui : public JanelaRelatorio {
public:
    TFormEntQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa,
                const QString& periodo);
};
