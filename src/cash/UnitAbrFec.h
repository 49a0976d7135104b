#pragma once

#include <QDialog>

class CampoValor;
class DateEdit;
class EnterChain;
class QLabel;
class QLineEdit;
class QPushButton;

// "Abertura e Fechamento do Movimento do Caixa": opens a new cash, closes the
// open one, or sets a closed one open again to book entries into it. The
// window tests no rights (its openers prompt for bit 1 first) and hands
// nothing back: openers read CONTCAIXA again after it closes.
class TFormAbrFec : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbrFec(QWidget* parent = nullptr);
    ~TFormAbrFec() override;

    // The state: "Caixa Aberto" and the number in seven digits, or "Caixa
    // Fechado" and nothing.
    QLabel* LabelEstado = nullptr;
    QLabel* LabelNumero = nullptr;

    QPushButton* BotaoAbrir = nullptr; // "&Abrir Novo Movimento do Caixa"
    DateEdit* EditData = nullptr;
    CampoValor* EditValor = nullptr;      // "Valor abertura do caixa"
    QPushButton* BotaoConfirme = nullptr; // "&Confirme"

    QPushButton* BotaoFechar = nullptr; // "&Fechar Movimento Caixa"

    QPushButton* BotaoReabrir = nullptr; // "Reabrir &Caixa"
    QLineEdit* EditReabre = nullptr;     // the cash number to reopen
    QPushButton* BotaoConfirmar = nullptr;

    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoAbrirClick();
    void BotaoConfirmeClick();
    void BotaoFecharClick();
    void BotaoReabrirClick();
    void EditReabreEnter();
    // The reopening runs when the focus leaves the number edit, however it leaves.
    void EditReabreExit();
    void BotaoConfirmarClick();
    void BotaoRetornarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void mostraEstado();

    EnterChain* m_enter = nullptr;
    bool m_reabrindo = false;
};
