#pragma once

#include "core/JanelaRelatorio.h"

// The listing of clients and the listing of suppliers share one page: the
// title, "EMPRESA" and "DATA" at the top, and three lines per person (code,
// name and address; city, state, postal code, tax number and state
// registration; phone and fax).
//
// Rows: CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, CNPJ, ESTADUAL, FONE, FAX.
void montaListagemDePessoas(report::Report& r, std::shared_ptr<const report::ReportSource> linhas,
                            const QString& titulo, const QString& rotuloDoNome,
                            const QString& empresa);

// The columns the listing prints, for the select that feeds it.
QString colunasDaListagemDePessoas();
