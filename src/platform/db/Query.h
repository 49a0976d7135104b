#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/Statement.h"

#include <QVariantMap>

#include <memory>

class QSqlQuery;
class Connection;

// An SQL statement on one connection: a cursor over the rows of a SELECT, or a
// statement run by execute().
//
//   Query q(logon);
//   q.setSql("SELECT * FROM CLIENTES WHERE (UPPER(NOME) LIKE :NOME)");
//   q.setParam("NOME", "%" + texto + "%");
//   q.open();
//
// Parameters are written :NAME in the SQL and always bound, never pasted in.
// Changing the SQL closes the query; parameter values stay until changed.
// The rows are read-only (setReadOnly(false) allows edits that stay in memory).
// open() and execute() throw DatabaseError with the database's message.
// With a page size (setPageSize) and no sort fields, a SELECT hands over its
// rows a page at a time as they are used (a grid scrolling, next() past the
// last row read), its statement staying open until close().
class Query : public Dataset {
    Q_OBJECT
public:
    explicit Query(Connection& connection, QObject* parent = nullptr);
    ~Query() override;

    Connection& connection() const { return m_connection; }

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value);
    // Every value of the map, by name.
    void setParams(const QVariantMap& params);
    QVariant param(const QString& name) const;
    void clearParams() { m_params.clear(); }

    const QVariantMap& params() const { return m_params; }

    // Opens on the rows of this SQL run elsewhere (on a thread of its own, see
    // BackgroundQuery): its columns and first rows; `more` says whether rows
    // are left, and `rest(count, &more)` hands over the next ones as they are
    // needed (a grid scrolling), as the query's own statement would.
    using RowSource = std::function<QList<QVariantList>(int count, bool* more)>;
    void openOn(const QString& sql, const QVariantMap& params,
                const QList<StatementColumn>& columns, QList<QVariantList> rows, bool more,
                RowSource rest);

    // Runs a statement that returns no rows (insert, update, delete, DDL);
    // returns the rows it touched (-1 when the database does not say).
    // Outside a transaction of the caller it is a unit of work of its own
    // (runTransaction, UnitOfWork.h).
    int execute();
    // One statement run on the connection with its parameters bound; the rows
    // it touched (-1 when the database does not say).
    static int run(Connection& connection, const QString& sql, const QVariantMap& params = {});

protected:
    QList<QVariantList> loadRows() override;
    bool streamsRows() const override;
    QList<QVariantList> loadMore(int count) override;
    bool hasMoreToLoad() const override { return m_cursor != nullptr || m_sourceMore; }
    void releaseRows() override;

private:
    // The SQL with ? in place of each :NAME, and the parameters' values in order.
    QString positional(QVariantList& values) const;

    static bool isSelect(const QString& sql);
    // The data fields and their types, from the statement's columns.
    void useColumns(const QList<StatementColumn>& described);
    // Up to `count` rows (all: -1) of the open statement; keepOpen keeps it
    // for more when it has any.
    QList<QVariantList> readCursor(int count, bool keepOpen);

    Connection& m_connection;
    // The statement whose rows are still coming (fetch on demand), its
    // columns' types and the row read ahead of the rows handed over.
    std::unique_ptr<QSqlQuery> m_cursor;
    QList<FieldType> m_types;
    QVariantList m_next;
    QString m_sql;
    QVariantMap m_params; // keyed by upper-case name
    // Rows read elsewhere (openOn): the first ones, taken by the next
    // loadRows(), and where the rest come from.
    struct Adopted {
        QList<StatementColumn> columns;
        QList<QVariantList> rows;
        bool more = false;
        RowSource rest;
    };
    std::optional<Adopted> m_adopted;
    RowSource m_source;
    bool m_sourceMore = false;
};
