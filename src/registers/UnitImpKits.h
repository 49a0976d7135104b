#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "RELATÓRIO DE KITS - LISTAGEM GERAL DOS KITS": every composition with its
// code, name and price, under the company's data.
//
// Rows: CODIGO, NOME and VALOT, in the order given.
class TFormImpKits : public JanelaRelatorio {
public:
    TFormImpKits(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
