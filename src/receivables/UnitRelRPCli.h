#pragma once

#include "receivables/ListagemTitulos.h"

// "Contas a Receber - Relatório por Clientes": LinhaTitulo rows
// grouped by due date; a missing date shows "  /  /". The
// payables listing per supplier prints through it too, under these captions.
class TFormRelRPCli : public ListagemTitulos {
public:
    explicit TFormRelRPCli(std::shared_ptr<const report::ReportSource> linhas);
};
