#pragma once

#include "core/JanelaRelatorio.h"

// "Controle de Despesas": the expenses grouped by cash number, each cash with
// its "TOTAL DO DIA" (a cash period counts as one day) and the "TOTAL GERAL".
//
// Rows: CAIXA, DATA, HISTORICO and VALOR of DESPLOJA, in cash order.
class TFormDespQui : public JanelaRelatorio {
public:
    explicit TFormDespQui(std::shared_ptr<const report::ReportSource> linhas);

    // The company ("EMPRESA") and the period ("PERIODO") captions.
    report::Label* QRLabel52 = nullptr;
    report::Label* QRLabel53 = nullptr;
};
