#pragma once

#include "core/DialogoRelatorio.h"

class QComboBox;
class Query;
class Table;

// "Listagem Geral dos Produtos": the products of one group or of all, by
// group and code.
class TFormListGeral : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormListGeral(QWidget* parent = nullptr);
    ~TFormListGeral() override;

    Query* QProd = nullptr;
    Table* TabEmpresa = nullptr;
    Table* TabTipos = nullptr;
    QComboBox* ComboBox1 = nullptr; // "Grupo / Família"

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
