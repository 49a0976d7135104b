#pragma once

#include "dialogs/JanelaDeAcesso.h"

#include <memory>

class PictureView;
class QPushButton;
class Table;

// The login shown when the program starts: the operator types name and password
// of a user of the users table. A match leaves the user's name and type in
// NomeLogin and TipoLogin (read by the main window), sets ChaveOperador and
// ChaveAutorizada to the user's mask, and closes the window; "Sair" and the
// fourth failure since the program started end the program.
class TFormProtecao : public JanelaDeAcesso {
    Q_OBJECT
public:
    explicit TFormProtecao(QWidget* parent = nullptr);
    ~TFormProtecao() override;

    // The user who logged in; empty when nobody did.
    QString NomeLogin;
    QString TipoLogin;

    PictureView* Figura = nullptr;
    QPushButton* BotaoSair = nullptr;
    QPushButton* BotaoConfirmar = nullptr;

public slots:
    void BotaoConfirmarClick();
    void BotaoSairClick();

private:
    void montaTela();
    void confirma();
    void leEmpresa();

    std::unique_ptr<Table> m_usuarios;
};

// The picture the login shows when the installation names none of its own.
QPixmap figuraPadraoDoLogin();
