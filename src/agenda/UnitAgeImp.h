#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Agenda Velune Salão de Beleza": the bookings of one day in the order of
// their time, under the company's name, address and city, with the caption
// the agenda sets ("Agenda para : " and the day).
//
// Rows: DATA, HORA, NOMEATEN, SERVICO and NOMECLI.
class TFormAgeImp : public JanelaRelatorio {
public:
    TFormAgeImp(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);

    report::Label* QRLabelTitulo = nullptr; // the caller's caption
};
