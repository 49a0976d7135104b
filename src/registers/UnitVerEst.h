#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Visualiza Estoque": the stock of the current product of the shared product
// table, summed from its ledger (entries less exits). No control of the
// program opens it.
class TFormVerEst : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerEst(QWidget* parent = nullptr);
    ~TFormVerEst() override;

    QLabel* LabelCodigo = nullptr;  // "Codigo"
    QLabel* LabelProduto = nullptr; // "Produto"
    QLabel* LabelEstoque = nullptr; // "Estoque"
    QPushButton* BotaoFechar = nullptr;

public slots:
    void FormShow();

public:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
};
