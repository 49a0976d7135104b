#pragma once

#include <QString>

class Connection;

// Brings the main database up to the columns this program reads and writes:
// installations made by older versions lack some of them (MESA.RETORNO). Each
// missing column is added once; a database that has them is left alone. A
// column or index that another workstation starting at the same moment made
// first counts as made.
//
// Runs on the main database's connection, connecting it first when it is closed.
// Returns false when the catalogue cannot be read or a column cannot be added;
// erro then holds the database's error text.
bool AtualizaEsquema(Connection& conexao, QString* erro = nullptr);
