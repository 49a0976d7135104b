#pragma once

#include "receivables/ExtratoConta.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// What the current-account window reads and writes: the client, the client's
// receivable rows, and the entries (LancamentoConta) it books.

// A client as the current account knows it: the code and the name the
// statement compares sale titles with.
struct ClienteConta {
    qint64 codigo = 0;
    QString nome;
};

// The client code typed in an edit: a whole number (blanks around it allowed);
// nullopt for anything else.
std::optional<qint64> codigoDigitado(const QString& texto);

// The first client (in register order) with the code; nullopt when CLIENTES has
// none. Throws DatabaseError.
std::optional<ClienteConta> localizaCliente(Connection& conexao, qint64 codigo);

// The client whose code is typed in an edit: nullopt when the text is no code
// (codigoDigitado) or no client has it. Throws DatabaseError.
std::optional<ClienteConta> clienteDigitado(Connection& conexao, const QString& texto);

// The client's RECARQ rows, in DUPLICATA order (rows without one first, then by
// ID). Reads only that client's rows. Throws DatabaseError.
QList<LinhaRecebimento> leRecebimentos(Connection& conexao, qint64 cliente);

// One entry of the current account: a debit put on the client's account (left
// open) or a credit, a payment taken into the open cash (settled in it).
struct LancamentoConta {
    qint64 cliente = 0;
    QString historico; // typed; NOME takes ":" and it
    QDate data;
    double valor = 0;
    bool credito = false;
    // The control number of a sale whose held commissions the payment releases.
    std::optional<qint64> liberaVenda;
};

struct LancamentoGravado {
    bool caixaFechado = false; // no cash was open: nothing was written
    int caixa = 0;             // the cash the entry and the release took
    qint64 id = 0;             // the RECARQ row written
    int liberadas = 0;         // SERVICO rows turned from held (7) to due (1)
};

// Books the entry in the cash open at this moment, all of it or nothing, in one
// transaction: the release of the sale's held commissions (its SERVICO rows of
// TIPO 7 become 1 and take the cash number, whoever the sale's client was: a
// relative may pay) and the RECARQ row, with VALOR1 = VALOR. A credit has
// BAIXA = the date, CAIXABAIXA = the cash and VALOR3 = the value; a debit
// neither. With no cash open nothing is written. The cash row is held to the
// commit, so a cash closing at another workstation waits for the entry. A
// write that meets a concurrent one is tried again from the start. Throws
// DatabaseError.
LancamentoGravado gravaLancamento(Connection& conexao, const LancamentoConta& lancamento);

// Deletes the RECARQ row with that ID when it is the client's; false when the
// client has no such row (nothing deleted). Throws DatabaseError.
bool excluiLancamento(Connection& conexao, qint64 cliente, qint64 id);
