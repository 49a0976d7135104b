#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Pagar - Relatório de Titulos Emitidos": the payable titles issued in a period, grouped
// by issue date.
class TFormRelPEmiQui : public ListagemTitulos {
public:
    explicit TFormRelPEmiQui(std::shared_ptr<const report::ReportSource> linhas);
};
