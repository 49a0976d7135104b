#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <ibase.h>

#include <vector>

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

QList<bool> textBlobColumns(const QSqlQuery& query, int columnCount) {
    QList<bool> text(columnCount, false);
    if (columnCount <= 0 || !query.driver() ||
        query.driver()->dbmsType() != QSqlDriver::Interbase || !query.result())
        return text;
    // The driver's statement handle: the engine describes the columns of the
    // statement it prepared, sub-types included.
    const QVariant handle = query.result()->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return text;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement)
        return text;
    std::vector<char> buffer(XSQLDA_LENGTH(columnCount));
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = ISC_SHORT(columnCount);
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, sqlda) != 0)
        return text;
    const int described = std::min<int>(columnCount, std::min(sqlda->sqld, sqlda->sqln));
    for (int i = 0; i < described; ++i) {
        const XSQLVAR& column = sqlda->sqlvar[i];
        text[i] = (column.sqltype & ~1) == SQL_BLOB && column.sqlsubtype == isc_blob_text;
    }
    return text;
}

QVariant storedValue(QVariant value, FieldType type) {
    if (value.isNull())
        return QVariant();
    if (type == FieldType::Memo && value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value;
}

QVariant boundValue(const QVariant& value, FieldType type) {
    if (values::isNull(value))
        return QVariant();
    switch (type) {
    case FieldType::Memo:
        return value.typeId() == QMetaType::QByteArray ? value
                                                       : QVariant(value.toString().toUtf8());
    case FieldType::Blob:
        return value.toByteArray();
    default:
        return value;
    }
}
