#pragma once

#include "core/JanelaRelatorio.h"

// "Listegem Retorno de Clientes" of the clients who stopped coming: the date
// and the sale of each one's newest visit, with phone and e-mail.
//
// Rows: Data, Cliente, Fone, servico, Email (see ClientesAusentes.h).
class TFormImpRet : public JanelaRelatorio {
public:
    TFormImpRet(std::shared_ptr<const report::ReportSource> linhas, const QString& empresa);
};
