#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Pagar - Relatório de Baixa": the payable titles settled in a period, grouped by
// settlement date.
class TFormRelPBaiQui : public ListagemTitulos {
public:
    explicit TFormRelPBaiQui(std::shared_ptr<const report::ReportSource> linhas);
};
