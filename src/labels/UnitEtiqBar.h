#pragma once

#include "core/JanelaRelatorio.h"

#include <array>
#include <memory>

// The barcode labels: one band per row of labels, four positions across it,
// each with the company line, the product name, the code and price, and the
// barcode of the code (EAN-13 or Code 39). Positions, band height, top margin
// and font size come from etiqueta1.INI.
//
// Rows: the label rows (fonteDasEtiquetas).
class TFormEtiqBar : public JanelaRelatorio {
public:
    explicit TFormEtiqBar(std::shared_ptr<const report::ReportSource> linhas);

    // Set by the selection window before the preview.
    int posicoesEmUso = 4;                      // 1 to 4 per row
    void defineEmpresa(const QString& empresa); // the company line of every position

private:
    std::array<report::Label*, 4> m_empresa = {};
};
