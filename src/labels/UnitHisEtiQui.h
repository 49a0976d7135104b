#pragma once

#include "core/JanelaRelatorio.h"

// The labels of the clients due to return: three addresses across each row of
// a Letter page, as the client register keeps them (see PaginaEtiquetas.h).
class TFormHisEtiQui : public JanelaRelatorio {
public:
    explicit TFormHisEtiQui(std::shared_ptr<const report::ReportSource> linhas);

    // The row of labels; the selection sets its height.
    report::Band* QRBand1 = nullptr;
};
