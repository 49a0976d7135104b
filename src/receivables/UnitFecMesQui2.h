#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

class Dataset;

// "RELATÓRIO DE VENDAS - POR PERIODO DE CAIXA", landscape: per cash period its
// number, date, the eight method columns and "Total da Venda"; "Total" with the
// column totals at the end. Each page header captions the method columns from
// the payment methods (`formas`, open while the report renders): the code and
// the first ten letters of its name ("01DINHEIRO"), or the bare code of a
// method that does not exist; the eighth is "Outros".
class TFormFecMesQui2 : public JanelaRelatorio {
public:
    TFormFecMesQui2(std::shared_ptr<const report::ReportSource> linhas, const Dataset& formas,
                    const DadosEmpresa& empresa);

    report::Label* QRLabelPeriodo = nullptr; // "Caixa do periodo de:" ...
};

// The caption of method column `coluna` (1 to 8) as the payment methods have it.
QString legendaDaForma(const Dataset& formas, int coluna);
