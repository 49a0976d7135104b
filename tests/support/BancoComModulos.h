#pragma once

#include "support/BancoTeste.h"

#include <QString>

// A fresh data folder with LOGON connected to its five databases and the shared
// table module Tabela over them, as the program has them after its start-up;
// nobody is logged in and no supervisor prompt has run.
class BancoComModulos : public BancoTeste {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main database of the data folder (DUROSALAO22.FDB).
    QString bancoPrincipal() const { return arquivo(QStringLiteral("DUROSALAO22.FDB")); }

    // A user of the users table, after the installed "DUROMEK".
    void criaUsuario(const QString& nome, const QString& senha, const QString& master, int chave);
};
