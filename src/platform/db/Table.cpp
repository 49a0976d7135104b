/*
 * Reads one table's column list from the engine's system catalogue, maps the dataset's fields onto
 * those columns, and builds the SQL that reads and writes the rows. readSchema must run before any
 * SELECT: it fills m_schema, the field-to-column map m_fieldColumn and the key's field m_keyIndex,
 * which every other method reads; loadRows and prepareOpen run it on first use. Reads go through
 * selectRows, either whole (loadRows) or in pages ordered by the key or a single sort field
 * (loadPage, loadGroup, loadMatching), and a keyed table's blobs are fetched one at a time by
 * loadDeferred. Inserts, updates and deletes each go through execute, inside runTransaction.
 */
#include "platform/db/Table.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Filter.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Doubles each double quote and wraps the name in them, so A"B becomes "A""B"; callers upper-case
// the table name because a quoted name is matched exactly as written.
QString quoted(const QString& name) {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// Maps a catalogue column's type code, sub-type and scale to a field type; an integer type with a
// negative scale (a scaled NUMERIC, scale -2 for two decimals) becomes Float, and any code not
// listed becomes Unknown.
FieldType typeOf(int type, int subType, int scale) {
    switch (type) {
    case 7:  // SMALLINT
    case 8:  // INTEGER
    case 16: // BIGINT
        return scale < 0 ? FieldType::Float : FieldType::Integer;
    case 10: // FLOAT
    case 11: // D_FLOAT
    case 27: // DOUBLE PRECISION
        return FieldType::Float;
    case 12:
        return FieldType::Date;
    case 13:
        return FieldType::Time;
    case 35:
        return FieldType::DateTime;
    case 14: // CHAR
    case 37: // VARCHAR
        return FieldType::Text;
    case 261:
        return subType == 1 ? FieldType::Memo : FieldType::Blob;
    case 23: // BOOLEAN
        return FieldType::Integer;
    default:
        return FieldType::Unknown;
    }
}

} // namespace

Table::Table(Connection& connection, const QString& tableName, QObject* parent)
    : Dataset(parent), m_connection(connection), m_tableName(tableName) {}

Table::~Table() = default;

// The names chosen here decide which columns readSchema makes into fields; left empty, every
// column of the table becomes a field.
void Table::setColumns(const QStringList& columns) {
    m_columns = columns;
    for (const QString& c : columns)
        addDataField(c);
}

void Table::execute(const QString& sql, const QVariantList& params, const QString& what,
                    int* rowsAffected) const {
    // A register's save, outside any unit of the caller, is a unit of its own:
    // it waits for a sale writing the same row and is run again past it (it
    // writes only the columns changed, so the last writer wins per column).
    runTransaction(m_connection, [&] {
        // Throws DatabaseError when the connection is not open, which runTransaction sees like any
        // other failure of the statement.
        QSqlQuery q(openDatabase(m_connection, label()));
        q.setForwardOnly(true);
        if (!runStatement(q, sql, params)) {
            const QString dbText = errorText(q.lastError());
            throw DatabaseError(QStringLiteral("%1: %2 recusada pelo banco de dados: %3")
                                    .arg(label(), what, dbText),
                                dbText, QStringLiteral("tabela %1").arg(m_tableName));
        }
        // Filled only on success; writeRow reads a count of 0 as a row that no longer exists.
        if (rowsAffected)
            *rowsAffected = q.numRowsAffected();
    });
}

