#pragma once

#include "platform/db/Values.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// Turns a filter text of the windows into a WHERE condition with bound values:
//
//   CAIXA = '12'                     ->  "CAIXA" = ?        [12]
//   NOME = 'O''HARA'                 ->  "NOME" = ?         ["O'HARA"]
//   DATA >= '12/01/26' and DATA <= '12/31/26'    (dates as mm/dd/yy)
//   Caixa >= '1' and (tipo = '1'or tipo = '7')
//   nome is null      BAIXA is not null      Limite <> '0'
//
// The language: comparisons column op value (= <> != < <= > >=), where value
// is a quoted text (inner quotes doubled), a bare number or NULL; IS [NOT]
// NULL; AND, OR, NOT and parentheses. Column names are matched without regard
// to case. Each value is converted to its column's type the way the
// filter text means it: a date column reads 'mm/dd/yy', a number column reads
// '12' or '12.500', a text column takes the text as it is. A value that its
// column cannot hold ('' or 'abc' against a number) becomes NULL, so the
// comparison selects no row, as the database's own rules for NULL say.
//
// Nothing of the text reaches the SQL but column names that resolve and the
// operators; every value is a parameter. Syntax errors and unknown columns
// throw DatabaseError.
struct FilterColumn {
    QString sqlName; // as the database spells it, unquoted
    FieldType type = FieldType::Unknown;
};

struct SqlCondition {
    QString sql;         // with ? placeholders
    QVariantList params; // in placeholder order
};

SqlCondition filterToSql(const QString& text,
                         const std::function<std::optional<FilterColumn>(const QString&)>& column);
