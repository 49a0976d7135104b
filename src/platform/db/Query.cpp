/*
 * Runs SQL against a Connection as a read-only Dataset. Named parameters (:NAME) are stored in
 * uppercase and rewritten to ? placeholders by positional() just before a statement runs. loadRows
 * takes rows handed in by openOn, or else runs the statement on a forward-only QSqlQuery,
 * describes its columns and reads through readCursor. readCursor pages by reading one row ahead
 * and drops the cursor once it is exhausted. execute() runs a statement inside runTransaction and
 * returns the affected row count.
 */
#include "platform/db/Query.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Column types taken from the driver's record when describeColumns gives nothing: booleans and
// unsigned integers count as Integer, and any type not listed is Unknown.
FieldType typeOf(const QMetaType& t) {
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QString:
        return FieldType::Text;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

} // namespace

Query::Query(Connection& connection, QObject* parent) : Dataset(parent), m_connection(connection) {
    setReadOnly(true);
}

Query::~Query() = default;

// Changing the SQL closes the query, so the next open runs the new text; parameters set earlier
// are kept.
void Query::setSql(const QString& sql) {
    close();
    m_sql = sql;
}

void Query::setParam(const QString& name, const QVariant& value) {
    // Names are stored in uppercase without a leading colon, so ":cod", "COD" and " Cod " all set
    // the same parameter.
    QString n = name.trimmed().toUpper();
    if (n.startsWith(u':'))
        n.remove(0, 1);
    m_params.insert(n, value);
}

void Query::setParams(const QVariantMap& params) {
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        setParam(p.key(), p.value());
}

// A one-off statement on a temporary query; the result is execute()'s affected-row count.
int Query::run(Connection& connection, const QString& sql, const QVariantMap& params) {
    Query q(connection);
    q.setSql(sql);
    q.setParams(params);
    return q.execute();
}

QVariant Query::param(const QString& name) const {
    QString n = name.trimmed().toUpper();
    if (n.startsWith(u':'))
        n.remove(0, 1);
    return m_params.value(n);
}

