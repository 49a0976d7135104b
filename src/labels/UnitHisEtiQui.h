#pragma once

#include "core/JanelaRelatorio.h"

// The address labels: three addresses across each row of a Letter page (see
// PaginaEtiquetas.h). The return labels print them as the client register
// keeps them, the direct-mail labels in capitals (bandasDeEtiquetas).
class TFormHisEtiQui : public JanelaRelatorio {
public:
    explicit TFormHisEtiQui(std::shared_ptr<const report::ReportSource> linhas);

    // The row of labels; the selection sets its height.
    report::Band* QRBand1 = nullptr;
};
