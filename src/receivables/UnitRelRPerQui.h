#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Receber - Relatório de Titulos por Periodo": LinhaTitulo
// rows grouped by due date; a missing date shows nothing.
class TFormRelRPerQui : public ListagemTitulos {
public:
    explicit TFormRelRPerQui(std::shared_ptr<const report::ReportSource> linhas);
};
