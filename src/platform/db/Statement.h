#pragma once

#include "platform/db/Values.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

class Connection;
class QSqlError;
class QSqlQuery;

// What the datasets share to run a statement on their connection.

// The connection's database, open. One that cannot be opened raises
// DatabaseError with the database's own reason, explained as the engine
// errors are (the file missing, no permission, the server down); one that was
// never given a database names `who` ("<who>: a conexão com o banco <path> não
// está aberta").
QSqlDatabase openDatabase(const Connection& connection, const QString& who);

// Prepares the statement, binds the values in order and runs it; false when
// the database refuses either step (the query's lastError() says why). A
// number its integer parameter cannot hold (4294967297 against an INTEGER
// column) is compared as the number it is, so it names no row, and is refused
// by the engine where it would be stored; a text longer than its parameter is
// compared at its own length.
bool runStatement(QSqlQuery& query, const QString& sql, const QVariantList& values);

// The engine's own message of an error, or Qt's when the engine gave none.
QString errorText(const QSqlError& error);

// A column of a statement's result, as the engine describes it.
struct StatementColumn {
    QString name; // the alias, as Qt's driver names the column
    FieldType type = FieldType::Unknown;
    NumberRange range;
};

// The columns of a prepared statement from the engine's own description of
// it, the one Qt's driver made at the prepare. QSqlQuery::record() would read
// the system catalogue once per column for sizes the datasets do not use; the
// description also tells a text blob (BLOB SUB_TYPE TEXT) from a binary one,
// which the driver does not, for table columns, aliases and expressions
// alike. nullopt when the driver is not Firebird's.
std::optional<QList<StatementColumn>> describeColumns(const QSqlQuery& query);

// A value as the driver read it, in the form the datasets keep: NULL as an
// invalid QVariant, a text blob as text. The connections speak UTF-8, so a text
// blob's bytes are UTF-8; a binary blob stays bytes.
QVariant storedValue(QVariant value, FieldType type);

// A value as it is bound for a column of the type: a text blob as its UTF-8
// bytes, a binary blob as bytes.
QVariant boundValue(const QVariant& value, FieldType type);
