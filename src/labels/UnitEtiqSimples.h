#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

// ".: Etiquetas Simples": a label of every product of a range of codes, five
// across a row, with name, price and a Code 39 barcode.
class TFormEtiqsimples : public QDialog {
    Q_OBJECT
public:
    explicit TFormEtiqsimples(QWidget* parent = nullptr);
    ~TFormEtiqsimples() override;

    QLineEdit* Edit1 = nullptr; // "Codigo"
    QLineEdit* Edit2 = nullptr; // "a"
    QRadioButton* FolhaCarta = nullptr;
    QRadioButton* FolhaA4 = nullptr;
    QPushButton* BotaoAjustar = nullptr; // "Ajustar Etiqueta na folha"
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void ConfirmarClick();
    void AjustarClick();
};
