#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Pagar - Relatório de Titulos por Periodo": the payable titles due in a period, grouped
// by due date.
class TFormRelPPerQui : public ListagemTitulos {
public:
    explicit TFormRelPPerQui(std::shared_ptr<const report::ReportSource> linhas);
};
