#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Connection;

// The cancel of a sale by its control number (FATURA.NOTA = ESTFIC.NFISCAL =
// RECARQ.NFISCAL = SERVICO.CONTROLE): its receivable titles, its sale lines in
// the stock ledger, its FATURA row and all of its SERVICO rows go, whatever cash
// they belong to.
//
// The ledger and the stock on hand must keep agreeing: every sale line removed
// from the ledger gives its quantity back to its product's ESTGERAL. The
// component lines of a service composition carry no control number, so they
// stay in the ledger and their stock stays used.
//
// Left as they are: the client's last-sale date, the control number counter,
// current-account entries and any client return booked at the counter.

// A sale line as the cancel window lists it.
struct LinhaVendaLocalizada {
    QDate data;
    QString codigo; // empty on the composition line of a sale
    // The product's name; the composition's name on its line; empty for a code
    // no product has.
    QString nome;
    double saida = 0;
};

// The sale lines of the control number, in product-code order (the line
// without a code first). Throws DatabaseError.
QList<LinhaVendaLocalizada> localizaVenda(Connection& conexao, qint64 controle);

// Whether any row of the sale is still there (title, ledger line, FATURA or
// SERVICO row). Throws DatabaseError.
bool vendaExiste(Connection& conexao, qint64 controle);

enum class ResultadoCancelamento {
    Cancelada,
    NaoLocalizada, // no row carries the number: nothing was changed
};

// Deletes the sale's rows and gives its stock back, all in one transaction:
// a failure leaves everything as it was (DatabaseError is thrown). The sale's
// rows are taken first and held to the commit, so the same sale cancelled at
// two workstations at once is cancelled by one; the other waits and finds
// nothing (NaoLocalizada). A conflict with another writer reruns the whole
// cancel from a fresh read.
ResultadoCancelamento cancelaVenda(Connection& conexao, qint64 controle);

// The memo line of a sale line: date, code, name and quantity.
QString linhaDoMemo(const LinhaVendaLocalizada& linha);
