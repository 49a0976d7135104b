#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Contas a Pagar - Ficha de conta Corrente" (A4): per ledger row its date, its
// title number under "HISTORICO" and its value under "DEBITO" (a "D" row) or
// "CREDITO" (any other); no totals and no balance.
class TFormFicPQui : public JanelaRelatorio {
public:
    explicit TFormFicPQui(std::shared_ptr<const report::ReportSource> linhas);

    report::Label* QRLabel52 = nullptr;         // the company's name
    report::Label* QRLabelFornecedor = nullptr; // code "  -  " name
    report::Label* QRLabel53 = nullptr;         // the period
};
