#pragma once

#include "core/DialogoRelatorio.h"
#include "receivables/LancamentoConta.h"

#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// ".: Relatório por cliente :.": prints one client's current account, every
// debit and credit in date order with the running balance, in 80 columns on a
// page or in 40 columns for a roll printer. The rows go through the shared
// TabBalancete.
class TFormRelEmi : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelEmi(QWidget* parent = nullptr);
    ~TFormRelEmi() override;

    QLineEdit* EditCodigo = nullptr; // "Codigo do Cliente"
    QLabel* LabelCliente = nullptr;  // "Cliente": the located client's name
    // "| Tipo Relatório |": "40 colunas" (0) and "80 colunas" (1, the default).
    QRadioButton* Tipo40 = nullptr;
    QRadioButton* Tipo80 = nullptr;
    int tipoRelatorio() const;
    void defineTipoRelatorio(int item);

public slots:
    void EditCodigoExit();
    // "&Imprimir": the client must exist; then the print steps.
    void BotaoImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();

    QButtonGroup* m_tipos = nullptr;
    std::optional<ClienteConta> m_cliente; // the client of the run
};
