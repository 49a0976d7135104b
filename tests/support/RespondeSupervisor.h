#pragma once

// The supervisor prompt answered as a user would: name and password typed,
// "Confirma" pressed. Header only: the tests that use it link the dialogs.

#include "dialogs/UnitAcessos.h"
#include "support/RespostasModais.h"

#include <QLineEdit>
#include <QPushButton>

// Answers the next supervisor prompt with a user and password.
inline void respondeSupervisor(const QString& usuario, const QString& senha) {
    respostas().responde<TFormAcessos>([usuario, senha](TFormAcessos& p) {
        p.EditUsuario->setText(usuario);
        p.EditSenha->setText(senha);
        p.BotaoConfirma->click();
    });
}
