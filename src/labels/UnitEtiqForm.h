#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// ".: Imprmir Pagina :.": a page of barcode labels typed row by row, one
// product code per row of the sheet ("Linha 01" to "Linha 15").
class TFormEtiqForm : public QDialog {
    Q_OBJECT
public:
    explicit TFormEtiqForm(QWidget* parent = nullptr);
    ~TFormEtiqForm() override;

    QList<QLineEdit*> Linhas; // the fifteen boxes, in order
    QPushButton* BotaoImprimir = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void ImprimirClick();
};