void Table::readSchema() {
    QSqlQuery q(openDatabase(m_connection, label()));
    q.setForwardOnly(true);
    // The upper-cased name matches the catalogue's stored name, and the columns come back in the
    // table's declared order.
    if (!runStatement(
            q,
            QStringLiteral(
                "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                "F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG "
                "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"),
            {m_tableName.toUpper()})) {
        const QString dbText = errorText(q.lastError());
        throw DatabaseError(QStringLiteral("%1: não foi possível ler a tabela %2: %3")
                                .arg(label(), m_tableName, dbText),
                            dbText);
    }
    m_schema.clear();
    while (q.next()) {
        Column c;
        c.name = q.value(0).toString();
        c.type = typeOf(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt());
        // Only text columns keep a length; every other type's size is 0.
        c.size = c.type == FieldType::Text ? q.value(4).toInt() : 0;
        // Required when either the column itself or its domain (RDB$FIELDS) carries the NOT NULL
        // flag.
        c.required = q.value(5).toInt() == 1 || q.value(6).toInt() == 1;
        m_schema << c;
    }
    // No catalogue rows means no table of that upper-cased name.
    if (m_schema.isEmpty())
        throw DatabaseError(QStringLiteral("%1: a tabela %2 não existe no banco %3")
                                .arg(label(), m_tableName, m_connection.database()));

    // The fields: the named columns, or every column of the table.
    QList<ColumnSpec> specs;
    m_fieldColumn.clear();
    const QStringList wanted = m_columns.isEmpty() ? [this] {
        QStringList all;
        for (const Column& c : std::as_const(m_schema))
            all << c.name;
        return all;
    }()
                                                   : m_columns;
    // A case-insensitive linear search; a wanted name with no column still becomes a field, with a
    // default spec and -1 in m_fieldColumn, so columnOf gives null for it: it is never selected,
    // and writing it throws.
    for (const QString& name : wanted) {
        int found = -1;
        for (int i = 0; i < m_schema.size(); ++i) {
            if (m_schema[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
        ColumnSpec s;
        s.name = name;
        if (found >= 0) {
            s.type = m_schema[found].type;
            s.size = m_schema[found].size;
            s.required = m_schema[found].required;
        }
        specs << s;
        m_fieldColumn << found;
    }
    setDataFields(specs);
    // The last field whose column matches m_keyName becomes the key; -1 when no field maps to it.
    m_keyIndex = -1;
    for (int i = 0; i < m_fieldColumn.size(); ++i) {
        if (m_fieldColumn[i] >= 0 &&
            m_schema[m_fieldColumn[i]].name.compare(m_keyName, Qt::CaseInsensitive) == 0)
            m_keyIndex = i;
    }
    m_schemaRead = true;
}

// Null for an index out of range or for a field whose name matched no column.
const Table::Column* Table::columnOf(int field) const {
    if (field < 0 || field >= m_fieldColumn.size() || m_fieldColumn[field] < 0)
        return nullptr;
    return &m_schema[m_fieldColumn[field]];
}

// Every row the filter admits, in no set order.
QList<QVariantList> Table::loadRows() {
    if (!m_schemaRead)
        readSchema();
    return selectRows({}, {}, {});
}

QList<QVariantList> Table::selectRows(const QString& condition, const QVariantList& params,
                                      const QString& order) const {
    const int fieldCount = dataFieldCount();

    // Which data field each selected column fills; blobs of a keyed table wait.
    QStringList select;
    QList<int> target;
    QList<int> deferredFields;
    QList<FieldType> targetTypes;
    for (int f = 0; f < fieldCount; ++f) {
        const Column* c = columnOf(f);
        if (!c)
            continue;
        const bool blob = c->type == FieldType::Memo || c->type == FieldType::Blob;
        if (blob && hasKey()) {
            deferredFields << f;
            continue;
        }
        select << quoted(c->name);
        target << f;
        targetTypes << c->type;
    }
    // With no column to select, SELECT 1 still yields one row per table row, each of them all
    // nulls.
    if (select.isEmpty())
        select << QStringLiteral("1");

    QString sql = QStringLiteral("SELECT ") + select.join(u", ") + QStringLiteral(" FROM ") +
                  quoted(m_tableName.toUpper());
    const SqlCondition where = whereClause();
    QStringList conditions;
    if (!where.sql.isEmpty())
        conditions << u'(' + where.sql + u')';
    if (!condition.isEmpty())
        conditions << condition;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!order.isEmpty())
        sql += u' ' + order;

    QList<QVariantList> rows;
    QSqlQuery q(openDatabase(m_connection, label()));
    q.setForwardOnly(true);
    // The filter's parameters come first because its clause precedes the caller's condition in the
    // WHERE.
    if (!runStatement(q, sql, where.params + params)) {
        const QString dbText = errorText(q.lastError());
        throw DatabaseError(
            QStringLiteral("%1: não foi possível ler %2: %3").arg(label(), m_tableName, dbText),
            dbText);
    }
    // Where each field's value comes from: a selected column, or none (a
    // deferred blob, a column the table lacks). Each row is built once, in
    // field order, without a copy of a blank row first.
    QList<int> source(fieldCount, -1);
    for (int i = 0; i < target.size(); ++i)
        source[target[i]] = i;
    const QVariant later = deferred();
    for (int f : std::as_const(deferredFields))
        source[f] = -2;
    while (q.next()) {
        QVariantList row(fieldCount);
        QVariant* value = row.data();
        for (int f = 0; f < fieldCount; ++f) {
            const int i = source[f];
            if (i >= 0)
                value[f] = storedValue(q.value(i), targetTypes[i]);
            else if (i == -2)
                value[f] = later;
        }
        rows.append(std::move(row));
    }
    // A fetch error ends the next() loop quietly, so it is checked only after the loop.
    if (q.lastError().isValid()) {
        const QString dbText = errorText(q.lastError());
        throw DatabaseError(
            QStringLiteral("%1: erro ao ler %2: %3").arg(label(), m_tableName, dbText), dbText);
    }
    return rows;
}

// ---------------------------------------------------------------- fetch on demand

int Table::pageField() const {
    if (!hasKey())
        return -1;
    const QStringList sort = sortFields().split(u';', Qt::SkipEmptyParts);
    if (sort.isEmpty())
        return m_keyIndex;
    if (sort.size() != 1)
        return -1;
    const int f = fieldIndex(sort.first().trimmed());
    const Column* c = columnOf(f);
    if (!c || c->type == FieldType::Memo || c->type == FieldType::Blob ||
        c->type == FieldType::Unknown)
        return -1;
    return f;
}

bool Table::canPage() const {
    return pageField() >= 0;
}

// Call only when canPage() is true; otherwise columnOf gives null.
QString Table::pageColumn() const {
    return quoted(columnOf(pageField())->name);
}

// With no boundary, the first page. Going forward past 120 with a count of 50 reads WHERE X > ?
// ORDER BY X ROWS 50; going back reads (X < ? OR X IS NULL) ORDER BY X DESC ROWS 50. A null
// boundary has only the non-null rows after it, and nothing before it.
QList<QVariantList> Table::loadPage(const std::optional<QVariant>& boundary, bool forward,
                                    int count) const {
    // Ascending order puts nulls first and descending last, in memory as on
    // the engine; the indexes on the code columns (both directions) serve
    // the order and the bound.
    const QString column = pageColumn();
    QString condition;
    QVariantList params;
    if (boundary) {
        if (values::isNull(*boundary)) {
            if (!forward)
                return {};
            condition = column + QStringLiteral(" IS NOT NULL");
        } else {
            condition = forward ? column + QStringLiteral(" > ?")
                                : QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(column);
            params << *boundary;
        }
    }
    return selectRows(condition, params,
                      QStringLiteral("ORDER BY %1%2 ROWS %3")
                          .arg(column, forward ? QString() : QStringLiteral(" DESC"))
                          .arg(count));
}

// Every row whose page column equals the value, which a non-unique sort field can hold several of.
QList<QVariantList> Table::loadGroup(const QVariant& value) const {
    // No ORDER BY on the key: the engine would walk the key's index over the
    // whole table to deliver a handful of rows in order; they are ordered in
    // memory instead.
    const QString column = pageColumn();
    if (values::isNull(value))
        return selectRows(column + QStringLiteral(" IS NULL"), {}, {});
    return selectRows(column + QStringLiteral(" = ?"), {value}, {});
}

// The first row, ordered by the page column and then the key, whose fields equal the keys in
// order; a null key matches with IS NULL. keys must be as long as fields.
std::optional<QVariantList> Table::loadMatching(const QList<int>& fields,
                                                const QVariantList& keys) const {
    QStringList conditions;
    QVariantList params;
    for (int i = 0; i < fields.size(); ++i) {
        const Column* c = columnOf(fields[i]);
        if (!c)
            return std::nullopt; // a column the table lacks holds only nulls
        if (values::isNull(keys[i])) {
            conditions << quoted(c->name) + QStringLiteral(" IS NULL");
        } else {
            conditions << quoted(c->name) + QStringLiteral(" = ?");
            params << keys[i];
        }
    }
    const QList<QVariantList> rows =
        selectRows(conditions.join(QStringLiteral(" AND ")), params,
                   QStringLiteral("ORDER BY %1, %2 ROWS 1")
                       .arg(pageColumn(), quoted(m_schema[m_fieldColumn[m_keyIndex]].name)));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// One deferred blob, read by the row's key. It uses the connection's database without openDatabase
// and returns an invalid QVariant on a failed prepare or exec, on no row, or when the key is null,
// so nothing here throws.
QVariant Table::loadDeferred(int row, int field) const {
    const Column* c = columnOf(field);
    if (!c || !hasKey())
        return {};
    const QVariant key = valueAt(row, m_keyIndex);
    if (values::isNull(key))
        return {};
    QSqlQuery query(m_connection.db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(quoted(c->name), quoted(m_tableName.toUpper()),
                           quoted(m_schema[m_fieldColumn[m_keyIndex]].name)));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return storedValue(query.value(0), c->type);
}

// An insert sends only fields that are non-null and not deferred, so the engine's defaults fill
// the rest. An update sends only the changed fields.
void Table::writeRow(const QVariantList& row, const QVariantList& original,
                     const QList<int>& changed, bool inserting) {
    QStringList names;
    QVariantList params;
    auto take = [&](int f) {
        const Column* c = columnOf(f);
        if (!c)
            throw DatabaseError(QStringLiteral("%1: a tabela %2 não tem a coluna %3")
                                    .arg(label(), m_tableName, field(f).name()));
        names << quoted(c->name);
        params << boundValue(row[f], c->type);
    };

    if (inserting) {
        for (int f = 0; f < dataFieldCount(); ++f) {
            if (!values::isNull(row[f]) && !isDeferred(row[f]))
                take(f);
        }
        QString sql;
        // No values at all: the row is made wholly from defaults.
        if (names.isEmpty()) {
            sql =
                QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_tableName.toUpper()));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_tableName.toUpper()), names.join(u", "), marks.join(u", "));
        }
        execute(sql, params, QStringLiteral("inclusão"));
        return;
    }

    for (int f : changed)
        take(f);
    // Nothing changed: no statement runs.
    if (names.isEmpty())
        return;
    QStringList sets;
    for (const QString& n : std::as_const(names))
        sets << n + QStringLiteral(" = ?");
    QString sql =
        QStringLiteral("UPDATE %1 SET %2").arg(quoted(m_tableName.toUpper()), sets.join(u", "));
    // Matched on the key as it was read, so a row whose key was edited is still found; a table
    // without a key updates with no WHERE at all.
    if (hasKey()) {
        const QVariant key = original.value(m_keyIndex);
        if (values::isNull(key))
            throw DatabaseError(QStringLiteral("%1: registro sem %2 não pode ser alterado")
                                    .arg(label(), m_keyName));
        sql +=
            QStringLiteral(" WHERE %1 = ?").arg(quoted(m_schema[m_fieldColumn[m_keyIndex]].name));
        params << key;
    }
    int affected = -1;
    execute(sql, params, QStringLiteral("alteração"), &affected);
    // Zero rows touched means another session deleted the row since it was read; -1 (count
    // unknown) passes.
    if (affected == 0)
        throw DatabaseError(
            QStringLiteral(
                "%1: o registro não existe mais na tabela %2 (excluído em outra estação?)")
                .arg(label(), m_tableName));
}

