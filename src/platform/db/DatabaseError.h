#pragma once

#include "platform/db/EngineError.h"

#include <QString>

#include <stdexcept>

// The one error the data layer raises. Opening a dataset, posting, deleting,
// running a statement, drawing an ID and converting a typed value into a field
// all throw it; nothing in the layer reports failure by a return value alone.
//
// text() is what the user reads (it names the table and carries the database's
// own message); databaseText() is the engine's message alone, empty for errors
// found before anything reached the database (a value too long for its column,
// a required field left empty, a text that is no number). For the engine errors
// a salon meets (EngineError.h), text() is the Portuguese sentence about
// `subject` (by default what the text names before its first ": ", the table
// or the operation) with the engine's message on the line below.
//
// A window that expects a failure catches it; any other reaches the
// application's error box, which shows text() and lets the program go on.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& text, const QString& databaseText = {},
                           const QString& subject = {})
        : DatabaseError(
              operatorText(databaseText,
                           subject.isEmpty() ? text.section(QStringLiteral(": "), 0, 0) : subject,
                           text),
              databaseText, Explained{}) {}

    // The error of a unit of work that another workstation kept from writing
    // past the action's wait budget: `text` is what the operator reads as it
    // stands, `databaseText` the engine's last refusal (for support).
    static DatabaseError busy(const QString& text, const QString& databaseText) {
        DatabaseError error(text, databaseText, Explained{});
        error.m_busy = true;
        return error;
    }

    const QString& text() const { return m_text; }
    const QString& databaseText() const { return m_databaseText; }

    // The engine refused the statement because another transaction holds or
    // changed the same row after this one started (update conflict, deadlock,
    // lock conflict): nothing is merged, and the work may be tried again from
    // a fresh read.
    bool isConcurrencyConflict() const {
        return m_busy || mentions("update conflicts") || mentions("deadlock") ||
               mentions("lock conflict");
    }
    // The engine refused a row whose primary or unique key another row holds
    // (for a row created at the same moment on another workstation, a
    // concurrency conflict too).
    bool isDuplicateKey() const { return mentions("violation of primary or unique key"); }

private:
    struct Explained {};
    DatabaseError(const QString& text, const QString& databaseText, Explained)
        : std::runtime_error(text.toStdString()), m_text(text), m_databaseText(databaseText) {}

    bool mentions(const char* words) const {
        const QString& message = m_databaseText.isEmpty() ? m_text : m_databaseText;
        return message.contains(QLatin1String(words), Qt::CaseInsensitive);
    }

    QString m_text;
    QString m_databaseText;
    bool m_busy = false;
};
