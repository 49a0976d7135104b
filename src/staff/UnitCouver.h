#pragma once

#include <QDialog>

class DbEdit;
class DbGrid;
class EnterChain;
class QPushButton;

// "Codigos de Serviços / Couver": the register of couvert codes (COUVER).
// A store the database refuses is shown in the error box and the row goes back
// to what is stored.
class TFormCouver : public QDialog {
    Q_OBJECT
public:
    explicit TFormCouver(QWidget* parent = nullptr);
    ~TFormCouver() override;

    DbGrid* Grade = nullptr;
    DbEdit* EditCodigo = nullptr;
    DbEdit* EditNome = nullptr;
    QPushButton* BotaoCadastrar = nullptr;
    QPushButton* BotaoExcluir = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoCadastrarClick();
    void BotaoExcluirClick();
    void BotaoConfirmarClick();
    // Stores what was typed and closes; a refused store keeps the window open.
    void BotaoRetornarClick();

public:
    void done(int resultado) override;

private:
    void montaTela();
    bool grava();
    void fechaTabela();

    bool m_abriu = false;
};
