#pragma once

#include "core/JanelaRelatorio.h"

// "Listegem Retorno de Clientes" of the bookings: the day of the service, the
// return date, the professional, the client with phone, the service, the note,
// and the client's e-mail under the service.
//
// Rows: DATA, VALIDADE, FUNCIONARIO, NOME, FONE, SERVICO, OBS1 and EMAIL (the
// e-mail line as printed), cut to their columns.
class TFormVisHistQui : public JanelaRelatorio {
public:
    TFormVisHistQui(std::shared_ptr<const report::ReportSource> linhas, const QString& empresa);
};
