#pragma once

#include "core/JanelaRelatorio.h"

// "Listegem de Clientes": every client in three lines (see ListagemPessoas.h).
class TFormListCliQui : public JanelaRelatorio {
public:
    TFormListCliQui(std::shared_ptr<const report::ReportSource> linhas, const QString& empresa);
};
