#pragma once

#include "platform/report/ReportSource.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

class Dataset;
class MemTable;

// The rows a report prints, taken from the dataset a report dialog selected them
// into. A report reads only this copy: once a dialog has selected its rows,
// nothing that happens to the dataset afterwards (another selection, a row
// written at another workstation) changes what the preview, the printout and
// the exports show.

// A copy of every row of the dataset, in the order the dataset delivers them
// (its filter and sort applied), with its data, calculated and lookup fields.
// Blob and memo fields are left out unless named in `campos`: a listing of a
// thousand clients must not read a thousand notes. With `campos` given, only
// those fields are copied.
std::shared_ptr<report::MemorySource> linhasDe(const Dataset& origem,
                                               const QStringList& campos = {});

// A text value for a filter text: between single quotes, each quote inside it
// doubled (a code 15 is '15'; O'HARA is 'O''HARA'). The data layer turns the
// filter into a WHERE clause with bound values, so nothing typed reaches the SQL.
QString entreAspas(const QString& valor);

// Adds one row to an in-memory row set and posts it: after the last row, or
// with a sort field in its place in that order, after the rows of equal value.
// The step of the dialogs that copy rows.
//   acrescentaLinha(Tabela->TabBalancete, {{"Codigo", codigo}, {"Valor", valor}});
void acrescentaLinha(MemTable& destino,
                     std::initializer_list<std::pair<QString, QVariant>> valores);

// The fields of a row set looked up once, for a copy of many rows: a year's
// listing posts a hundred thousand of them, and a look-up of each field by
// its name on every row costs as much as the rest of the copy.
//   const CamposDaLinha linha(destino, {"Codigo", "Valor"});
//   linha.acrescenta({codigo, valor}); // as acrescentaLinha, values in that order
class CamposDaLinha {
public:
    // Throws DatabaseError for a name the row set lacks.
    CamposDaLinha(MemTable& destino, const QStringList& nomes);
    void acrescenta(std::initializer_list<QVariant> valores) const;

private:
    MemTable& m_destino;
    QList<int> m_campos;
};
