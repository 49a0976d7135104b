#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// ":: Gerar Endereços de E-mails ::": the e-mail address of every client that
// has one, one per line followed by ",", for the user to copy into a mail
// program.
class TFormEmails : public QDialog {
    Q_OBJECT
public:
    explicit TFormEmails(QWidget* parent = nullptr);
    ~TFormEmails() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BotaoGerar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void GerarClick();

private:
    void montaTela();
};
