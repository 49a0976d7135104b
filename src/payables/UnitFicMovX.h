#pragma once

#include "core/DialogoRelatorio.h"

class QPushButton;

// "Ficha de Movimento / Fornecedor": the ledger card of one supplier over a
// period (the "D" and "C" rows dated in it, by date and then in the order they
// were written). Supplier 0 prints nothing and closes the dialog.
class TFormFicMovX : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFicMovX(QWidget* parent = nullptr);
    ~TFormFicMovX() override;

    QLineEdit* EditFornecedor = nullptr; // "Codigo do  Fornecedor", "0" at first
    QPushButton* BotaoFornecedor = nullptr;
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    qint64 fornecedor() const;
};
