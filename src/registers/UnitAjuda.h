#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Ajuda do Sistema": where the manual is. No control of the program opens it.
class TFormAjuda : public QDialog {
    Q_OBJECT
public:
    explicit TFormAjuda(QWidget* parent = nullptr);
    ~TFormAjuda() override;

    QLabel* LabelEndereco = nullptr;
    QPushButton* BotaoFechar = nullptr;

    static const QString enderecoDoManual;
};