// Copies quoted runs unchanged, so a colon inside '...' or "..." is not a parameter. Each :name
// outside quotes becomes ?, and its value, null when never set, is appended in order. "WHERE COD =
// :cod AND N = 'x:y'" gives "WHERE COD = ? AND N = 'x:y'" with one value. A colon next to another
// colon is left as is.
QString Query::positional(QVariantList& values) const {
    QString out;
    out.reserve(m_sql.size());
    const QString& s = m_sql;
    QChar quote;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (c == u':' && i + 1 < s.size() && (s[i + 1].isLetter() || s[i + 1] == u'_') &&
            (i == 0 || s[i - 1] != u':')) {
            int j = i + 1;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            values << m_params.value(s.mid(i + 1, j - i - 1).toUpper());
            out += u'?';
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// Only the first space-separated word decides: SELECT or WITH means the statement yields rows, so
// "INSERT ... RETURNING" does not count.
bool Query::isSelect(const QString& sql) {
    const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return verb == QLatin1String("SELECT") || verb == QLatin1String("WITH");
}

bool Query::streamsRows() const {
    return isSelect(m_sql);
}

// Drops the cursor, the read-ahead row and any adopted row source, so no statement stays open for
// this query.
void Query::releaseRows() {
    m_cursor.reset();
    m_next.clear();
    m_source = nullptr;
    m_sourceMore = false;
}

void Query::openOn(const QString& sql, const QVariantMap& params,
                   const QList<StatementColumn>& columns, QList<QVariantList> rows, bool more,
                   RowSource rest) {
    // Views see the new rows replace the old at once, never a closed query
    // in between.
    disableControls();
    // If close or open throws, the controls are enabled again before the error propagates, keeping
    // the disable and enable calls paired.
    try {
        close();
        m_sql = sql;
        m_params = params;
        m_adopted = Adopted{columns, std::move(rows), more, std::move(rest)};
        open();
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
}

void Query::useColumns(const QList<StatementColumn>& described) {
    QList<ColumnSpec> columns;
    m_types.clear();
    for (const StatementColumn& d : described) {
        ColumnSpec c;
        c.name = d.name;
        c.type = d.type;
        c.range = d.range;
        columns << c;
        m_types << c.type;
    }
    setDataFields(columns);
}

QList<QVariantList> Query::loadRows() {
    releaseRows();
    // Adopted rows are used once and then cleared, so a later reopen runs the SQL itself. More
    // rows are promised only when a source function was given.
    if (m_adopted) {
        Adopted adopted = std::move(*m_adopted);
        m_adopted.reset();
        m_source = std::move(adopted.rest);
        m_sourceMore = adopted.more && m_source;
        useColumns(adopted.columns);
        return std::move(adopted.rows);
    }
    // Forward-only: rows are read once and in order, as the paging below needs.
    auto q = std::make_unique<QSqlQuery>(openDatabase(m_connection, label()));
    q->setForwardOnly(true);
    QVariantList values;
    const QString sql = positional(values);
    if (!runStatement(*q, sql, values)) {
        const QString dbText = errorText(q->lastError());
        throw DatabaseError(QStringLiteral("%1: erro no comando SQL: %2").arg(label(), dbText),
                            dbText);
    }
    // Column names and types come from the statement description when there is one, otherwise from
    // the driver's record with no number range.
    std::optional<QList<StatementColumn>> described = describeColumns(*q);
    if (!described) {
        const QSqlRecord rec = q->record();
        described.emplace();
        for (int i = 0; i < rec.count(); ++i)
            *described << StatementColumn{rec.fieldName(i), typeOf(rec.field(i).metaType()), {}};
    }
    useColumns(*described);
    m_cursor = std::move(q);

    // A write with RETURNING gives one row; the driver would hand it over again
    // on every fetch, so it is read once.
    if (!isSelect(sql))
        return readCursor(1, false);
    // Streaming reads one page and keeps the cursor open; otherwise every row is read now and the
    // cursor is closed.
    return streams() ? readCursor(pageSize(), true) : readCursor(-1, false);
}

// Later pages come from the adopted source while it reports more rows, and from the cursor
// otherwise.
QList<QVariantList> Query::loadMore(int count) {
    if (m_source) {
        QList<QVariantList> rows = m_source(count, &m_sourceMore);
        if (!m_sourceMore)
            m_source = nullptr;
        return rows;
    }
    return readCursor(count, true);
}

QList<QVariantList> Query::readCursor(int count, bool keepOpen) {
    QList<QVariantList> rows;
    // The row read ahead on the previous call opens this batch. With a count of 50 it takes one
    // slot, and 49 more rows are fetched.
    if (!m_next.isEmpty())
        rows.append(std::move(m_next));
    m_next.clear();
    if (!m_cursor)
        return rows;
    const int n = int(m_types.size());
    const auto readRow = [&] {
        QVariantList row;
        row.resize(n);
        for (int i = 0; i < n; ++i)
            row[i] = storedValue(m_cursor->value(i), m_types[i]);
        return row;
    };
    while ((count < 0 || rows.size() < count) && m_cursor->next())
        rows.append(readRow());
    // One row read ahead says whether the statement has more; without more
    // the statement ends here, and its transaction with it.
    bool more = false;
    // A full page is followed by one extra fetch. With a count of 50 and 50 rows read, a 51st row
    // goes to m_next and the cursor stays open.
    if (keepOpen && rows.size() == count && m_cursor->next()) {
        m_next = readRow();
        more = true;
    }
    // A driver error during the fetch releases everything before throwing, so no half-read cursor
    // remains.
    if (m_cursor->lastError().isValid()) {
        const QString dbText = errorText(m_cursor->lastError());
        releaseRows();
        throw DatabaseError(QStringLiteral("%1: erro ao ler as linhas: %2").arg(label(), dbText),
                            dbText);
    }
    if (!more)
        m_cursor.reset();
    return rows;
}

int Query::execute() {
    close();
    QVariantList values;
    const QString sql = positional(values);
    // A statement outside any unit of the caller is a unit of its own: it
    // waits for another workstation within the action's budget and runs again
    // past it, as every writer does.
    return runTransaction(m_connection, [&] {
        QSqlQuery q(openDatabase(m_connection, label()));
        if (!runStatement(q, sql, values)) {
            const QString dbText = errorText(q.lastError());
            throw DatabaseError(
                QStringLiteral("%1: comando recusado pelo banco de dados: %2").arg(label(), dbText),
                dbText);
        }
        // The driver's count of changed rows, returned through runTransaction to the caller.
        return q.numRowsAffected();
    });
}
