#pragma once

#include "payables/ListagemPagar.h"

class QPushButton;

// "Listagem por Fornecedor": the payable titles due in a period, of one
// supplier (picked or typed) or all, open, settled or all, printed through the
// receivable listing per client under its own captions. Leaving the supplier
// box with a text that is not a number closes the dialog.
class TFormRelPorCliX : public ListagemPagar {
    Q_OBJECT
public:
    explicit TFormRelPorCliX(QWidget* parent = nullptr);
    ~TFormRelPorCliX() override;

    QPushButton* BotaoFornecedor = nullptr;

protected:
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
