#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Dataset;

// The look-ups the payables windows share.

// The name of the supplier with that code (the first one by ID when several
// share it); none when no supplier has the code. Throws DatabaseError.
std::optional<QString> nomeDoFornecedor(qint64 codigo);

// The items of a settlement-type list, "001 BOLETO" per row of the open
// settlement-type table, from its first row: the code in the first three
// characters, as the register and the settlement listing read it back.
QStringList itensTiposDeBaixa(Dataset& tipos);
