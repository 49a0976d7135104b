#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// "Controle de Estoque - Movimento por Cliente": per line its cash, date and
// product, the unit value ("Valor"), the quantity ("Saida") and their product
// ("Saldo"), with the total of "Saldo" at the end.
class TFormFicCliQui : public JanelaRelatorio {
public:
    TFormFicCliQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa);

    report::Label* QRLabelCliente = nullptr; // code " - " name
};
