#pragma once

#include <QDialog>
#include <QVariantMap>

class DateEdit;
class DbEdit;
class DbGrid;
class QPushButton;
class QToolButton;

// "Altera Lancamento": the ledger rows of one product (the shared ESTFIC table,
// filtered by the selection window), browsed in a grid and corrected one at a
// time. "&Alterar Lanc." opens the current row for typing; "&Confirma" stores
// it and moves the product's stock on hand by the difference, together;
// entering the grid or the navigator abandons the alteration.
class TFormAltLan2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormAltLan2(QWidget* parent = nullptr);
    ~TFormAltLan2() override;

    DbEdit* EditCodigo = nullptr; // "Codigo", read-only
    DateEdit* EditData = nullptr; // "Data"
    DbEdit* EditHistorico = nullptr;
    DbEdit* EditEntrada = nullptr;
    DbEdit* EditSaida = nullptr;
    QToolButton* BotaoPrimeiro = nullptr; // the navigator
    QToolButton* BotaoAnterior = nullptr;
    QToolButton* BotaoProximo = nullptr;
    QToolButton* BotaoUltimo = nullptr;
    DbGrid* GradeLancamentos = nullptr;
    QPushButton* BotaoAlterar = nullptr;  // "&Alterar Lanc."
    QPushButton* BotaoExcluir = nullptr;  // "&Excluir"
    QPushButton* BotaoConfirma = nullptr; // "&Confirma"
    QPushButton* BotaoRetornar = nullptr; // "&Retornar"

    // An alteration is pending: "&Alterar Lanc." was pressed and neither
    // confirmed nor abandoned since.
    bool alterando() const { return m_alterando; }

public slots:
    void BotaoAlterarClick();
    void BotaoConfirmaClick();
    void BotaoExcluirClick();
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();
    // Entering the grid or the navigator: the pending alteration is dropped
    // before anything moves.
    void abandonaAlteracao();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void habilitaCampos(bool habilita);
    // Puts the typed values, kept in the row in memory, back as a pending change.
    void repoeDigitado();

    bool m_alterando = false;
    // The typed columns as the row showed them at "&Alterar Lanc.".
    QVariantMap m_mostrado;
};
