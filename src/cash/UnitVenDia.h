#pragma once

#include "core/DialogoRelatorio.h"

class QLineEdit;
class QPushButton;

// "Relatorio de venda por nota": the sales of one cash number (FATURA through
// the shared TabFatura, in note order) with their total, always previewed. The
// dialog stays open after the report; closing it takes the filter off.
class TFormVenDia : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormVenDia(QWidget* parent = nullptr);
    ~TFormVenDia() override;

    // "Caixa Numero": "0" at first, digits only; a text that is no number
    // (an emptied edit too) prints cash 0.
    QLineEdit* EditCaixa = nullptr;
    QPushButton* BotaoCaixa = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
