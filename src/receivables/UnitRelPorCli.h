#pragma once

#include "core/DialogoRelatorio.h"

class GrupoRadio;
class QPushButton;

// "Listagem por Cliente": the receivable titles of one client (code 0: of
// every client) due in a period, open, settled or all, copied into
// TabBalancete as title-listing rows in due-date order.
class TFormRelPorCli : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelPorCli(QWidget* parent = nullptr);
    ~TFormRelPorCli() override;

    // "Codigo Cliente ( 0 = Todos)": leaving it with a text that is not a
    // number closes the dialog.
    QLineEdit* EditCodigo = nullptr;
    QPushButton* BotaoCliente = nullptr;
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    GrupoRadio* GrupoSituacao = nullptr; // "So em aberto" (0, default), "Baixados", "Todos"

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
