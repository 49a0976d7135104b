#pragma once

#include "core/DialogoRelatorio.h"

class DateEdit;
class QLineEdit;
class Query;
class Table;

// "Relatorio de Saida": the stock exits between two dates, of one product or
// of all.
class TFormRelSai : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelSai(QWidget* parent = nullptr);
    ~TFormRelSai() override;

    Query* QFic = nullptr;
    Table* TabEmpresa = nullptr;
    QLineEdit* EditProduto = nullptr; // "Cod Produto": empty for all
    DateEdit* MaskEdit1 = nullptr;    // "Periodo"
    DateEdit* MaskEdit2 = nullptr;    // "a"

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
