#pragma once

#include "core/DialogoRelatorio.h"

class QLineEdit;
class QPushButton;
class Query;

// ".: Relatório de despesas :.": the expenses of a range of cash numbers, one
// group per cash with its total and the total of the range, always previewed.
class TFormRelDesp : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelDesp(QWidget* parent = nullptr);
    ~TFormRelDesp() override;

    // "Caixa Numero de" first "a" last: "0" at first, digits only, or picked.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BotaoCaixa1 = nullptr;
    QPushButton* BotaoCaixa2 = nullptr;
    Query* QDespesas = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
