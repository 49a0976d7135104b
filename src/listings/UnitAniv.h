#pragma once

#include "core/DialogoRelatorio.h"

class QLineEdit;
class Query;
class Table;

// ".: Listagem dos Aniversariantes :.": the clients whose birthday falls in a
// month, by day, with their phone; always previewed, and the dialog stays open.
class TFormAniv : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormAniv(QWidget* parent = nullptr);
    ~TFormAniv() override;

    // "Informe o mês": "1" at first; written back in two digits before the run
    // ("3" becomes "03"), "0" when it is no number (which matches nobody).
    QLineEdit* EditMes = nullptr;
    Query* QClientes = nullptr;
    Table* TabEmpresa = nullptr;

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
