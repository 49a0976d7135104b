#pragma once

#include <QDialog>

#include <optional>

class EnterChain;
class QLineEdit;
class QPushButton;

// "Excluir lançamento": deletes one receivable row of the client on screen in
// the current account, by the number the statement shows in "Cod Lanc". Its
// opener has passed the supervisor first. A number that is not one of the
// client's rows, or no client on screen, deletes nothing.
class TFormExcLan : public QDialog {
    Q_OBJECT
public:
    // `cliente`: the code of the client whose rows may be deleted; nullopt
    // when no client is loaded.
    explicit TFormExcLan(std::optional<qint64> cliente, QWidget* parent = nullptr);
    ~TFormExcLan() override;

    QLineEdit* EditLancamento = nullptr; // "Lançamento"
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoConfirmarClick();

private:
    void montaTela();

    std::optional<qint64> m_cliente;
    EnterChain* m_enter = nullptr;
};
