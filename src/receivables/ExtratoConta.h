#pragma once

#include <QDate>
#include <QList>
#include <QString>

class MemTable;

// The client's current account as a statement: the rule that turns a client's
// receivable rows (RECARQ) into debit and credit rows with a running balance.
// The current-account window, the printed statement and the debtors listing
// all count by it, so the three never disagree on what a client owes.
//
// RECARQ holds two kinds of rows for a client, told apart by NOME:
// - a sale title, written by the closing of a ticket: NOME is the client's name
//   as it was at the sale, DUPLICATA the payment code, "-" and the control
//   number, EMISSAO = VENCIMENTO = the sale date, BAIXA the sale date when it
//   was paid at once;
// - a current-account entry, written by the current-account window: NOME is
//   ":" and the typed history, so it never equals a client's name; a debit
//   stays open (no BAIXA), a credit is settled at once (BAIXA, CAIXABAIXA).
// A row counts as a sale title only while its NOME equals the client's current
// name: the titles of a client renamed since count as entries.

// One RECARQ row as the rule reads it.
struct LinhaRecebimento {
    qint64 id = 0;
    QString duplicata;
    QString nome;
    QDate emissao;    // invalid when empty
    QDate vencimento; // invalid when empty
    QDate baixa;      // invalid when open
    double valor = 0;
};

// When the statement is made; the moments differ in which rows they take and
// in the histories they write.
enum class MomentoExtrato {
    // The current-account window on leaving the code edit: every row.
    SaidaDoCodigo,
    // The window's refresh button, and after a confirmation: rows whose
    // EMISSAO, VENCIMENTO and BAIXA all hold dates (sale titles paid at once)
    // are left out.
    Atualizacao,
    Confirmacao,
    // The window after a deletion: every row; a sale title's payment reads
    // "Pagamento do Titulo " and the DUPLICATA.
    Exclusao,
    // The printed statement: every row, a settled sale title makes its debit
    // only when it has a due date, histories "Fatura do Titulo " / "Pag do
    // Titulo ", no due date and no row number written.
    Impresso,
};

// One statement row.
struct LinhaExtrato {
    QDate data;         // EMISSAO for a debit, BAIXA for a credit
    QString historico;  // at most 25 characters
    QDate vencimento;   // the row's VENCIMENTO; invalid when none or not written
    double valor = 0;   // the debit
    double custo = 0;   // the credit
    double juros = 0;   // the balance after this row
    qint64 entrada = 0; // the RECARQ ID; 0 when not written

    bool operator==(const LinhaExtrato&) const = default;
};

// The history of a statement row is cut to this.
inline constexpr int kTamanhoHistorico = 25;

// The statement of one client (rows in the order they were read, the client's
// current name): a debit row for a row issued and open, or a sale title of this
// client that was settled; a credit row for a row settled. The rows come back
// in date order (rows of one date in the order they were made) with the
// balance (debits less credits, in cents) run down them in that order. The
// last balance is what the client owes, negative when paid in advance.
QList<LinhaExtrato> extratoDoCliente(const QList<LinhaRecebimento>& linhas,
                                     const QString& nomeCliente, MomentoExtrato momento);

// What one RECARQ row adds to its client's balance in the debtors listing:
// 0 for a row whose three dates are filled (a sale title paid at once counts a
// debit and a credit of the same amount); + VALOR for a row issued and open;
// - VALOR for a credit. The sum over a client's rows is the last balance of
// the client's statement.
double contribuicaoDevedor(const LinhaRecebimento& linha, const QString& nomeCliente);

// Empties an open row set with the statement fields (DATA, Historico,
// Vencimento, Valor, Custo, Juros, Entrada) and fills it with the rows, in
// their order. Fields the statement did not write stay empty.
void preencheExtrato(MemTable& destino, const QList<LinhaExtrato>& linhas);
