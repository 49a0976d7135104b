#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class Connection;
class QSqlError;
class QSqlQuery;

// What the datasets share to run a statement on their connection.

// The connection's database, open; a closed one raises DatabaseError naming
// `who` ("<who>: a conexão com o banco <path> não está aberta").
QSqlDatabase openDatabase(const Connection& connection, const QString& who);

// Prepares the statement, binds the values in order and runs it; false when
// the database refuses either step (the query's lastError() says why).
bool runStatement(QSqlQuery& query, const QString& sql, const QVariantList& values);

// The engine's own message of an error, or Qt's when the engine gave none.
QString errorText(const QSqlError& error);