// Deletes by the row's key value, refusing tables without a key and rows whose key is null.
void Table::deleteRow(const QVariantList& row) {
    if (!hasKey())
        throw DatabaseError(
            QStringLiteral("%1: a tabela %2 tem um registro só e não permite exclusão")
                .arg(label(), m_tableName));
    const QVariant key = row.value(m_keyIndex);
    if (values::isNull(key))
        throw DatabaseError(
            QStringLiteral("%1: registro sem %2 não pode ser excluído").arg(label(), m_keyName));
    execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
            .arg(quoted(m_tableName.toUpper()), quoted(m_schema[m_fieldColumn[m_keyIndex]].name)),
        {key}, QStringLiteral("exclusão"));
}

// Reading the schema and building the WHERE here makes an unreadable filter fail when the table
// opens, not when rows are first read.
void Table::prepareOpen() {
    if (!m_schemaRead)
        readSchema();
    whereClause(); // a filter the language cannot read fails here
}

// Empty when there is no filter or it is blank. Names resolve to the fields' columns first, then
// to any column of the table.
SqlCondition Table::whereClause() const {
    if (!isFiltered() || filter().trimmed().isEmpty())
        return {};
    return filterToSql(filter(), [this](const QString& name) -> std::optional<FilterColumn> {
        const int f = fieldIndex(name);
        const Column* c = f >= 0 ? columnOf(f) : nullptr;
        if (c)
            return FilterColumn{c->name, c->type};
        // A column of the table that the component does not name is still a
        // column the database can filter on.
        for (const Column& s : std::as_const(m_schema)) {
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return FilterColumn{s.name, s.type};
        }
        return std::nullopt;
    });
}

// whereClause throws on a bad filter before the loaded rows are marked for reloading.
void Table::applyFilter() {
    // The database selects the rows: the filter becomes a WHERE clause, read at
    // the next use of the rows, and the cursor goes to the first row, as
    // switching a filter does.
    if (!isOpen())
        return;
    whereClause();
    markPending();
}

// An invalid QVariant for a table without a key.
QVariant Table::rowKey(const QVariantList& row) const {
    return hasKey() ? row.value(m_keyIndex) : QVariant();
}
