#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Receber - Relatório de Titulos Emitidos": the titles of RECARQ as the listing by
// payment method selects them, grouped by emission date; a missing emission date shows "  /  ", the
// other dates "  /  /".
class TFormRelPagQui : public ListagemTitulos {
public:
    explicit TFormRelPagQui(std::shared_ptr<const report::ReportSource> linhas);
};
