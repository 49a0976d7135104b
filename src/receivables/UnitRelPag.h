#pragma once

#include "core/DialogoRelatorio.h"

class GrupoRadio;
class QComboBox;
class Query;
class Table;

// "Listagem de Titulos Emitidos": the receivable titles of a period by payment
// method, professional and status, grouped by emission date. The database
// selects the rows; any error of the run (a date that does not exist above
// all) shows "|     Erro no relatório, verifique as datas     |".
class TFormRelPag : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelPag(QWidget* parent = nullptr);
    ~TFormRelPag() override;

    DateEdit* MaskEdit1 = nullptr; // "Periodo"
    DateEdit* MaskEdit2 = nullptr; // "a"
    // "Vendedor": the professional of the titles, "0" for all.
    QLineEdit* EditVendedor = nullptr;
    // "TT - Todos as formas", then one item per payment method: "05-CARTAO".
    QComboBox* ComboTipo = nullptr;
    // "| Ordem Impressão |": "Emissão" (0) or "Vencimento" (1), the date the
    // period refers to. The listing is grouped by emission either way.
    GrupoRadio* GrupoOrdem = nullptr;
    GrupoRadio* GrupoSituacao = nullptr; // "So em aberto", "Baixados", "Todos" (2)
    Query* QRec = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
    void preencheFormas();
};
