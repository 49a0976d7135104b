#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class DateEdit;
class EnterChain;
class QLabel;
class QLineEdit;
class BarcodeReader;
class QPushButton;
class QToolButton;

// "Movimenta Estoque": one stock entry or exit of one product at a time. The
// product is typed, picked, or read from the barcode reader on the serial port
// (a whole code at a time, while the window is open); the confirm appends the
// ledger row (ESTFIC) and moves the product's stock on hand, and an entry also
// prices the product at the movement's sale value. The window stays open for
// the next movement.
class TFormMovEst : public QDialog {
    Q_OBJECT
public:
    explicit TFormMovEst(QWidget* parent = nullptr);
    ~TFormMovEst() override;

    QLineEdit* EditProduto = nullptr;    // "Produto", upper case
    QToolButton* BotaoProduto = nullptr; // the product picker
    QLabel* LabelNome = nullptr;         // the product's name
    DateEdit* EditData = nullptr;        // "Data"
    QLineEdit* EditHistorico = nullptr;  // "Historico", upper case
    QLineEdit* EditCodMov = nullptr;     // "Cod Movimento": "0" exit, "1" entry
    QLabel* LabelTipo = nullptr;         // "(0) Saida / (1) Entrada", then the kind
    QLineEdit* EditQuantidade = nullptr; // "Quantidade"
    QLineEdit* EditCusto = nullptr;      // the cost: focusable, outside the visible area
    QLineEdit* EditValor = nullptr;      // "Valor do Serviço": the sale value
    QLabel* RotuloValor = nullptr;
    QLineEdit* EditFornecedor = nullptr; // "Fornecedor"
    QLabel* RotuloFornecedor = nullptr;
    QToolButton* BotaoFornecedor = nullptr; // the supplier picker, shown in the field
    QLabel* LabelTroca = nullptr;           // "Troca:" and the supplier picked
    QLabel* LabelEstoque = nullptr;         // "Estoque Atual"
    QPushButton* BotaoConfirme = nullptr;   // "&Confirme"
    QPushButton* BotaoRetornar = nullptr;   // "&Retornar"

    // The serial-port routines of the reader.
    bool AbrePortaSerial(const QString& porta, const QString& parametros);
    void FechaPortaSerial();
    bool portaAberta() const;

public slots:
    // A whole code read by the reader; a piece of one never comes here.
    void LeitorLeu(const QString& codigo);
    // The reader's port went away (unplugged).
    void LeitorPerdido();
    void EditProdutoEnter();
    void EditProdutoExit();
    void BotaoProdutoClick();
    void EditCodMovExit();
    void EditCustoExit();
    void EditFornecedorEnter();
    void EditFornecedorExit();
    void BotaoFornecedorClick();
    void BotaoConfirmeClick();

public:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Produto {
        qint64 id = 0;
        QString codigo;
        QString fornecedor;
    };

    void montaTela();
    void mostraTipo(bool entrada);

    EnterChain* m_enter = nullptr;
    BarcodeReader* m_leitor = nullptr;
    QString m_nomePorta;
    std::optional<Produto> m_produto; // the product the last lookup found
    int m_markup = 0;                 // EMPRESA.VENDA, percent
    bool m_mostrada = false;
    bool m_fechando = false;
    bool m_saindo = false; // a leave handler is running (its messages move the focus)
};
