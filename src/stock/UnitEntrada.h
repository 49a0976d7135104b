#pragma once

#include "core/DialogoRelatorio.h"

class DateEdit;
class Query;
class Table;

// "Listagem de Entrada no estoque": the stock entries between two dates.
class TFormEntrada : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormEntrada(QWidget* parent = nullptr);
    ~TFormEntrada() override;

    Query* QFic = nullptr;
    Table* TabEmpresa = nullptr;
    DateEdit* MaskEdit1 = nullptr; // "Periodo de"
    DateEdit* MaskEdit2 = nullptr; // "a"

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
