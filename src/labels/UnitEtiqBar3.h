#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// The typed page of labels: one band per box of the page, four positions of the
// same product across it, each with the company name, "Cod:" and the code,
// "R$:" and the price, the product name and the code as a Code 39 barcode. A
// box left empty prints an empty row. Positions, band height and top margin
// come from etiqueta1.INI.
//
// Rows: the label rows (fonteDasEtiquetas).
class TFormEtiqBar3 : public JanelaRelatorio {
public:
    TFormEtiqBar3(std::shared_ptr<const report::ReportSource> linhas, const QString& empresa);
};
