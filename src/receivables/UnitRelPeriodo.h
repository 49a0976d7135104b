#pragma once

#include "core/DialogoRelatorio.h"

class GrupoRadio;
class QComboBox;

// "Listagem de Titulos por Periodo": the receivable titles due in a period,
// of one payment method ("1" to "6") or all, open, settled or all, copied into
// TabBalancete as title-listing rows in due-date order.
class TFormRelPeriodo : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelPeriodo(QWidget* parent = nullptr);
    ~TFormRelPeriodo() override;

    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    // "T - Todos", "1" ... "6": "1" lists the titles of payment method 01.
    QComboBox* ComboTipo = nullptr;
    GrupoRadio* GrupoSituacao = nullptr; // "So em aberto" (0, default), "Baixados", "Todos"

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
