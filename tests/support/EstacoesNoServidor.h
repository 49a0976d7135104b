#pragma once

#include "data/ServidorFirebird.h"
#include "platform/db/Connection.h"

#include <QString>

#include <functional>
#include <memory>
#include <thread>

// Several workstations on one database through the Firebird server on
// 127.0.0.1, for the tests that race two writers. Built after the fixture's
// rows are written: from then on LOGON's main connection (the windows' own
// workstation) reaches the main database through the server, and so does
// every other workstation; plain SQL of the test goes to banco().
class EstacoesNoServidor {
public:
    EstacoesNoServidor(const QString& pastaRaiz, const QString& arquivoBanco);

    // Empty when the server answers and LOGON reached it; otherwise why not.
    QString problema() const { return m_problema; }
    // "127.0.0.1:" and the main database file.
    const QString& banco() const { return m_banco; }

    // Waits (up to ten seconds) until `quantas` statements of other
    // workstations are waiting for a row another one holds, as the engine's
    // monitoring tables say; false when they never are.
    bool esperaEmEspera(int quantas) const;

private:
    ServidorFirebird m_servidor;
    QString m_banco;
    QString m_problema;
};

// A workstation of its own: a thread with its own connection to `banco` that
// runs `trabalho` once. What it throws is kept in erro().
class Estacao {
public:
    Estacao(const QString& banco, std::function<void(Connection&)> trabalho);
    ~Estacao();
    Estacao(const Estacao&) = delete;
    Estacao& operator=(const Estacao&) = delete;

    // Waits for the work to end.
    void termina();
    QString erro() const { return m_erro; }

private:
    QString m_erro;
    // Last: the thread starts in the constructor and writes m_erro.
    std::thread m_thread;
};

// A row held by an open transaction of another workstation, as a writer holds
// it in the middle of its work, until solta() rolls it back.
class LinhaPresa {
public:
    // `sql` takes the row (an update of the row to itself, say).
    LinhaPresa(const QString& banco, const QString& sql);
    ~LinhaPresa();
    // Commits what `sql` wrote, as a writer that ends its work.
    void confirma();
    void solta();

private:
    Connection m_conexao;
    std::unique_ptr<Transaction> m_transacao;
};
