#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "CONTROLE DE CHEQUES / CLIENTES": the client cheques as the control window
// lists them (its filter applied), with the totals of their values and of
// their interest.
//
// Rows: BANCO, CONTA, CHEQUE, CODCLI, NOMEEMITENTE, VALOR, JUROS, VENCIMENTO.
class TFormImpCheque : public JanelaRelatorio {
public:
    TFormImpCheque(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);
};
