#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Ficha de Controle de Funcionário": the card of one professional over a
// period, one line per advance or settlement with the running balance, which
// starts at the balance of the rows before the period (not printed as a line
// of its own), and the final balance as "Total".
//
// Rows: Data, hist, debito, credito (TabFicha).
class TFormValeFicQui : public JanelaRelatorio {
public:
    TFormValeFicQui(std::shared_ptr<const report::ReportSource> linhas, double saldoAnterior);

    report::Label* QRLabelFuncionario = nullptr; // code " - " name
    report::Label* QRLabelEmpresa = nullptr;

private:
    double m_saldoAnterior = 0;
    double m_saldo = 0;
};
