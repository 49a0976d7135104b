#pragma once

class Dataset;
class MemTable;

// The title-listing row of TabBalancete: one row per listed title, receivable
// (RECARQ) or payable (PAGARQ) alike. Duplicata (15 characters, as the title
// number is stored), Codigo, Cliente (the NOME stored on the title), the three
// dates (only those that hold a date), Valor, Juros and Tipo (as text); the
// other fields of the row set stay empty.
//
// Inserts the current row of `titulo` into the row set; with a sort field on
// the row set the row takes its place in that order.
void insereLinhaTitulo(MemTable& balancete, const Dataset& titulo);
