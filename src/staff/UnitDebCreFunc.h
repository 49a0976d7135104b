#pragma once

#include <QDialog>

class CampoValor;
class DateEdit;
class EnterChain;
class ParteFuncionario;
class QLabel;
class QLineEdit;
class QPushButton;

// ".: Controle de débito de funcionário :.": the entry of one advance (debit)
// or settlement (credit) of a professional in VALES, with its receipt.
//
// "Confirme" writes one row for the professional located (the name on screen)
// and only then offers the receipt: a receipt that fails never undoes or
// repeats the entry.
class TFormDebCreFunc : public QDialog {
    Q_OBJECT
public:
    explicit TFormDebCreFunc(QWidget* parent = nullptr);
    ~TFormDebCreFunc() override;

    ParteFuncionario* Funcionario = nullptr;
    DateEdit* EditData = nullptr;
    QLineEdit* EditHistorico = nullptr;
    CampoValor* EditValor = nullptr;
    QLineEdit* EditMovimento = nullptr; // "D" or "C"
    QLabel* LabelMovimento = nullptr;   // "Debito" or "Credito"
    QPushButton* BotaoConfirme = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void EditMovimentoExit();
    void BotaoConfirmeClick();

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    bool gravaVale();
    void limpaCampos();

    EnterChain* m_enter = nullptr;
};
