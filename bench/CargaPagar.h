#pragma once

// The load of a salon's day at the counter, with the back office working on
// the same rows: workstations selling, a register saving the client and the
// product the sales write, and two payables registers (the real window, each
// in a process of its own, as two workstations) editing and settling the same
// titles. Counts what reached the people at each workstation: refusals (a
// message that nothing was written) and error boxes, and the longest wait of
// one action.

#include <QString>

// The run: `segundos` long, `vendedores` workstations selling. Prints a table
// for docs/PERFORMANCE.md; 1 when anything reached an operator or a rule broke.
int rodaCargaComPagar(const QString& banco, double segundos, int vendedores);

// One payables register on `banco` for `segundos`, as the workstation of role
// `papel` ("juros": edits the interest of titles; "valor": edits their value,
// settles them and registers new ones). Prints one line of counts for the run
// above.
int janelaDePagar(const QString& banco, double segundos, const QString& papel);
