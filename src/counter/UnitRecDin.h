#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Recebimentos": the small ticket picker the counter shows before the closing.
// It opens on the counter's current ticket; typing another number moves the
// shared ticket table to that ticket. There is no cancel: however it closes,
// the ticket current in TabCabMesa is the one that goes to the closing.
class TFormRecDin : public QDialog {
    Q_OBJECT
public:
    explicit TFormRecDin(QWidget* parent = nullptr);
    ~TFormRecDin() override;

    QLineEdit* Edit7 = nullptr;           // "Serviço N."
    QLabel* Label1 = nullptr;             // the ticket's client
    QPushButton* BotaoConfirma = nullptr; // "&Confirma"

public slots:
    void Edit7Exit();
    void BotaoConfirmaClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void mostraCliente();
};
