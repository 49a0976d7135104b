#pragma once

#include "core/DialogoRelatorio.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class Query;
class Table;

// ".: Estoque Atual - Impressão Rapida :.": the stock on hand of one group or
// of all, valued at the sale value or the cost, printed or previewed.
class TFormImpRap : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormImpRap(QWidget* parent = nullptr);
    ~TFormImpRap() override;

    Query* QProd = nullptr;
    Table* TabEmpresa = nullptr;
    Table* TabTipos = nullptr;
    QComboBox* ComboBox1 = nullptr;     // "Grupo / Família"
    QGroupBox* GrupoValores = nullptr;  // "| Usar valores |"
    QRadioButton* OpcaoCusto = nullptr; // "Valor de custo", item 0
    QRadioButton* OpcaoVenda = nullptr; // "Vialor de venda", item 1

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
