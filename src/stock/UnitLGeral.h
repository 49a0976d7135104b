#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Listagem Geral dos Produtos": code, name and unit of
// each product, grouped by group ("CENTRO DE CUSTO : " and its code). No totals.
//
// Rows: CODIGO, NOME, UNIDADE, CLASSE, in group and code order.
class TFormLGeral : public JanelaRelatorio {
public:
    TFormLGeral(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
