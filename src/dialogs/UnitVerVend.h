#pragma once

#include <QDialog>

class DbGrid;

// "Atendentes ": the plain list of professionals over the shared TabVendedor;
// the choice is that table's current row when the window closes. No control of
// the program opens it.
class TFormVerVend : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerVend(QWidget* parent = nullptr);
    ~TFormVerVend() override;

    DbGrid* Grade = nullptr;

private:
    void montaTela();
};
