#pragma once

#include <QDialog>

class QPushButton;

// "Ajuda ao Primeiro acesso.": the first user's name and password, for the day
// the program is installed.
class TFormAjuAcesso : public QDialog {
    Q_OBJECT
public:
    explicit TFormAjuAcesso(QWidget* parent = nullptr);

    QPushButton* BotaoFechar = nullptr;

public slots:
    void BotaoFecharClick();

private:
    void montaTela();
};
