#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Relatorio de Saidas": the stock exits of a period,
// one line per ledger row with its product's name, "VLR: " and the row's value
// before the history, and the quantity.
//
// Rows: CODIGO, DATA, NOME, VALOR, HISTORICO, SAIDA.
class TFormSaiQui : public JanelaRelatorio {
public:
    TFormSaiQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa,
                const QString& periodo);
};
