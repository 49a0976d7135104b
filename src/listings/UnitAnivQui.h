#pragma once

#include "core/JanelaRelatorio.h"

// "Listagem Aniversariantes do mês": code, name, phone and birthday of each
// client of the month.
//
// Rows: Codigo, Nome, Classe (the phone) and Historico ("Dia:03 Mes: 05") of
// the shared TabBalancete, by Historico.
class TFormAnivQui : public JanelaRelatorio {
public:
    TFormAnivQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
