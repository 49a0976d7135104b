#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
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

namespace {

// The field type Qt's driver gives a column of this description, so that a
// value read keeps the type its field says.
FieldType typeOfColumn(const XSQLVAR& column) {
    switch (column.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return FieldType::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return column.sqlscale < 0 ? FieldType::Float : FieldType::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Float;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::DateTime;
    case SQL_BLOB:
        return column.sqlsubtype == isc_blob_text ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN:
        return FieldType::Integer;
    default:
        return FieldType::Unknown;
    }
}

// Describes the statement into an area for `count` columns; the area's sqld
// says how many the statement has.
bool describe(isc_stmt_handle& statement, std::vector<char>& buffer, int count) {
    buffer.assign(XSQLDA_LENGTH(std::max(count, 1)), 0);
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = ISC_SHORT(std::max(count, 1));
    ISC_STATUS_ARRAY status;
    return isc_dsql_describe(status, &statement, SQLDA_VERSION1, sqlda) == 0;
}

} // namespace

std::optional<QList<StatementColumn>> describeColumns(const QSqlQuery& query) {
    if (!query.driver() || query.driver()->dbmsType() != QSqlDriver::Interbase || !query.result())
        return std::nullopt;
    // The driver's statement handle: the engine describes the columns of the
    // statement it prepared.
    const QVariant handle = query.result()->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return std::nullopt;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement)
        return std::nullopt;
    // Most statements fit the first area; a wider one is described again.
    std::vector<char> buffer;
    int count = 32;
    if (!describe(statement, buffer, count))
        return std::nullopt;
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    if (sqlda->sqld > sqlda->sqln) {
        count = sqlda->sqld;
        if (!describe(statement, buffer, count))
            return std::nullopt;
        sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    }
    QList<StatementColumn> columns;
    for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR& column = sqlda->sqlvar[i];
        columns << StatementColumn{
            QString::fromUtf8(column.aliasname, column.aliasname_length).simplified(),
            typeOfColumn(column)};
    }
    return columns;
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
