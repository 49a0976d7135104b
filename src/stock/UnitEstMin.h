#pragma once

#include "core/DialogoRelatorio.h"

class DateEdit;
class QComboBox;
class Query;
class Table;

// "Listagem de Estoque Minimo": the products whose stock on hand is at or
// below their minimum, by group. The date and the group box are shown but
// take no part in the selection. No control of the program opens it; the
// main window has its handler.
class TFormEstMin : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormEstMin(QWidget* parent = nullptr);
    ~TFormEstMin() override;

    Query* QProd = nullptr;
    Table* TabEmpresa = nullptr;
    Table* TabTipos = nullptr;
    DateEdit* MaskEdit1 = nullptr;  // "Data"
    QComboBox* ComboBox1 = nullptr; // "Centro de Custo"

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
