#pragma once

#include <QDate>

class Connection;

// The cash number of the salon: the control row of CONTCAIXA says which cash is
// open (CAIXA, 0 when none) and the last number issued (NUMEDADOR); each
// opening leaves one CONTDATA row with its date and opening amount.
//
// Several workstations share the control row. Every writer that books into the
// open cash (a sale, a current-account entry, an expense) takes the row with
// travaCaixa in its own transaction and holds it until it commits; the opening,
// the closing and the reopening take it the same way before they decide. So a
// closing waits for the sales already under way, which land in the cash being
// closed, and a sale that starts after the closing finds no open cash. Every
// change below runs in one transaction and writes only when the row still is
// what was read under the lock: one number goes to one opening.

struct EstadoCaixa {
    int caixa = 0;     // the open cash; 0 when none is open
    int numerador = 0; // the last cash number issued
    bool aberto() const { return caixa != 0; }
};

// The control row as the database has it now; zeros when there is none yet.
// Throws DatabaseError.
EstadoCaixa leEstadoCaixa(Connection& conexao);

// The control row as committed now, taken in the caller's open transaction and
// held until it ends: the cash cannot be closed, opened or reopened by another
// workstation in between. Waits for a workstation that holds it. Throws
// DatabaseError.
EstadoCaixa travaCaixa(Connection& conexao);

// The opening date of cash `numero` (its CONTDATA row); invalid for a number
// without one. Throws DatabaseError.
QDate dataDoCaixa(Connection& conexao, int numero);

enum class ResultadoCaixa {
    Feito,
    JaAberto,       // a cash is open: nothing to open or reopen
    JaFechado,      // no cash is open: nothing to close
    NumeroInvalido, // reopening a number that was never issued
    Concorrencia,   // another workstation changed the control row at the same moment
};

struct AberturaCaixa {
    ResultadoCaixa resultado = ResultadoCaixa::Concorrencia;
    int caixa = 0; // the number opened, when Feito
};

// Opens cash NUMEDADOR + 1 with its opening date and amount (rounded to cents):
// CAIXA and NUMEDADOR take the new number and one CONTDATA row records it, all
// or nothing. With no control row yet, the first opening creates it (cash 1).
// Throws DatabaseError for any failure other than a concurrent change.
AberturaCaixa abreCaixa(Connection& conexao, const QDate& data, double abertura);

// Closes the open cash: CAIXA := 0, nothing else.
ResultadoCaixa fechaCaixa(Connection& conexao);

// Sets a closed cash open again, to book entries into it: CAIXA := numero,
// which must be a number already issued (1 to NUMEDADOR). No CONTDATA row is
// written and NUMEDADOR stays. 0 leaves the cash closed and answers Feito.
ResultadoCaixa reabreCaixa(Connection& conexao, int numero);
