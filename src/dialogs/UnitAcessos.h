#pragma once

#include "dialogs/JanelaDeAcesso.h"

class QPushButton;

// "Controle de Acesso": the supervisor prompt that a restricted operation shows
// before it goes on (see Guardas.h). A user of the users table types name and
// password; the prompt leaves what that user may do in TipoAutorizado and
// ChaveAutorizada. "Cancela" leaves both as they were.
class TFormAcessos : public JanelaDeAcesso {
    Q_OBJECT
public:
    explicit TFormAcessos(QWidget* parent = nullptr);
    ~TFormAcessos() override;

    QPushButton* BotaoCancela = nullptr;
    QPushButton* BotaoConfirma = nullptr;

public slots:
    void BotaoConfirmaClick();
    void BotaoCancelaClick();

private:
    void montaTela();
};
