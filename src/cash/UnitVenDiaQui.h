#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "RELATÓRIO DE VENDA": one line per sale (note, date, client, value) and the
// total of the values.
//
// Rows: NOTA, DATA, CLIENTE and VALOR of FATURA, in note order.
class TFormVenDiaQui : public JanelaRelatorio {
public:
    TFormVenDiaQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);

    // The caption line under the company's data ("Caixa de Numero.:" and the number).
    report::Label* QRLabelCaixa = nullptr;
};
