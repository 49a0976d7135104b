#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// The simple labels: one band per product, five positions across it, each with
// the product name, the price and the code as a Code 39 barcode. Positions,
// band height and top margin come from etiqueta2.INI.
//
// Rows: the label rows (fonteDasEtiquetas).
class TFormEtiqSimpQui : public JanelaRelatorio {
public:
    explicit TFormEtiqSimpQui(std::shared_ptr<const report::ReportSource> linhas);
};
