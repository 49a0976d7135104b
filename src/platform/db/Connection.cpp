#include "platform/db/Connection.h"

#include "platform/db/EngineError.h"
#include "platform/db/Statement.h"

#include <QSqlError>

#include <ibase.h>

const char* const Connection::driverName = "QIBASE";
const char* const Connection::userName = "SYSDBA";
const char* const Connection::password = "quillcorn";

Connection::Connection(QString name) : m_name(std::move(name)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(driverName), m_name);
    db.setUserName(QString::fromLatin1(userName));
    db.setPassword(QString::fromLatin1(password));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

Connection::~Connection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            if (m_inTransaction)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const {
    return QSqlDatabase::database(m_name, false);
}

void Connection::setDatabase(const QString& path) {
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    d.setDatabaseName(path);
}

QString Connection::database() const {
    return db().databaseName();
}

bool Connection::connect() {
    QSqlDatabase d = db();
    if (d.isOpen())
        return true;
    m_inTransaction = false;
    if (!d.open()) {
        m_lastError =
            operatorText(errorText(d.lastError()), d.databaseName(), d.lastError().text());
        return false;
    }
    m_lastError.clear();
    return true;
}

void Connection::disconnect() {
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    m_inTransaction = false;
}

bool Connection::isConnected() const {
    return db().isOpen();
}

bool Connection::beginTransaction() {
    if (m_inTransaction)
        return false;
    QSqlDatabase d = db();
    if (!d.transaction()) {
        m_lastError = d.lastError().text();
        return false;
    }
    m_inTransaction = true;
    return true;
}

bool Connection::commit() {
    if (!m_inTransaction)
        return false;
    QSqlDatabase d = db();
    const bool ok = d.commit();
    if (!ok) {
        m_lastError = d.lastError().text();
        d.rollback();
    }
    m_inTransaction = false;
    return ok;
}

bool Connection::rollback() {
    if (!m_inTransaction)
        return false;
    QSqlDatabase d = db();
    const bool ok = d.rollback();
    if (!ok)
        m_lastError = d.lastError().text();
    m_inTransaction = false;
    return ok;
}

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    m_active = m_connection.beginTransaction();
}

Transaction::~Transaction() {
    if (m_active)
        m_connection.rollback();
}

bool Transaction::commit() {
    if (!m_active)
        return false;
    m_active = false;
    return m_connection.commit();
}

void Transaction::rollback() {
    if (!m_active)
        return;
    m_active = false;
    m_connection.rollback();
}

namespace {
std::function<void()> g_onSignalShutdown;

int engineShutdown(const int reason, const int, void*) {
    if (reason == fb_shutrsn_signal && g_onSignalShutdown)
        g_onSignalShutdown();
    return 0;
}
} // namespace

void onEngineSignalShutdown(std::function<void()> handler) {
    g_onSignalShutdown = std::move(handler);
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, engineShutdown, fb_shut_preproviders, nullptr);
}
