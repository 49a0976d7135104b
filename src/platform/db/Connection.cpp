#include "platform/db/Connection.h"

#include "platform/db/EngineError.h"
#include "platform/db/Statement.h"

#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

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

QSqlDatabase Connection::handle() const {
    return QSqlDatabase::database(m_name, false);
}

QSqlDatabase Connection::db() const {
    QSqlDatabase d = handle();
    if (!d.isOpen() && !d.databaseName().isEmpty())
        open(d);
    return d;
}

bool Connection::open(QSqlDatabase& d) const {
    if (d.open()) {
        m_lastError.clear();
        m_lastEngineError.clear();
        return true;
    }
    m_lastEngineError = errorText(d.lastError());
    m_lastError = operatorText(m_lastEngineError, d.databaseName(), d.lastError().text());
    return false;
}

void Connection::setDatabase(const QString& path) {
    QSqlDatabase d = handle();
    if (d.isOpen())
        d.close();
    d.setDatabaseName(path);
}

QString Connection::database() const {
    return handle().databaseName();
}

bool Connection::connect() {
    QSqlDatabase d = handle();
    if (d.isOpen())
        return true;
    m_inTransaction = false;
    return open(d);
}

void Connection::disconnect() {
    QSqlDatabase d = handle();
    if (d.isOpen())
        d.close();
    m_inTransaction = false;
}

bool Connection::isConnected() const {
    return handle().isOpen();
}

namespace {

struct ObjectAccess : QObject {
    using QObject::d_ptr;
};

// The driver's attachment handle; 0 when it has none.
FB_API_HANDLE attachmentHandle(const QSqlDriver& driver) {
    const QVariant handle = driver.handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<isc_db_handle>())
        return 0;
    return *static_cast<const FB_API_HANDLE*>(handle.constData());
}

} // namespace

static_assert(sizeof(Connection::EngineHandle) == sizeof(FB_API_HANDLE));

Connection::EngineHandle Connection::engineHandle() const {
    const QSqlDatabase d = handle();
    return d.isOpen() && d.driver() ? attachmentHandle(*d.driver()) : 0;
}

void Connection::cancelRunning(EngineHandle handle) {
    if (!handle)
        return;
    ISC_STATUS_ARRAY status;
    FB_API_HANDLE attachment = handle;
    fb_cancel_operation(status, &attachment, fb_cancel_raise);
}

namespace {

// Qt's Firebird driver starts its transactions in the engine's default mode
// (snapshot): a row that another workstation committed after the transaction
// began can no longer be updated ("update conflicts with concurrent update").
// The driver runs every statement in the transaction it keeps beside its
// attachment handle, and offers no way to choose the mode. The slot is found
// once: the word after the attachment handle in the driver's private data that
// holds the driver's own transaction while one is open and nothing after.
// nullptr when no such slot is found (another driver build): the driver's own
// transactions are used then.
FB_API_HANDLE* transactionSlot(QSqlDriver& driver) {
    static std::mutex once;
    static std::optional<std::ptrdiff_t> offset;
    static bool calibrated = false;
    const std::lock_guard<std::mutex> guard(once);
    auto* data = reinterpret_cast<unsigned char*>((driver.*(&ObjectAccess::d_ptr)).data());
    const FB_API_HANDLE attachment = attachmentHandle(driver);
    if (!data || !attachment)
        return nullptr;
    if (!calibrated) {
        // Qt 6 keeps the two handles 144 bytes in, followed by the driver's
        // status vector (160 bytes): the search stays inside the private data.
        constexpr std::ptrdiff_t kSearched = 256;
        constexpr std::ptrdiff_t kStep = alignof(FB_API_HANDLE);
        auto word = [&](std::ptrdiff_t at) {
            FB_API_HANDLE w;
            std::memcpy(&w, data + at, sizeof w);
            return w;
        };
        QList<std::ptrdiff_t> candidates;
        for (std::ptrdiff_t at = sizeof(QObjectData);
             at + 2 * std::ptrdiff_t(sizeof(FB_API_HANDLE)) <= kSearched; at += kStep)
            if (word(at) == attachment && word(at + sizeof(FB_API_HANDLE)) == 0)
                candidates << at + std::ptrdiff_t(sizeof(FB_API_HANDLE));
        if (candidates.isEmpty() || !driver.beginTransaction())
            return nullptr;
        QList<std::ptrdiff_t> open;
        for (std::ptrdiff_t at : std::as_const(candidates))
            if (word(at) != 0)
                open << at;
        driver.rollbackTransaction();
        QList<std::ptrdiff_t> found;
        for (std::ptrdiff_t at : std::as_const(open))
            if (word(at) == 0)
                found << at;
        calibrated = true;
        if (found.size() == 1)
            offset = found.first();
    }
    return offset ? reinterpret_cast<FB_API_HANDLE*>(data + *offset) : nullptr;
}

// Read committed, waiting for a concurrent writer (up to the lock timeout) and
// then writing over what it committed: two closings that raise the same
// control number or move the same stock queue instead of refusing each other.
enum class Started { Yes, No, NotAvailable };

Started startReadCommitted(QSqlDatabase& d, ISC_LONG lockTimeoutSeconds, QString& error) {
    QSqlDriver* driver = d.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !d.isOpen())
        return Started::NotAvailable;
    FB_API_HANDLE* slot = transactionSlot(*driver);
    if (!slot || *slot != 0)
        return Started::NotAvailable;
    FB_API_HANDLE attachment = attachmentHandle(*driver);
    // The engine takes no lock timeout of zero: not waiting at all is a mode of its own.
    const char waiting[] = {isc_tpb_version3,
                            isc_tpb_write,
                            isc_tpb_read_committed,
                            isc_tpb_rec_version,
                            isc_tpb_wait,
                            isc_tpb_lock_timeout,
                            sizeof(ISC_LONG),
                            char(lockTimeoutSeconds & 0xFF),
                            char((lockTimeoutSeconds >> 8) & 0xFF),
                            char((lockTimeoutSeconds >> 16) & 0xFF),
                            char((lockTimeoutSeconds >> 24) & 0xFF)};
    const char refusing[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                             isc_tpb_rec_version, isc_tpb_nowait};
    const bool waits = lockTimeoutSeconds > 0;
    ISC_STATUS_ARRAY status;
    if (isc_start_transaction(status, slot, 1, &attachment,
                              short(waits ? sizeof waiting : sizeof refusing),
                              waits ? waiting : refusing) != 0) {
        *slot = 0;
        char buffer[512];
        const ISC_STATUS* s = status;
        while (fb_interpret(buffer, sizeof buffer, &s)) {
            if (!error.isEmpty())
                error += QStringLiteral(" - ");
            error += QString::fromUtf8(buffer);
        }
        return Started::No;
    }
    return Started::Yes;
}

} // namespace

bool Connection::beginTransaction(int lockTimeoutSeconds) {
    if (m_inTransaction)
        return false;
    QSqlDatabase d = db();
    QString error;
    m_readCommitted = false;
    switch (startReadCommitted(d, std::max(lockTimeoutSeconds, 0), error)) {
    case Started::Yes:
        m_readCommitted = true;
        break;
    case Started::No:
        m_lastError = error;
        return false;
    case Started::NotAvailable:
        if (!d.transaction()) {
            m_lastError = d.lastError().text();
            return false;
        }
        break;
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

void pauseAfterConflict(int milliseconds) {
    QThread::msleep(QRandomGenerator::global()->bounded(milliseconds, 2 * milliseconds));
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
