#pragma once

#include "core/DialogoRelatorio.h"

class CampoAlturaEtiqueta;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Query;

// ".: Mala Direta - Etiquetas Endereços :.": address labels of all clients, of
// the clients born in a month, or of one client, three across a Letter page,
// always previewed.
class TFormMalaDir : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormMalaDir(QWidget* parent = nullptr);
    ~TFormMalaDir() override;

    CampoAlturaEtiqueta* EditAltura = nullptr;
    QPushButton* BotaoPadrao = nullptr; // "Restaurar Padrão"
    // "Filtro para impressão": "00 - Todos os Clientes", "01 - Filtrar por
    // aniversario", "02 - Filtrar por cliente (Cod)"; it can be typed into, and
    // its first two characters decide.
    QComboBox* ComboFiltro = nullptr;
    // The month or the client code, shown for "01" and "02".
    QLabel* LabelFiltro = nullptr;
    QLineEdit* EditFiltro = nullptr;
    Query* TabRela = nullptr;

public slots:
    void RestaurarPadraoClick();
    // The second edit follows the choice: shown with "01" for a month, "0"
    // for a code, hidden for every client.
    void FiltroChange();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
    QString opcao() const;
};
