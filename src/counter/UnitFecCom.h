#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Fechar Servico": the closing window, where the operator takes the payment
// of one open ticket. The counter positions TabCabMesa on the ticket, filters
// TabMesa to its items, puts the ticket number in CodigoEscolhido and fills
// Edit2 and Label24 before showing it.
class TFormFecCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormFecCom(QWidget* parent = nullptr);
    ~TFormFecCom() override;

    QLineEdit* Edit2 = nullptr; // the ticket's client code (hidden)
    QLabel* Label24 = nullptr;  // the ticket caption shown after "Comanda"
    QPushButton* BitBtn2 = nullptr; // "&Retornar sem\rfechar Comanda"

private:
    void montaTela();
};
