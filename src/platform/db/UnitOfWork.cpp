#include "platform/db/UnitOfWork.h"

#include "platform/db/Query.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono;

namespace {

std::atomic<milliseconds::rep> g_limit{duration_cast<milliseconds>(seconds(10)).count()};

// The deadline of the action open on this thread; none outside one.
thread_local std::optional<steady_clock::time_point> t_deadline;

} // namespace

WaitBudget::WaitBudget() {
    if (t_deadline)
        return;
    t_deadline = steady_clock::now() + limit();
    m_opened = true;
}

WaitBudget::~WaitBudget() {
    if (m_opened)
        t_deadline.reset();
}

milliseconds WaitBudget::remaining() {
    if (!t_deadline)
        return limit();
    return std::max(duration_cast<milliseconds>(*t_deadline - steady_clock::now()),
                    milliseconds(0));
}

milliseconds WaitBudget::limit() {
    return milliseconds(g_limit.load());
}

ScopedWaitLimit::ScopedWaitLimit(milliseconds limit) : m_previous(WaitBudget::limit()) {
    g_limit = limit.count();
}

ScopedWaitLimit::~ScopedWaitLimit() {
    g_limit = m_previous.count();
}

namespace unit_of_work {

// Stops the statement running on the connection when the budget ends: the
// lock timeout bounds one wait, and an action may wait in several statements.
struct Attempts::Timer {
    Timer(Connection::EngineHandle handle, milliseconds left)
        : thread([this, handle, until = steady_clock::now() + left] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!wake.wait_until(lock, until, [this] { return stopping; })) {
                  fired = true;
                  Connection::cancelRunning(handle);
              }
          }) {}
    ~Timer() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::atomic<bool> fired{false};
    // Last: it starts in the constructor and uses the members above.
    std::thread thread;
};

Attempts::Attempts(Connection& connection) : m_connection(connection) {}

Attempts::~Attempts() {
    rollback();
}

void Attempts::begin() {
    const milliseconds left = WaitBudget::remaining();
    if (left.count() <= 0)
        throw DatabaseError::busy(busyDataText(), {});
    if (!m_connection.beginTransaction(int(duration_cast<seconds>(left).count())))
        throw DatabaseError(QStringLiteral("Início da gravação: %1").arg(m_connection.lastError()),
                            m_connection.lastError());
    m_open = true;
    m_timer = new Timer(m_connection.engineHandle(), left);
}

void Attempts::commit() {
    stopTimer();
    m_open = false;
    if (!m_connection.commit())
        throw DatabaseError(QStringLiteral("Gravação: %1").arg(m_connection.lastError()),
                            m_connection.lastError());
}

void Attempts::stopTimer() {
    delete m_timer;
    m_timer = nullptr;
}

void Attempts::rollback() {
    const bool cancelled = m_timer && m_timer->fired;
    stopTimer();
    if (!m_open)
        return;
    m_open = false;
    // A cancel that came between two statements fails the next call on the
    // attachment instead: the rollback then runs once more.
    if (!m_connection.rollback() && cancelled && m_connection.beginTransaction(0))
        m_connection.rollback();
}

void Attempts::failed(const DatabaseError& error) {
    const bool cancelled = m_timer && m_timer->fired;
    rollback();
    if (cancelled || (error.isConcurrencyConflict() && WaitBudget::spent()))
        throw DatabaseError::busy(busyDataText(), error.databaseText());
    if (!error.isConcurrencyConflict())
        throw;
    const int pause = std::min<int>(m_pause, int(WaitBudget::remaining().count() / 2));
    if (pause > 0)
        pauseAfterConflict(pause);
    m_pause = std::min(2 * m_pause, 200);
}

} // namespace unit_of_work

std::optional<QVariantMap> lockRow(Connection& connection, const QString& selectWithLock,
                                   const QVariantMap& params) {
    return runTransaction(connection, [&]() -> std::optional<QVariantMap> {
        Query q(connection);
        q.setSql(selectWithLock);
        q.setParams(params);
        for (;;) {
            try {
                q.open();
                break;
            } catch (const DatabaseError& error) {
                // In a snapshot the other's commit stays unseen: only a new start helps.
                if (!error.isConcurrencyConflict() || !connection.readCommitted() ||
                    WaitBudget::spent())
                    throw;
                // Under a second left the lock does not wait in the engine.
                if (WaitBudget::remaining() < seconds(1))
                    pauseAfterConflict(5);
            }
        }
        if (q.eof())
            return std::nullopt;
        QVariantMap row;
        for (int f = 0; f < q.fieldCount(); ++f)
            row.insert(q.field(f).name().toUpper(), q.field(f).value());
        return row;
    });
}
