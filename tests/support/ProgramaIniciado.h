#pragma once

// The program started as the operator starts it (iniciaPrograma), over a fresh
// data folder. Header only: the tests that use it link the start-up library.

#include "app/Inicio.h"
#include "dialogs/UnitAcessos.h"
#include "main/UnSenha.h"
#include "support/BancoTeste.h"
#include "support/RespondeSupervisor.h"
#include "support/RespostasModais.h"
#include "support/VariavelServidor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <optional>

// Each test starts the program itself; the databases are the local files (no
// server address proposed) and whatever the test started ends with it.
class BancoComPrograma : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        m_servidor.emplace(std::nullopt);
    }
    void TearDown() override {
        terminaPrograma();
        m_servidor.reset();
        BancoTeste::TearDown();
    }

    // The main window's creation shows the login: this user enters.
    static void entraComo(const QString& usuario, const QString& senha) {
        respostas().responde<TFormProtecao>([usuario, senha](TFormProtecao& login) {
            login.EditUsuario->setText(usuario);
            login.EditSenha->setText(senha);
            login.BotaoConfirmar->click();
        });
    }

    // The installed first user enters.
    static void entraComoDuromek() { entraComo(QStringLiteral("DUROMEK"), QStringLiteral("7086")); }

    // The supervisor prompt of a guarded button: the installed first user passes.
    static void passaNoPrompt() {
        respondeSupervisor(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    }

private:
    std::optional<VariavelServidor> m_servidor;
};
