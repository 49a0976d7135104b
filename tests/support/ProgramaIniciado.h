#pragma once

// The program started as the operator starts it (iniciaPrograma), over a fresh
// data folder. Header only: the tests that use it link the start-up library.

#include "app/Inicio.h"
#include "dialogs/UnitAcessos.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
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

// The program started with a cash open and the installed first user logged
// in: the main window with its ribbon, as the owner sees it.
class BancoComProgramaAberto : public BancoComPrograma {
protected:
    void SetUp() override {
        BancoComPrograma::SetUp();
        executaSql(arquivo(QStringLiteral("DUROSALAO22.FDB")),
                   QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 4"));
        entraComoDuromek();
        m_janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
        ASSERT_NE(m_janela, nullptr);
    }
    void TearDown() override {
        terminaPrograma();
        BancoComPrograma::TearDown();
    }

    TFormPrincipal* m_janela = nullptr;
};
