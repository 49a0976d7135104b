#pragma once

#include "platform/db/DatabaseError.h"

#include <QRandomGenerator>
#include <QThread>

// Runs a unit of work that writes in one transaction, again from the start
// when it meets a concurrent writer of the same rows (another workstation),
// a bounded number of times; any other error, or the last conflict, is thrown.
template <class Trabalho> auto repeteSeConcorrente(Trabalho trabalho) {
    constexpr int kTentativas = 10;
    for (int tentativa = 1;; ++tentativa) {
        try {
            return trabalho();
        } catch (const DatabaseError& erro) {
            if (!erro.isConcurrencyConflict() || tentativa >= kTentativas)
                throw;
        }
        // Out of step with the writer that won, so as not to meet it again.
        QThread::msleep(QRandomGenerator::global()->bounded(5, 40));
    }
}
