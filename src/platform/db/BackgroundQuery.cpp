/*
 * Runs a statement on a worker thread with its own connection, hands the first page of rows to a
 * target Query on the owner's thread, and fetches later pages on demand. Each start() takes a new
 * generation from m_latest. The worker skips a queued request that is no longer the latest, and
 * deliver drops older results, so only the newest statement reaches the target. m_busy holds the
 * generation being opened, so start and cancel can stop it through the engine handle; idle marks
 * the end of running, which wait() waits for.
 */
#include "platform/db/BackgroundQuery.h"

#include "platform/db/Query.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace {

// A stop asked for a statement that had ended before the engine saw it falls
// on the next call of the attachment.
bool wasCancelled(const DatabaseError& error) {
    return error.databaseText().contains(QLatin1String("cancelled"), Qt::CaseInsensitive);
}

// Copies the loaded rows from index first onward. Given the count loaded before a fetchMore, it
// returns only the new page.
QList<QVariantList> rowsFrom(const Query& query, int first) {
    QList<QVariantList> rows;
    for (int r = first; r < query.loadedRowCount(); ++r) {
        QVariantList row;
        row.reserve(query.fieldCount());
        for (int f = 0; f < query.fieldCount(); ++f)
            row << query.valueAt(r, f);
        rows << std::move(row);
    }
    return rows;
}

} // namespace

// What the worker posts back: the statement and parameters it ran, which the target is opened on,
// plus the columns, first rows and whether more remain, or the error.
struct BackgroundQuery::Result {
    std::uint64_t generation = 0;
    QString sql;
    QVariantMap params;
    QList<StatementColumn> columns;
    QList<QVariantList> rows;
    bool more = false;
    std::optional<DatabaseError> error;
};

// What lives in the thread: the connection (a Qt connection belongs to the
// thread that opened it) and the statement whose rows are still coming.
class BackgroundQuery::Worker : public QObject {
public:
    // The atomics are the owner's, shared by reference across the two threads.
    Worker(QString database, std::atomic<std::uint64_t>& latest, std::atomic<std::uint64_t>& busy,
           std::atomic<Connection::EngineHandle>& engine)
        : m_database(std::move(database)), m_latest(latest), m_busy(busy), m_engine(engine) {}

    Result run(std::uint64_t generation, const QString& sql, const QVariantMap& params,
               const QString& label, int pageSize) {
        Result result;
        result.generation = generation;
        result.sql = sql;
        result.params = params;
        m_query.reset();
        m_generation = generation;
        // At most two tries. A cancellation error on the first try, while this generation is still
        // the newest, is taken as a stop meant for an earlier statement, and the statement runs
        // once more. Any other error, or a second failure, is returned.
        for (int attempt = 0;; ++attempt) {
            // Set before each try and cleared as soon as open() returns or throws, so a stop
            // reaches the engine only while this statement is opening.
            m_busy = generation;
            try {
                connection();
                m_query = std::make_unique<Query>(*m_connection);
                m_query->setObjectName(label);
                m_query->setPageSize(pageSize);
                m_query->setSql(sql);
                m_query->setParams(params);
                m_query->open();
                m_busy = 0;
                for (int f = 0; f < m_query->fieldCount(); ++f)
                    result.columns
                        << StatementColumn{m_query->field(f).name(), m_query->field(f).type(),
                                           m_query->field(f).range()};
                result.rows = rowsFrom(*m_query, 0);
                result.more = m_query->hasRowsAfter();
                return result;
            } catch (const DatabaseError& error) {
                m_busy = 0;
                m_query.reset();
                if (attempt == 0 && wasCancelled(error) && m_latest == generation)
                    continue;
                result.error = error;
                return result;
            }
        }
    }

    // Returns only the next page's rows. The list is empty, with more false, when no statement is
    // kept or it belongs to another generation. A fetch error drops the statement and is handed
    // back through failure, not thrown across the threads.
    QList<QVariantList> more(std::uint64_t generation, bool* more,
                             std::optional<DatabaseError>* failure) {
        *more = false;
        if (!m_query || m_generation != generation)
            return {};
        try {
            const int first = m_query->loadedRowCount();
            m_query->fetchMore();
            *more = m_query->hasRowsAfter();
            return rowsFrom(*m_query, first);
        } catch (const DatabaseError& error) {
            m_query.reset();
            *failure = error;
            return {};
        }
    }

