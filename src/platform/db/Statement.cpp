#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

QSqlDatabase openDatabase(const Connection& connection, const QString& who) {
    QSqlDatabase db = connection.db();
    if (!db.isOpen())
        throw DatabaseError(QStringLiteral("%1: a conexão com o banco %2 não está aberta")
                                .arg(who, connection.database()));
    return db;
}

bool runStatement(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql))
        return false;
    for (const QVariant& v : values)
        query.addBindValue(v);
    return query.exec();
}

QString errorText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}
