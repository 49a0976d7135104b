#pragma once

#include "platform/db/Dataset.h"

#include <QVariantMap>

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
class Query : public Dataset {
    Q_OBJECT
public:
    explicit Query(Connection& connection, QObject* parent = nullptr);
    ~Query() override;

    Connection& connection() const { return m_connection; }

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams() { m_params.clear(); }

    // Runs a statement that returns no rows (insert, update, delete, DDL);
    // returns the rows it touched (-1 when the database does not say).
    int execute();

protected:
    QList<QVariantList> loadRows() override;

private:
    // The SQL with ? in place of each :NAME, and the parameters' values in order.
    QString positional(QVariantList& values) const;

    Connection& m_connection;
    QString m_sql;
    QVariantMap m_params; // keyed by upper-case name
};
