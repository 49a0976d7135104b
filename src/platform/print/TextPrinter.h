#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

// Printing of fixed-pitch text lines (receipts, 40-column reports): each line is
// printed as it stands, in a fixed-pitch font, starting a new page when
// the page is full. Nothing is wrapped or cut; the printer's page decides what fits.

// The fixed-pitch font that stands in for the one these texts were laid out for
// (DejaVu Sans Mono or Liberation Mono, chosen by name); a size below 1 gives 7.
QFont fixedPitchFont(int pointSize);

struct TextPrintJob {
    QStringList lines;
    int pointSize = 7;
    // The printer as the settings name it: matched without regard to case, the
    // default printer when no installed printer has that name.
    QString printerName;
    // Document name of the job (and of its file under VELUNE_IMPRESSAO_PDF).
    QString jobName;
};

struct PrintOutcome {
    bool ok = false;
    // Why the job did not print, in words for the operator; empty on success.
    QString error;
    // The installed printer the job went to (empty when it went to a PDF file).
    QString printerName;
    // The PDF file written under VELUNE_IMPRESSAO_PDF.
    QString pdfFile;
};

// Prints the job. Failures (no printer, a printer that will not start or reports
// an error) come back in the outcome; nothing is thrown and nothing is shown.
PrintOutcome printTextLines(const TextPrintJob& job);

// Whoever must know what went to the printer (the tests) sees each job that
// starts printing, with its lines exactly as the program composed them. An
// empty function stops watching.
void watchTextPrintJobs(std::function<void(const TextPrintJob&)> watcher);
