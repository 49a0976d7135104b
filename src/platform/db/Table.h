#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/Filter.h"

#include <QStringList>

class Connection;

// One database table through a cursor held in memory (the shared table
// components of the program).
//
//   Table clientes(logon, "CLIENTES");
//   clientes.open();                          // every row, in one fetch
//   clientes.setFilter("CODIGO = '12'");      // becomes  WHERE "CODIGO" = ?  [12]
//   clientes.setFiltered(true);               // re-selects on the database
//   clientes.edit(); clientes.fieldByName("NOME").setString("ANA"); clientes.post();
//
// Columns: setColumns() names the columns the component reads and writes (its
// persistent fields); without it every column of the table is a field. Types,
// text widths and NOT NULL come from the database's own description of the
// table, read once per component. A named column the table lacks reads as null
// and refuses a value at post.
//
// Writes: post() sends one statement at once, which commits by itself unless
// the connection has a transaction open (Connection::beginTransaction or the
// Transaction guard), in which case it belongs to it. An insert names only the
// columns that hold a value; an update sets only the columns changed since
// edit(), keyed on the key column ("ID"); delete removes by the key. A table
// without the key column holds a single row (EMPRESA): its update carries no
// WHERE and delete is refused. An update that finds no row (deleted at another
// workstation) fails instead of passing for done.
//
// Rows are read at their first use after open() or a change of filter, so
// "open, switch the filter off, set its text, switch it on" runs one select.
// A database error of that select is thrown by the call that needed the rows;
// the table then stays open and empty. Blobs of a keyed table are read when
// first asked for, one row at a time, so opening a table with notes or pictures
// does not fetch them all.
//
// Fetch on demand (Dataset::setPageSize): in the order of its one sort field
// (or of its key), the rows of equal value in key order, a page at a time.
// An insert into rows not read yet reads nothing: the new row is written by
// itself and the others are read when a use needs them.
//
// After a rolled-back transaction the rows in memory may show writes the
// database no longer has: refresh() the tables written in it.
class Table : public Dataset {
    Q_OBJECT
public:
    Table(Connection& connection, const QString& tableName, QObject* parent = nullptr);
    ~Table() override;

    Connection& connection() const { return m_connection; }
    const QString& tableName() const { return m_tableName; }

    void setColumns(const QStringList& columns);
    const QStringList& columns() const { return m_columns; }
    void setKeyField(const QString& name) { m_keyName = name; }
    const QString& keyField() const { return m_keyName; }
    // Whether the table has its key column (known once opened).
    bool hasKey() const { return m_keyIndex >= 0; }

protected:
    bool defersLoading() const override { return true; }
    void prepareOpen() override;
    QList<QVariantList> loadRows() override;
    void writeRow(const QVariantList& row, const QVariantList& original, const QList<int>& changed,
                  bool inserting) override;
    void deleteRow(const QVariantList& row) override;
    void applyFilter() override;
    QVariant rowKey(const QVariantList& row) const override;
    QVariant loadDeferred(int row, int field) const override;
    bool canPage() const override;
    int pageField() const override;
    int keyFieldIndex() const override { return m_keyIndex; }
    QList<QVariantList> loadPage(const std::optional<QVariant>& boundary, bool forward,
                                 int count) const override;
    QList<QVariantList> loadGroup(const QVariant& value) const override;
    std::optional<QVariantList> loadMatching(const QList<int>& fields,
                                             const QVariantList& values) const override;
    bool insertsWithoutReading() const override { return hasKey(); }

private:
    struct Column {
        QString name; // as the database spells it
        FieldType type = FieldType::Unknown;
        int size = 0;
        bool required = false;
        NumberRange range;
    };

    void readSchema();
    // The rows of the table (its filter and `condition` met) in `order`.
    QList<QVariantList> selectRows(const QString& condition, const QVariantList& params,
                                   const QString& order) const;
    QString pageColumn() const;
    SqlCondition whereClause() const;
    const Column* columnOf(int field) const;
    void execute(const QString& sql, const QVariantList& params, const QString& what,
                 int* rowsAffected = nullptr) const;

    Connection& m_connection;
    QString m_tableName;
    QStringList m_columns;
    QString m_keyName = QStringLiteral("ID");
    bool m_schemaRead = false;
    QList<Column> m_schema;   // every column of the table
    QList<int> m_fieldColumn; // data field -> index in m_schema, -1 when the table lacks it
    int m_keyIndex = -1;      // data field of the key
};
