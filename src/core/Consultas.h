#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class Connection;

// The name of a coded row (a client, a product, a supplier) as the registers
// find it: the first row by ID of `tabela` whose CODIGO is `codigo`; nullopt
// when there is none. Throws DatabaseError.
std::optional<QString> nomePorCodigo(Connection& conexao, const QString& tabela,
                                     const QVariant& codigo);

// The salon's name as the EMPRESA row has it; empty when the table has no row.
// Throws DatabaseError.
QString nomeDaEmpresa(Connection& conexao);
