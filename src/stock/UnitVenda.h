#pragma once

#include "core/DialogoRelatorio.h"

class QComboBox;
class Query;
class Table;

// "Tabela de Venda": the price list. It prints the sale value of every product,
// or of one group chosen in "Centro de Custo", grouped by group and sorted by
// name inside a group, and always previews it.
class TFormVenda : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormVenda(QWidget* parent = nullptr);
    ~TFormVenda() override;

    Query* QProd = nullptr;
    Table* TabEmpresa = nullptr;
    Table* TabTipos = nullptr;
    // "0000 - Todos", then one item per group: its code in four digits, " - ", its name.
    QComboBox* ComboBox1 = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