    void release() {
        m_query.reset();
        m_connection.reset();
    }

private:
    // Reuses the connection while it is connected; otherwise opens one under a name numbered by a
    // process-wide counter, so each name differs. The engine handle is published for cancelRunning
    // on the owner's thread.
    void connection() {
        if (m_connection && m_connection->isConnected())
            return;
        static std::atomic<int> numbering{0};
        m_connection =
            std::make_unique<Connection>(QStringLiteral("segundoPlano%1").arg(++numbering));
        m_connection->setDatabase(m_database);
        m_connection->connect(); // a failure is told by the query's open()
        m_engine = m_connection->engineHandle();
    }

    QString m_database;
    std::atomic<std::uint64_t>& m_latest;
    std::atomic<std::uint64_t>& m_busy;
    std::atomic<Connection::EngineHandle>& m_engine;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Query> m_query;
    std::uint64_t m_generation = 0;
};

BackgroundQuery::BackgroundQuery(Query& target, QObject* parent)
    : QObject(parent), m_target(&target) {
    m_thread = new QThread(this);
    // The worker gets the target connection's database name and opens its own connection; once
    // moved to the thread, queued calls run there.
    m_worker = new Worker(target.connection().database(), m_latest, m_busy, m_engine);
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

// Order: stop any statement, close the target if this object fed it, then release the query and
// connection on the worker thread (blocking, since they belong to it), and only then stop the
// thread and delete the worker.
BackgroundQuery::~BackgroundQuery() {
    cancel();
    if (m_target && m_fed)
        m_target->close();
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker] { w->release(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

void BackgroundQuery::start(const QString& sql, const QVariantMap& params) {
    // Raising m_latest first makes every older queued request and result stale; a statement still
    // opening is stopped through the engine.
    const std::uint64_t generation = ++m_latest;
    if (m_busy != 0)
        Connection::cancelRunning(m_engine);
    m_running = true;
    const QString label = m_target ? m_target->objectName() : QString();
    const int pageSize = m_target ? m_target->pageSize() : 0;
    // Runs on the worker thread. The result comes back to this object's thread as a queued deliver
    // call.
    QMetaObject::invokeMethod(
        m_worker,
        [this, generation, sql, params, label, pageSize] {
            // A newer statement waits behind this one: this one is not run.
            if (m_latest != generation)
                return;
            Result result = m_worker->run(generation, sql, params, label, pageSize);
            QMetaObject::invokeMethod(
                this, [this, result = std::move(result)]() mutable { deliver(std::move(result)); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void BackgroundQuery::cancel() {
    ++m_latest;
    if (m_busy != 0)
        Connection::cancelRunning(m_engine);
    if (m_running) {
        m_running = false;
        emit idle();
    }
}

// Returns at once when nothing runs; otherwise a local event loop, which also runs the queued
// deliver, turns until idle.
void BackgroundQuery::wait() {
    if (!m_running)
        return;
    QEventLoop loop;
    connect(this, &BackgroundQuery::idle, &loop, &QEventLoop::quit);
    loop.exec();
}

void BackgroundQuery::deliver(Result result) {
    const std::uint64_t generation = result.generation;
    if (generation != m_latest)
        return; // superseded or cancelled
    m_running = false;
    if (result.error) {
        emit failed(*result.error);
    } else if (m_target) {
        m_fed = true;
        // The target is opened on the delivered rows with a callback that fetches further pages
        // through readMore, tagged with this generation.
        m_target->openOn(
            result.sql, result.params, result.columns, std::move(result.rows), result.more,
            [this, generation](int, bool* more) { return readMore(generation, more); });
        emit finished();
    }
    emit idle();
}

QList<QVariantList> BackgroundQuery::readMore(std::uint64_t generation, bool* more) {
    *more = false;
    // A newer statement is running or about to: the list ends here.
    if (generation != m_latest)
        return {};
    QList<QVariantList> rows;
    std::optional<DatabaseError> failure;
    // Blocks until the worker has fetched, then rethrows any fetch error on this thread, where the
    // caller can catch it.
    QMetaObject::invokeMethod(
        m_worker, [&] { rows = m_worker->more(generation, more, &failure); },
        Qt::BlockingQueuedConnection);
    if (failure)
        throw *failure;
    return rows;
}
