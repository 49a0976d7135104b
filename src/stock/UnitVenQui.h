#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Tabela de Venda": the sale value of each product,
// grouped by group ("CENTRO DE CUSTO : " and the group's code), under the
// company's data and the printing date. No totals.
//
// Rows: CODIGO, CLASSE, NOME, UNIDADE and VALOR, sorted by group and then name.
class TFormVenQui : public JanelaRelatorio {
public:
    TFormVenQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
