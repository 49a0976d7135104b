#pragma once

#include "core/DialogoRelatorio.h"

class MemTable;
class ParteFuncionario;

// ".: Ficha de acompanhamento de débito :.": the card of one professional's
// advances and settlements over a period (TFormValeFicQui). The professional's
// rows are walked by date (and by entry within a day): those before the first
// date make the opening balance, those in the period are the lines. The window
// stays open for the next card.
class TFormValeFic : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormValeFic(QWidget* parent = nullptr);
    ~TFormValeFic() override;

    ParteFuncionario* Funcionario = nullptr;
    DateEdit* EditInicio = nullptr;
    DateEdit* EditFim = nullptr;
    // The card's rows: Data, hist (20 characters), debito, credito.
    MemTable* TabFicha = nullptr;

    void done(int resultado) override;

protected:
    // "Imprimir" runs only for the professional located (the name on screen);
    // otherwise the focus goes back to the code and nothing is shown.
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();

    double m_saldoAnterior = 0;
};
