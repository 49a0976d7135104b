#pragma once

// The lines the program sends to a text printer (receipts, 40-column reports),
// exactly as it composed them: a test compares these, not the spacing a
// PDF-to-text reader guesses from the page.

#include "platform/print/TextPrinter.h"

#include <QList>
#include <QStringList>

// While alive, records each text print job that starts printing.
class LinhasImpressas {
public:
    LinhasImpressas() {
        watchTextPrintJobs([this](const TextPrintJob& job) { m_trabalhos.append(job); });
    }
    ~LinhasImpressas() { watchTextPrintJobs({}); }
    LinhasImpressas(const LinhasImpressas&) = delete;
    LinhasImpressas& operator=(const LinhasImpressas&) = delete;

    const QList<TextPrintJob>& trabalhos() const { return m_trabalhos; }
    // The lines of the only job; empty unless exactly one job was printed.
    QStringList linhas() const {
        return m_trabalhos.size() == 1 ? m_trabalhos.constFirst().lines : QStringList();
    }

private:
    QList<TextPrintJob> m_trabalhos;
};
