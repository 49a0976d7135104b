#pragma once

#include "counter/PlanoVenda.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

class Connection;

// The writer of a closing: turns one open ticket into a sale, all of it or
// nothing. Every record of the sale, the raise of the control number, the
// client's last-sale date, the stock exits and stock on hand, and the deletion
// of the ticket run in one transaction on the main database, so a failure at
// any step leaves the database as it was: no row of the sale, the control
// number where it stood, the ticket still open.
//
// Several workstations close tickets at once against one database:
// - the control number is raised on the database itself (EMPRESA.NUMERADOR + 1,
//   the new value returned by the same statement), so two closings never take
//   the same number;
// - stock on hand goes down from whatever the database holds at that moment;
// - the ticket header is deleted before anything of the sale is written: a
//   ticket that another workstation has just closed or deleted is not sold again, and one whose
//   items changed since the window read them is not sold with the wrong items.
// - the control number is taken first: closings queue up on that row, each
//   waiting for the one ahead of it to commit.
// - the open cash is then taken and held to the commit (travaCaixa): a cash
//   closing at another workstation waits for the sale, which lands in the cash
//   it closes; a sale that comes after the closing finds no open cash and
//   writes nothing, the ticket left open.
// - the sale is dated with the opening date of the cash it books into, read
//   under that lock: a counter that opened before another workstation closed
//   one cash and opened the next books into the new cash with its date.
// A closing that meets another concurrent change to the same rows is started
// again from nothing (the engine refuses the conflicting write, never merges
// it), through runTransaction, within the action's wait budget.

// The ticket as the closing window holds it from the moment it opened: the
// closing never asks the shared tables or the picker globals which ticket it is.
struct ComandaVenda {
    int numero = 0;            // T, CABMESA.MESA
    qint64 idCabecalho = 0;    // the CABMESA row of the ticket
    qint64 vendedor = 0;       // P, CABMESA.VENDEDOR
    qint64 clienteComanda = 0; // CABMESA.CLIENTE when the window opened
    QList<ItemVenda> itens;    // the MESA rows, in ticket order
};

// Reads an open ticket: its header (the first one with that number) and its
// items in the order they were added. A ticket without a header comes back
// with idCabecalho 0. Throws DatabaseError.
ComandaVenda leComanda(Connection& conexao, int numero);

// The values of the sale that are not in the plan.
struct DadosVenda {
    ComandaVenda comanda;
    qint64 cliente = 0;  // K, the client the sale is written for
    QString nomeCliente; // KN
    QDate data;          // D, the counter's cash date, for a cash without an opening row
    QDate hoje;          // the client's last-sale date
};

struct VendaGravada {
    int controle = 0; // N, the control number the sale took
    int caixa = 0;    // C, the cash number it was written in
    QDate data;       // the date it was written with: that cash's opening date
};

// Why a sale was not written; nothing of it was.
class VendaNaoGravada : public std::runtime_error {
public:
    explicit VendaNaoGravada(const QString& motivo)
        : std::runtime_error(motivo.toStdString()), m_motivo(motivo) {}
    const QString& motivo() const { return m_motivo; }

private:
    QString m_motivo;
};

// Writes the sale of an accepted plan. Throws VendaNaoGravada with the reason
// the operator reads (a ticket no longer open, a product or composition that no
// longer exists, a database error).
VendaGravada gravaVenda(Connection& conexao, const DadosVenda& venda, const PlanoVenda& plano);

// The stock exit text of a sale: "Cli: " + client + "   Valor: " + unit price
// in plain figures with a decimal comma (35,5).
QString historicoSaida(qint64 cliente, double precoUnitario);
