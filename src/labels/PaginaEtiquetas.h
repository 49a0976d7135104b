#pragma once

#include "platform/report/ReportSource.h"

#include <QList>
#include <QString>

#include <memory>

namespace report {
class Band;
class Report;
} // namespace report

// The address on a label: four lines, the city and the state on the third.
struct EnderecoEtiqueta {
    QString nome;
    QString endereco;
    QString cidade;
    QString estado;
    QString cep;
};

// The page of address labels: three labels side by side per row, Letter
// portrait. Each row of the source is one row of labels (fields Linha1_1 to
// Linha4_3: line, then label), three addresses taken in order; when their
// number is not a multiple of three the last row repeats the last address in
// the labels left.
std::shared_ptr<report::MemorySource> bandasDeEtiquetas(const QList<EnderecoEtiqueta>& enderecos,
                                                        bool maiusculas);

// Declares the page on the report; the returned band is the row of labels,
// whose height the selection sets.
report::Band& montaPaginaDeEtiquetas(report::Report& r,
                                     std::shared_ptr<const report::ReportSource> linhas);
