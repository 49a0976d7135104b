#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Apuração de Resultado" (A4): per stock exit its date,
// code and product, cost, sale, result and quantity, grouped by product group
// ("CENTRO DE CUSTO : ") with the group's totals, and the overall totals.
class TFormApuQui : public JanelaRelatorio {
public:
    TFormApuQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);

    report::Label* QRLabelCaixa = nullptr; // "Caixas de numeros " ...
};
