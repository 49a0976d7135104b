#pragma once

#include "platform/db/DatabaseError.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// One named connection to a Firebird database through Qt's QIBASE driver.
// Every connection of the program has the same settings but the database path:
// user SYSDBA, the program's fixed password, UTF-8 text. Each statement commits
// by itself unless a caller opens a transaction (see Transaction below).
//
// The database path is either a local file (opened by the embedded engine) or
// "address:path" on a Firebird server.
class Connection {
public:
    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return m_name; }

    void setDatabase(const QString& path);
    QString database() const;

    // Opens the connection; false on failure, lastError() tells why (in
    // Portuguese for the errors EngineError.h explains).
    bool connect();
    void disconnect();
    bool isConnected() const;
    QString lastError() const { return m_lastError; }
    // The engine's own text of the last failure to open, alone (empty when
    // the connection opened, or was never tried).
    QString lastEngineError() const { return m_lastEngineError; }

    // The Qt handle, for queries that run on this connection. A connection that
    // is closed (its database was unreachable at start-up) is tried again here,
    // once per use, so a database that comes back is used without a restart;
    // while it stays unreachable, lastError() tells why (in Portuguese, as
    // connect() does).
    QSqlDatabase db() const;

    // Explicit transactions, for the operations whose statements must commit
    // together. While one is open every statement on this connection belongs to it.
    // They are read committed: a statement sees what other workstations
    // committed up to its start, and one that meets a row another open
    // transaction changed waits for it, up to `lockTimeoutSeconds` (0: the
    // statement is refused at once). Writers go through runTransaction
    // (UnitOfWork.h), which gives it what is left of the action's wait budget.
    static constexpr int defaultLockTimeoutSeconds = 10;
    bool beginTransaction(int lockTimeoutSeconds = defaultLockTimeoutSeconds);
    bool commit();
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }
    // The open transaction is read committed (false where the driver's own
    // transaction had to serve, in the engine's default snapshot mode).
    bool readCommitted() const { return m_inTransaction && m_readCommitted; }

    // The engine's handle of the attachment (0 while closed), read in the
    // connection's own thread, for cancelRunning() from another one.
    using EngineHandle = unsigned int;
    EngineHandle engineHandle() const;
    // Asks the engine to stop the statement running on the attachment
    // `handle`; callable from any thread. The statement fails with the
    // engine's "operation was cancelled"; with none running, the engine may fail
    // the next one so instead.
    static void cancelRunning(EngineHandle handle);

    static const char* const driverName;
    static const char* const userName;
    static const char* const password;

private:
    // The handle as it is, open or not.
    QSqlDatabase handle() const;
    // Opens the handle, keeping why it failed.
    bool open(QSqlDatabase& d) const;

    QString m_name;
    mutable QString m_lastError;
    mutable QString m_lastEngineError;
    bool m_inTransaction = false;
    bool m_readCommitted = false;
};

// The Firebird client answers SIGTERM and SIGINT itself: it detaches every
// database and lets the process run on without them. The handler given here is
// called then (from the client's own thread), so that the program ends instead.
void onEngineSignalShutdown(std::function<void()> handler);

// Waits a random time between `milliseconds` and twice as long: after a
// conflict, out of step with the writer that won, so as not to meet it again.
void pauseAfterConflict(int milliseconds);

// Scope guard over Connection's transaction: rolled back unless commit() was
// called and succeeded, so an early return or an exception leaves nothing half
// written.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    QString lastError() const { return m_connection.lastError(); }

private:
    Connection& m_connection;
    bool m_active = false;
};
