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
#include <limits>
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

// The bytes of the integer a parameter or column is held in (SMALLINT,
// INTEGER, BIGINT, and the NUMERICs held scaled in them); 0 for any other.
int integerBytes(const XSQLVAR& p) {
    switch (p.sqltype & ~1) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
        return 4;
    case SQL_INT64:
        return 8;
    default:
        return 0;
    }
}

// The type a number is cast to when its integer parameter (INTEGER, SMALLINT,
// BIGINT, or NUMERIC(15,2) and the like, held scaled in one) would not hold
// it; empty when it would. Qt's driver stores the number into the
// parameter's integer unchecked: 4294967297 bound to an INTEGER is 1, an
// amount too large for a NUMERIC wraps around. Cast to a wider type the
// engine compares it as the number it is (a code that names no row finds
// none, deletes none) and refuses to store it as out of range.
QString widerType(const QVariant& value, const XSQLVAR& p) {
    const int bytes = integerBytes(p);
    if (!bytes || !values::isNumber(value))
        return {};
    const QString wider = QStringLiteral("DOUBLE PRECISION");
    if (values::isWholeNumber(value) && p.sqlscale >= 0) {
        if (values::fits(value, NumberRange::integer(bytes)))
            return {};
        return bytes == 8 || value.typeId() == QMetaType::ULongLong ? wider
                                                                    : QStringLiteral("BIGINT");
    }
    const double scaled =
        std::abs(value.toDouble()) * std::pow(10.0, -std::min<int>(p.sqlscale, 0));
    return !std::isfinite(scaled) || scaled >= NumberRange::integer(bytes).maximum ? wider
                                                                                   : QString();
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
        return v.typeId() == QMetaType::QString || values::isNumber(v);
    });
    const QList<XSQLVAR> described =
        anyTextOrNumber ? describe(query, int(values.size()), true) : QList<XSQLVAR>();
    QVariantList bound = values;
    QHash<int, QString> casts;
    for (int i = 0; i < described.size(); ++i) {
        if (const QString wider = widerType(values[i], described[i]); !wider.isEmpty()) {
            casts.insert(i, wider);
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

// What a column of this description holds: its storage, the declared
// precision of a NUMERIC being no part of the description.
NumberRange rangeOfColumn(const XSQLVAR& column) {
    switch (column.sqltype & ~1) {
    case SQL_FLOAT:
        return NumberRange::floatingPoint(std::numeric_limits<float>::max());
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return NumberRange::floatingPoint(std::numeric_limits<double>::max());
    default:
        break;
    }
    const int bytes = integerBytes(column);
    return bytes ? NumberRange::stored(bytes, column.sqlscale) : NumberRange();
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
            typeOfColumn(column), rangeOfColumn(column)};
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
