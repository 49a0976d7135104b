#pragma once

#include "cash/RelatorioCaixa.h"
#include "core/DialogoRelatorio.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Fechamento do Caixa": the cash report of one cash number, open or closed.
// "1 - Resumido 40 (Mini Impressora)" puts out the 40-column text as
// setup.INI says (line 15: a printer, "Visualizar" or "Nao Imprimir"; line 19:
// the font size), or in the text viewer when "Opção de Impressão" is
// "Visualizar"; "2 - Completo  80 Colulas  (jato de tinta)" previews the full
// page report TFormfecQui80 with the sale lines. The window tests no rights:
// its openers do. It stays open after a report, for the other one.
class TFormFecha : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFecha(QWidget* parent = nullptr);
    ~TFormFecha() override;

    // "Numero do caixa": the open cash at first (0 when none is open); only the
    // digits 0 to 9 can be typed, Backspace included among the keys discarded.
    QLineEdit* EditCaixa = nullptr;
    QPushButton* BotaoCaixa = nullptr; // the cash picker
    QGroupBox* GrupoTipo = nullptr;    // "| Tipos de Relatorios |"
    QRadioButton* Tipo40 = nullptr;
    QRadioButton* Tipo80 = nullptr;
    QGroupBox* GrupoImpressao = nullptr; // "Opção de Impressão", for the 40 columns only
    QRadioButton* OpcaoVisualizar = nullptr;
    QRadioButton* OpcaoImprimir = nullptr;

    // The 40-column text of the last run, as it was put out.
    const QStringList& ultimasLinhas() const { return m_ultimasLinhas; }

public slots:
    // "Imprimir": the report of the chosen type.
    void BotaoImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
    void imprime40();

    MovimentoCaixa m_movimento;
    QStringList m_ultimasLinhas;
};
