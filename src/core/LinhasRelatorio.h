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

// Inserts one row into an in-memory row set and posts it (with a sort field the
// row takes its place in that order): the step of the dialogs that copy rows.
//   acrescentaLinha(Tabela->TabBalancete, {{"Codigo", codigo}, {"Valor", valor}});
void acrescentaLinha(MemTable& destino,
                     std::initializer_list<std::pair<QString, QVariant>> valores);
// As acrescentaLinha, but the row goes after the last one: for a row set
// without a sort field whose rows must print in the order they were copied
// (an insert puts each row before the one copied just before it).
void acrescentaLinhaNoFim(MemTable& destino,
                          std::initializer_list<std::pair<QString, QVariant>> valores);
