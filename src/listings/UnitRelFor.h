#pragma once

#include "core/DialogoRelatorio.h"

class Query;
class Table;

// "Relacao de Fornecedor": every supplier, always previewed; the dialog stays
// open and can print again.
class TFormRelFor : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelFor(QWidget* parent = nullptr);
    ~TFormRelFor() override;

    Query* QFornecedores = nullptr;
    Table* TabEmpresa = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
