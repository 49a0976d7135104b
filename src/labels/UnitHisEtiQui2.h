#pragma once

#include "core/JanelaRelatorio.h"

// The direct-mail labels: three addresses across each row of a Letter page,
// in capitals (see PaginaEtiquetas.h).
class TFormHisEtiQui2 : public JanelaRelatorio {
public:
    explicit TFormHisEtiQui2(std::shared_ptr<const report::ReportSource> linhas);

    // The row of labels; the selection sets its height.
    report::Band* QRBand1 = nullptr;
};
