#pragma once

#include <QDialog>

class DateEdit;
class DbEdit;
class DbGrid;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "..::  Controle de Cheques Clientes ::..": the client cheques of the cheques
// database (TabCheques): listed, filtered, corrected, deleted one by one or
// all the settled ones at once, printed (TFormImpCheque), and the receipt of
// the sale a cheque paid shown again. No control of the program opens it; the
// main window keeps a handler for it.
class TFormContChe : public QDialog {
    Q_OBJECT
public:
    explicit TFormContChe(QWidget* parent = nullptr);
    ~TFormContChe() override;

    DbGrid* Grade = nullptr;
    DbEdit* EditBanco = nullptr;
    DbEdit* EditConta = nullptr;
    DbEdit* EditCheque = nullptr;
    DbEdit* EditEmitente = nullptr;
    DateEdit* EditVencimento = nullptr;
    DateEdit* EditBaixa = nullptr;
    DbEdit* EditValor = nullptr;
    DbEdit* EditJuros = nullptr;

    // "| Filtro |": the items in their order, 0 "P/Cod do Cliente" to 5 "Sem Filtro".
    enum Filtro { PorCliente, PorBanco, PorCheque, Baixadas, Abertas, SemFiltro };
    QButtonGroup* GrupoFiltro = nullptr;
    QLineEdit* EditBusca = nullptr; // "Digite Busca"

    QPushButton* BotaoFiltrar = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoExcluir = nullptr;
    QPushButton* BotaoExcluirBaixados = nullptr;
    QPushButton* BotaoImprimir = nullptr;
    QPushButton* BotaoCupom = nullptr;
    QPushButton* BotaoSair = nullptr;

    // The filter text of an item, as the data layer's Filter reads it; empty
    // for "Sem Filtro".
    static QString textoDoFiltro(Filtro filtro, const QString& busca);

public slots:
    void BotaoFiltrarClick();
    void BotaoConfirmarClick();
    void BotaoExcluirClick();
    // Deletes every settled cheque in one statement, after the question.
    void BotaoExcluirBaixadosClick();
    void BotaoImprimirClick();
    void BotaoCupomClick();

public:
    void done(int resultado) override;

private:
    void montaTela();
    void aplicaFiltro(const QString& texto);

    bool m_abriu = false;
    QString m_ordemOriginal;
};
