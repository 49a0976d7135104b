#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <QString>
#include <QVariantMap>

#include <chrono>
#include <optional>
#include <type_traits>

// The one way the program writes while other workstations write the same rows.
//
//   runTransaction(logon, [&] {
//       const auto caixa = lockRow(logon, "SELECT ... FROM CONTCAI WHERE ... WITH LOCK", {...});
//       ...statements...
//   });
//
// A unit of work runs in a read-committed transaction. A statement that meets a
// row another workstation holds waits for it; when the other one commits, or
// holds too long, the engine refuses the statement (Firebird 3 tells the two
// apart by no text: both are "update conflicts"), and the whole unit runs
// again from a fresh start, which reads what the other one committed. The
// whole wait of one user action is bounded by time (WaitBudget): each start
// gives the transaction the whole seconds left as its lock timeout, a timer
// stops a statement still running when the budget ends (one action can wait in
// several statements), and nothing runs again once the budget is spent. Then
// the operator reads one Portuguese sentence (busyDataText(), EngineError.h).

// The wait budget of one user action, kept per thread: how long its units of
// work may wait for rows other workstations hold and run again, in all.
// runTransaction opens one for itself when none is open; a window that writes
// in several units for one key press opens one around them, so they share it.
class WaitBudget {
public:
    // Opens the budget of an action (the whole limit from now), or joins the
    // one already open on this thread.
    WaitBudget();
    ~WaitBudget();
    WaitBudget(const WaitBudget&) = delete;
    WaitBudget& operator=(const WaitBudget&) = delete;

    // What is left of the budget open on this thread (the whole limit when
    // none is open); never below zero.
    static std::chrono::milliseconds remaining();
    static bool spent() { return remaining().count() <= 0; }

    // The whole wait of one action: about ten seconds.
    static std::chrono::milliseconds limit();

private:
    bool m_opened = false;
};

// Sets the whole wait of one action while it lives (tests use a short one).
class ScopedWaitLimit {
public:
    explicit ScopedWaitLimit(std::chrono::milliseconds limit);
    ~ScopedWaitLimit();
    ScopedWaitLimit(const ScopedWaitLimit&) = delete;
    ScopedWaitLimit& operator=(const ScopedWaitLimit&) = delete;

private:
    std::chrono::milliseconds m_previous;
};

namespace unit_of_work {

// The tries of one unit of work on a connection, inside one WaitBudget.
class Attempts {
public:
    explicit Attempts(Connection& connection);
    ~Attempts();
    Attempts(const Attempts&) = delete;
    Attempts& operator=(const Attempts&) = delete;

    // Starts a try: the transaction with the budget's lock timeout, and the
    // timer that stops a statement at the end of the budget. Throws the busy
    // error once the budget is spent, and a transaction that cannot start.
    void begin();
    void commit();
    // After `error` ended a try: rolls it back, then returns when the unit is
    // to run again (after a short pause) or throws what the operator reads.
    void failed(const DatabaseError& error);

private:
    void stopTimer();
    void rollback();

    Connection& m_connection;
    WaitBudget m_budget;
    struct Timer;
    Timer* m_timer = nullptr;
    bool m_open = false;
    int m_pause = 5;
};

} // namespace unit_of_work

// Runs `work` as one unit of writing on `connection` and returns what it
// returns: committed when it ends, rerun from a fresh start on a concurrency
// conflict while the action's budget lasts (see above), rolled back on any
// error, which is thrown as it is (a conflict past the budget as the busy
// error, whose text is busyDataText()). Inside a transaction already open on
// the connection, `work` just runs in it: one unit with the outer one, whose
// runTransaction reruns the whole.
//
// A Table written in a try that did not commit may show the write in memory:
// the work sets its values again at each run, or the caller refreshes it.
template <class Work>
std::invoke_result_t<Work&> runTransaction(Connection& connection, Work&& work) {
    if (connection.inTransaction())
        return work();
    unit_of_work::Attempts attempts(connection);
    for (;;) {
        try {
            attempts.begin();
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                attempts.commit();
                return;
            } else {
                std::invoke_result_t<Work&> result = work();
                attempts.commit();
                return result;
            }
        } catch (const DatabaseError& error) {
            attempts.failed(error);
        }
    }
}

// Runs `selectWithLock` (a SELECT … WITH LOCK) in the unit of work open on
// `connection` (in one of its own when none is), locking every row it selects,
// and answers the first row's values by column name, upper case; nullopt when
// no row matched. A
// decision read from a row is taken through it, in the transaction that
// writes on the row: no other workstation can change the row until this one
// commits. A lock that waited for a writer who then committed is taken again
// at once (it reads what the other committed), within the action's budget.
std::optional<QVariantMap> lockRow(Connection& connection, const QString& selectWithLock,
                                   const QVariantMap& params = {});
