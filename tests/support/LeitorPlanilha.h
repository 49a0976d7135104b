#pragma once

// A spreadsheet export read back: the cells of its first sheet with their
// kind, value and display format, read from the file's own XML (unzip -p).

#include <QList>
#include <QString>

namespace report {
class Document;
}

// One part of a zip file (an XLSX is one), as text; empty when it is missing.
QString parteDoZip(const QString& zip, const QString& parte);

struct CelulaPlanilha {
    QString endereco; // "B12"
    bool numero = false;
    QString texto;    // a text cell's text
    double valor = 0; // a number cell's value (a date: days since 30/12/1899)
    QString formato;  // a number cell's display format ("#,##0.00", "dd/mm/yy")
};

// The cells of the first sheet, row by row.
QList<CelulaPlanilha> celulasDaPlanilha(const QString& xlsx);

// The document exported as a spreadsheet and read back: the failure names
// every amount or date written as text. Every report preview a test answers is
// checked this way (RespostasModais).
void verificaPlanilhaDoRelatorio(const report::Document& documento);
