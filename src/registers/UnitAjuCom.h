#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Ajuda - Como utilizar a composição de Pratos / drinks": how compositions are
// coded, filled with products and called at the counter.
class TFormAjuCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormAjuCom(QWidget* parent = nullptr);
    ~TFormAjuCom() override;

    QPlainTextEdit* Memo = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    // The lines of the help, in order.
    static QStringList linhas();
};
