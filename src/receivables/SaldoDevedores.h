#pragma once

#include <QList>
#include <QString>

class Connection;

// The balances of the debtors listing: what every client owes, counted from
// all receivable rows by the statement's rule (contribuicaoDevedor), and kept
// in CLIENTES.LIMITE, the column the listing keeps for it.
//
// The balances are counted from one reading of CLIENTES and one grouped
// reading of RECARQ (the engine adds up the rows, the rule is applied to the
// sums here), and LIMITE is written afterwards, only where it changes, in one
// transaction: two workstations printing at once write the same figures, and
// a reader never sees a half-counted column.

struct SaldoCliente {
    qint64 id = 0; // CLIENTES.ID
    qint64 codigo = 0;
    QString nome;
    QString fax; // the phone the listing shows
    double saldo = 0;
    bool mudou = false; // LIMITE held another value (or none)
};

// Every client, in register order, with its balance. The rows of a code go to
// the first client with that code; rows of a code no client has count for
// nobody. Throws DatabaseError.
QList<SaldoCliente> calculaSaldos(Connection& conexao);

// Writes LIMITE of the clients whose balance changed, in one transaction.
// Throws DatabaseError (nothing written).
void gravaSaldos(Connection& conexao, const QList<SaldoCliente>& saldos);
