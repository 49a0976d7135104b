#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Connection;

// Product codes as the operator types them. The product register stores codes
// as typed ("25"), older data keeps them with six digits ("000025"), and some
// salons use their own codes ("ABC"); the rules below find a product however
// its code was stored.

// A code box left by the operator: a whole number is rewritten with six digits
// ("25" -> "000025"), any other text is trimmed.
QString codigoDaCaixa(const QString& texto);

// The stored codes a typed code may stand for, in the order to try them: the
// six-digit form of a whole number first (codigoDaCaixa), then the text as
// typed (trimmed), then the number without leading zeros as the register
// writes it. A later code is a fallback: it counts only when no product has an
// earlier one, so "045" never stands for "000045", "045" and "45" at once.
QStringList codigosParaProcurar(const QString& digitado);

// The one stored code a typed code stands for: the first of
// codigosParaProcurar that a product has; when none has it, the six-digit form
// (codigoDaCaixa). Throws DatabaseError.
QString codigoProcurado(Connection& logon, const QString& digitado);

// The clause of a select over PRODUTOS that keeps the rows whose code a typed
// code may stand for, those of the code that counts first at the top: "WHERE
// ... ORDER BY ...", to which a caller may add sort keys; its parameters go
// into `parametros`. Empty when the text names no code.
QString escolhaDoCodigoProcurado(const QString& digitado, QVariantMap& parametros);

// The condition that selects the codes of a range, for a WHERE clause over the
// column `coluna`: a code lies in the range when it is between the two texts
// or, when both ends are whole numbers, when it is a whole number between the
// two numbers. The values go into `parametros`, never into the text.
QString condicaoFaixaDeCodigos(const QString& coluna, const QString& de, const QString& ate,
                               QVariantMap& parametros);
