#pragma once

#include <QDialog>

class DateEdit;
class QPlainTextEdit;
class QPushButton;

// "::  Gerar E-mails (endereços) ::": the e-mail addresses of the clients due
// back in a period, on one line separated by ";", for the user to copy into a
// mail program. Nothing is sent and nothing is written.
class TFormHistemail : public QDialog {
    Q_OBJECT
public:
    explicit TFormHistemail(QWidget* parent = nullptr);
    ~TFormHistemail() override;

    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BotaoConfirme = nullptr;
    QPushButton* BotaoRetorno = nullptr;

public slots:
    // Each booking adds its client's address as stored, and ";" (an empty
    // address too); a client with two bookings is there twice.
    void ConfirmeClick();

private:
    void montaTela();
};
