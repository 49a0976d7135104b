#pragma once

#include "payables/ListagemPagar.h"

// "Listagem de Titulos Emitidos": the payable titles issued in a period, of one supplier or all
// (code 0).
class TFormRelEmiX : public ListagemPagar {
    Q_OBJECT
public:
    explicit TFormRelEmiX(QWidget* parent = nullptr);
    ~TFormRelEmiX() override;

protected:
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
