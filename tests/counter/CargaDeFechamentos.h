#pragma once

// Several workstations selling at once through one database: each opens the
// cash (all at the same moment), then opens and closes sale after sale, on a
// thread and a connection of its own. Used by the load test of the suite (a
// few workstations and sales) and by bench/carga_bench (8 x 300, with timings).

#include "counter/GravaVenda.h"
#include "counter/PlanoVenda.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// A salon ready for the load on an empty database: control number 0, no cash
// open, the payment methods 01 (cash) and 03 (card), client 1, professional 1,
// products "1" and "2" and the composition "K1" (one "3" and half a "4"), each
// product with kEstoqueInicial in stock. Throws DatabaseError.
inline constexpr double kEstoqueInicial = 1000000;
void preparaSalaoDaCarga(Connection& conexao);

// One sale of the load on ticket `mesa`, ready to be closed: the ticket
// opened as the counter opens it, its items added, paid in cash and by card.
// Throws DatabaseError.
struct VendaDaCarga {
    DadosVenda venda;
    PlanoVenda plano;
};
VendaDaCarga abreVendaDaCarga(Connection& conexao, int mesa);

// abreVendaDaCarga and its closing. Throws VendaNaoGravada (nothing of the
// sale written, the ticket left open) and DatabaseError.
VendaGravada vendeNaCarga(Connection& conexao, int mesa);

struct ResultadoCarga {
    int estacoes = 0;
    int vendasPorEstacao = 0;
    int caixasAbertos = 0;       // cash openings that opened (the others found it open)
    int gravadas = 0;            // closings written
    QStringList recusas;         // what the operator read for each refused opening or closing
    QList<double> milissegundos; // each written closing, from the click to the commit
    double segundos = 0;         // the whole run, from the first closing to the last
};

// `estacoes` workstations on `banco` ("address:path" or a file), each selling
// `vendas` tickets of two products and a composition, paid in cash and by card.
ResultadoCarga rodaCarga(const QString& banco, int estacoes, int vendas);

// What a run of `vendas` sales left wrong in the salon, empty when every rule
// holds: control numbers 1..vendas once each, every ticket sold once and none
// left open, stock on hand equal to the initial stock less the ledger's exits,
// the titles adding up to the sales.
QStringList confereCarga(Connection& conexao, int vendas);

// The p-th percentile (0..100) of the values, nearest rank; 0 for none.
double percentil(QList<double> valores, double p);
