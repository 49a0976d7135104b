#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Estoque Minimo": the products whose stock on hand is
// at or below their minimum, by group ("CENTRO DE CUSTO : " and its code),
// each with a short rule to write the quantity to order on.
//
// Rows: CODIGO, NOME, UNIDADE, FORNECEDOR, ESTGERAL, MINIMO, CUSTO, CLASSE.
class TFormMinQui : public JanelaRelatorio {
public:
    TFormMinQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
