#pragma once

#include "core/JanelaRelatorio.h"

// "Listegem de Fornecedores": every supplier in three lines (see ListagemPessoas.h).
class TFormForQui : public JanelaRelatorio {
public:
    TFormForQui(std::shared_ptr<const report::ReportSource> linhas, const QString& empresa);
};
