#pragma once

#include "core/DialogoRelatorio.h"

class DateEdit;
class QLabel;
class QLineEdit;
class Query;
class Table;

// "Ficha de Movimento": the ledger card of one product over a period, with
// the stock after each movement. The dialog stays open after printing.
class TFormFicMov2 : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFicMov2(QWidget* parent = nullptr);
    ~TFormFicMov2() override;

    Query* QFic = nullptr; // reads the card; closed once its rows are copied
    Table* TabEmpresa = nullptr;
    QLineEdit* EditCodigo = nullptr;       // "Codigo Produto", upper case
    QPushButton* BotaoLocalizar = nullptr; // "&Localizar": the product picker
    QLabel* LabelNome = nullptr;           // "Nome"
    DateEdit* MaskEdit1 = nullptr;         // "Periodo"
    DateEdit* MaskEdit2 = nullptr;         // "a"

    // The stock before the period (the card's opening balance) of the last run.
    double saldoAnterior() const { return m_saldoAnterior; }

public slots:
    void EditCodigoExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    double m_saldoAnterior = 0;
    bool m_saindo = false;
};
