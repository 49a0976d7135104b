#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
#include <cmath>
#include <vector>

QSqlDatabase openDatabase(const Connection& connection, const QString& who) {
    QSqlDatabase db = connection.db();
    if (db.isOpen())
        return db;
    // The database's own reason (a file missing, no permission, a server
    // down), as the open attempt just met it.
    if (!connection.lastEngineError().isEmpty())
        throw DatabaseError(QStringLiteral("%1: %2").arg(who, connection.lastError()),
                            connection.lastEngineError(), connection.database());
    throw DatabaseError(QStringLiteral("%1: a conexão com o banco %2 não está aberta")
                            .arg(who, connection.database()));
}

namespace {

// The longest VARCHAR the engine takes, in characters of the connection's
// UTF-8 (32,765 bytes).
constexpr int kLongestVarchar = 8191;

int bytesPerCharacter(short subType) {
    // The character set's number (the collation sits above it): 4 UTF8, 3 UNICODE_FSS.
    switch (subType & 0xFF) {
    case 4:
        return 4;
    case 3:
        return 3;
    default:
        return 1;
    }
}

// The engine's description of the statement the driver prepared (its
// parameters, or its columns), one XSQLVAR each for at most `count` of them;
// empty when the driver is not Firebird's or the engine says nothing. `total`
// gets how many the statement has (left alone when it could not be described).
QList<XSQLVAR> describe(const QSqlQuery& query, int count, bool parameters, int* total = nullptr) {
    if (count <= 0 || !query.driver() || query.driver()->dbmsType() != QSqlDriver::Interbase ||
        !query.result())
        return {};
    const QVariant handle = query.result()->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return {};
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement)
        return {};
    std::vector<char> buffer(XSQLDA_LENGTH(count));
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = ISC_SHORT(count);
    ISC_STATUS_ARRAY status;
    const ISC_STATUS failed =
        parameters ? isc_dsql_describe_bind(status, &statement, SQLDA_VERSION1, sqlda)
                   : isc_dsql_describe(status, &statement, SQLDA_VERSION1, sqlda);
    if (failed)
        return {};
    if (total)
        *total = sqlda->sqld;
    const int described = std::min<int>(count, std::min(sqlda->sqld, sqlda->sqln));
    return QList<XSQLVAR>(sqlda->sqlvar, sqlda->sqlvar + described);
}

// How many characters a text parameter of the prepared statement holds (-1
// for a parameter that is no text). The engine sizes a parameter from what it
// is compared with or stored in: `NOME LIKE ?` takes NOME's length.
int textParameterLength(const XSQLVAR& p) {
    const int type = p.sqltype & ~1;
    if (type == SQL_TEXT || type == SQL_VARYING)
        return p.sqllen / bytesPerCharacter(p.sqlsubtype);
    return -1;
}

// True when a number bound to a scaled integer parameter (NUMERIC(15,2) and the
// like) would not fit its storage: the driver scales it into the integer
// unchecked and stores a wrapped-around amount. Cast to a double, the engine
// converts it and refuses it as out of range.
bool overflowsScaledInteger(const QVariant& value, const XSQLVAR& p) {
    if (p.sqlscale >= 0 ||
        (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float))
        return false;
    double limit = 0;
    switch (p.sqltype & ~1) {
    case SQL_SHORT:
        limit = 32767.0;
        break;
    case SQL_LONG:
        limit = 2147483647.0;
        break;
    case SQL_INT64:
        limit = 9223372036854775807.0;
        break;
    default:
        return false;
    }
    const double scaled = std::abs(value.toDouble()) * std::pow(10.0, -p.sqlscale);
    return !std::isfinite(scaled) || scaled >= limit;
}

// The SQL with the placeholders of `casts` (by position) cast to the type given
// ("VARCHAR(41)", "DOUBLE PRECISION").
QString castPlaceholders(const QString& sql, const QHash<int, QString>& casts) {
    QString out;
    out.reserve(sql.size() + 32 * casts.size());
    QChar quote;
    int placeholder = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            const auto cast = casts.constFind(placeholder++);
            if (cast != casts.cend()) {
                out += QStringLiteral("CAST(? AS %1)").arg(*cast);
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

bool runStatement(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql))
        return false;
    // A text longer than its parameter (a search of 41 characters against a
    // name of 40) would be refused as a truncation. Compared at its own length
    // it selects what matches: nothing that the column could hold, when it is
    // longer than the column. Stored, it is still refused as too long.
    const bool anyTextOrNumber = std::any_of(values.cbegin(), values.cend(), [](const QVariant& v) {
        return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::Double ||
               v.typeId() == QMetaType::Float;
    });
    const QList<XSQLVAR> described =
        anyTextOrNumber ? describe(query, int(values.size()), true) : QList<XSQLVAR>();
    QVariantList bound = values;
    QHash<int, QString> casts;
    for (int i = 0; i < described.size(); ++i) {
        if (overflowsScaledInteger(values[i], described[i])) {
            casts.insert(i, QStringLiteral("DOUBLE PRECISION"));
            continue;
        }
        const int parameterLength = textParameterLength(described[i]);
        if (parameterLength < 0 || values[i].typeId() != QMetaType::QString)
            continue;
        const qsizetype length = values[i].toString().size();
        if (length <= parameterLength)
            continue;
        if (length <= kLongestVarchar)
            casts.insert(i, QStringLiteral("VARCHAR(%1)").arg(length));
        else if (query.isSelect())
            bound[i] = QVariant(); // longer than any text column: matches nothing
    }
    if (!casts.isEmpty() && !query.prepare(castPlaceholders(sql, casts)))
        return false;
    for (const QVariant& v : std::as_const(bound))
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

} // namespace

std::optional<QList<StatementColumn>> describeColumns(const QSqlQuery& query) {
    // Most statements fit the first area; a wider one is described again.
    int total = -1;
    QList<XSQLVAR> described = describe(query, 32, false, &total);
    if (total < 0)
        return std::nullopt;
    if (total > described.size())
        described = describe(query, total, false);
    QList<StatementColumn> columns;
    for (const XSQLVAR& column : std::as_const(described)) {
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
