#pragma once

#include "payables/ListagemPagar.h"

// "Listagem de Titulos por Periodo": the payable titles due in a period, of one supplier or all
// (code 0), open, settled or all.
class TFormRelPeriodoX : public ListagemPagar {
    Q_OBJECT
public:
    explicit TFormRelPeriodoX(QWidget* parent = nullptr);
    ~TFormRelPeriodoX() override;

protected:
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
