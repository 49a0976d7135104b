#pragma once

#include "core/JanelaRelatorio.h"

#include <QString>

#include <functional>

// The page the entries and exits listings share: the title and the printing
// date, the company block (with "ESTADO"), "PERIODO DE" and the period, and
// one line per ledger row: CODIGO, DATA, PRODUTO (the product's name, NOME),
// the history and the quantity with "##,##0.0".
struct ListagemMovimento {
    QString titulo;
    QString periodo;
    QString tituloQuantidade; // "Entrada", "Saidas"
    QString campoQuantidade;  // ENTRADA, SAIDA
    // The history column's text of a row; HISTORICO as it stands when empty.
    std::function<QString(const report::Row&)> historico;
};
void montaListagemMovimento(report::Report& r, const DadosEmpresa& empresa,
                            const ListagemMovimento& listagem);

// The ledger rows between two dates (both included) with the name of their
// product, in date order and by ID within a day: the selection both listings
// start from. `quantidade` is the column whose rows with a value other than 0
// are listed.
QStringList sqlMovimento(const QString& quantidade);
