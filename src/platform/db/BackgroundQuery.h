#pragma once

#include "platform/db/Connection.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <optional>

class Query;
class QThread;

// Runs the SELECTs of a Query on a thread of its own, on a connection of its
// own to the same database, and hands the rows to the Query: a statement that
// scans a large table (a search whose matches do not fill a page) never holds
// the window up. The Query gets the first page when it is read and the rest
// as it is used (a grid scrolling), from the statement kept open there.
//
// A statement started while another runs supersedes it: the engine is asked
// to stop the older one, and its rows or its error are dropped. wait() lets a
// window wait for the newest statement in a local event loop: keys and timers
// go on meanwhile, and a statement they start is the one then waited for.
class BackgroundQuery : public QObject {
    Q_OBJECT
public:
    // Runs statements for `target`, on a connection to its database.
    explicit BackgroundQuery(Query& target, QObject* parent = nullptr);
    ~BackgroundQuery() override;

    // Starts the statement, its :NAME parameters bound from `params`, and
    // returns at once; the target keeps its rows until the new ones come.
    void start(const QString& sql, const QVariantMap& params);
    // Drops the statement running, if any, stopping it on the engine.
    void cancel();
    bool isRunning() const { return m_running; }
    // Returns once no statement runs: the newest one's rows are in the
    // target, or failed() told its error, or it was cancelled.
    void wait();

signals:
    // The rows of the newest statement are in the target.
    void finished();
    // The newest statement failed; `error` as Query::open() would throw it.
    void failed(const DatabaseError& error);
    // No statement runs any more (after finished(), failed() or cancel()).
    void idle();

private:
    class Worker;
    struct Result;

    void deliver(Result result);
    QList<QVariantList> readMore(std::uint64_t generation, bool* more);

    // The target reads the rest of its rows through this object: it is closed
    // when this object goes first.
    QPointer<Query> m_target;
    bool m_fed = false;
    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
    // The newest statement started (the only one whose rows are taken), and
    // the one the worker is running (0: none), read across threads.
    std::atomic<std::uint64_t> m_latest{0};
    std::atomic<std::uint64_t> m_busy{0};
    std::atomic<Connection::EngineHandle> m_engine{0};
    bool m_running = false;
};
