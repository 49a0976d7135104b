#pragma once

#include "labels/DialogoRetorno.h"

// ".: Visualiza Retorno Cliente :.": the schedule of the clients due back in a
// period, with phone and e-mail, to call them; always previewed.
class TFormVisHisto : public DialogoRetorno {
    Q_OBJECT
public:
    explicit TFormVisHisto(QWidget* parent = nullptr);
    ~TFormVisHisto() override;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
