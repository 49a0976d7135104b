#pragma once

#include <QDate>
#include <QString>

class Dataset;
class MemTable;
class Query;

// The clients who stopped coming: those whose newest sale between the first
// date and today (a stock exit, SAIDA <> 0, in ESTFIC) falls on or before the
// second date. A client with no sale in that time is not one of them, nor is
// one who came back after the second date.
//
// One grouped select finds each client's newest sale in the period (on a tie
// of the newest date, the ledger row with the highest ID) and brings the
// client's and the product's columns with it: asking the ledger once per
// client took minutes on a salon's client table.
//
// Columns: NOME, EMAIL, FONE, FAX (the client), DATA, CODIGO, HISTORICO (the
// ledger row) and PRODUTO (the name of the product of that code, null when
// there is none). Rows in no particular order.
void consultaClientesAusentes(Query& consulta, const QDate& inicio, const QDate& ate,
                              const QDate& hoje);

// The fields of the listing's rows: Cliente (25), servico (20), Data, Email,
// Fone (18). The e-mail keeps the 40 characters the client register allows.
void defineCamposDosAusentes(MemTable& linhas);

// The listing's rows from the rows of the select above, ordered by Cliente
// (sorted once at the end: a sorted insert per row costs more). The sale shows
// the product's name, or the ledger's history when the row has no product;
// the phone is FONE, or FAX where the client register keeps it.
void preencheAusentes(Dataset& origem, MemTable& destino);
