#pragma once

#include "core/JanelaRelatorio.h"

#include <QFont>
#include <QString>

class QObject;
class Table;

// What the stock listings share.

// The read-only TIPOS table (in code order) a stock dialog owns, on the main
// connection.
Table* tabelaDeGrupos(QObject* dono);

// The page a stock report starts with: its title, Letter paper, margins of
// 12 mm and Arial of `letra` points; the page header with the report's name
// (at `letraDoTitulo` points) and the printing date (with `dataEHora`, "DATA"
// and the date and time of printing), the company block with "ESTADO", and a
// rule across the band 4 pixels above its bottom. Returns the
// band, for the lines a report puts under the company block (from
// `abaixoDaEmpresa`).
struct PaginaEstoque {
    report::Band& banda;
    double largura;         // between the margins
    double abaixoDaEmpresa; // the first free y under the company block
    QFont negrito;          // the report's font, bold
};
PaginaEstoque paginaDeEstoque(report::Report& r, const QString& titulo, const DadosEmpresa& empresa,
                              int letra, double altura = 100, int letraDoTitulo = 14,
                              bool dataEHora = false);
