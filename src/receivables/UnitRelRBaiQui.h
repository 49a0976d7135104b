#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Contas a Receber - Relatório de clientes em débito": one line per client
// that owes (or has paid in advance), with the balance as its plain number and
// the phone, and the grand total of the balances.
//
// Rows: CODIGO, NOME, LIMITE (the balance) and FAX (the phone).
struct TFormRelRBaiQui : JanelaRelatorio {
    explicit TFormRelRBaiQui(std::shared_ptr<const report::ReportSource> linhas);

    report::Label* QRLabel52 = nullptr; // the salon
};
