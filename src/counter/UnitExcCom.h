#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "..::  Excluir Serviço ::..": deletes an open ticket, its header and all its
// items, after the counter's own question. The counter fills the four values
// (ticket, professional, client, total) before showing it. Nothing else is
// written: no stock movement, no sale record.
class TFormExcCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormExcCom(QWidget* parent = nullptr);
    ~TFormExcCom() override;

    QLabel* Label1 = nullptr; // "Serviço" (a double click closes the window)
    QLabel* Label5 = nullptr; // the ticket number
    QLabel* Label6 = nullptr; // the professional's code
    QLabel* Label7 = nullptr; // the client's name
    QLabel* Label8 = nullptr; // the ticket's total
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    // Deletes the ticket current in TabCabMesa with its items, all or nothing,
    // and closes.
    void BotaoConfirmarClick();
    void BotaoRetornarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
};
