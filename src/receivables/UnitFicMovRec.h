#pragma once

#include "core/DialogoRelatorio.h"

class QPushButton;

// "Ficha de Movimento / Cliente": a client and a period are chosen, but the
// receivables keep no movement card to print; "&Imprimir" only closes it.
class TFormFicMovRec : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFicMovRec(QWidget* parent = nullptr);
    ~TFormFicMovRec() override;

    QLineEdit* EditCodigo = nullptr; // "Codigo do  Cliente", "0" at first
    QPushButton* BotaoCliente = nullptr;
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;

protected:
    // "&Imprimir" disables itself and closes the dialog; nothing is selected.
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
