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

// The page of the listings of people and of the clients who stopped coming:
// the report titled `titulo`, A4 with 10 mm margins in Arial 8, and a page
// header with the title, "DATA" and the printing date, "EMPRESA" with the
// company's name and a thick rule under them; `rotulo` is the captions' font.
void paginaDeListagem(report::Report& r, const QString& titulo, const QString& empresa,
                      const QFont& rotulo);

// The columns the listing prints, for the select that feeds it.
QString colunasDaListagemDePessoas();
