#pragma once

#include <QDialog>

class DbGrid;
class Query;

// ".: Ver Caixas :.": the cash picker of the report dialogs. It lists the cash
// numbers stamped on the stock ledger, newest first, one line per date and
// cash, and hands the chosen number back as text in CodigoEscolhido; closed
// without a choice, CodigoEscolhido is empty.
class TFormVerCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerCaixa(QWidget* parent = nullptr);
    ~TFormVerCaixa() override;

    Query* QCaixas = nullptr;
    DbGrid* Grade = nullptr;

public slots:
    // A double-click or any character key in the grid (Enter and Esc too)
    // chooses the current line.
    void GradeDblClick();
    void GradeKeyPress();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void escolhe();
};
