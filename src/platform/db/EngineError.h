#pragma once

#include <QString>

// The engine's errors that a salon meets, told in Portuguese: a database file
// missing, without permission or read-only, a file held by another engine
// instance, a server that does not answer, a lock conflict that outlived the
// retries, a text too long for its column, a number too large for its column.
//
// For such an error, the text an operator reads: a sentence that names the
// file, the server or `subject` (the table or the operation) and says what to
// do, then the engine's own text on a line of its own, for support. Empty for
// any other error. A text already explained comes back as it is.
//
// A row another workstation holds or changed is busyDataText() alone.
QString explainEngineError(const QString& engineText, const QString& subject = {});

// What the operator reads when another workstation kept the same rows past
// the action's wait budget (the writers, UnitOfWork.h).
QString busyDataText();

// The explained text of an engine error, or `fallback` when it is of no kind
// explainEngineError knows.
QString operatorText(const QString& engineText, const QString& subject, const QString& fallback);
