/*
 * Prints lines of text through a QPainter onto a QPrinter that goes either to an installed printer
 * or to a PDF file chosen by PrintTarget. printTextLines resolves the printer name, lets
 * configurePrinterOutput redirect the job, checks the printer, then draws the lines at a fixed
 * spacing and starts a page whenever the next line would pass the paint area. One process-wide
 * watcher, set through watchTextPrintJobs, sees each job that starts. Every failure comes back as
 * a PrintOutcome with its message.
 */
#include "platform/print/TextPrinter.h"

#include "platform/print/PrintTarget.h"
#include "platform/print/Printers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QFont fixedPitchFont(int pointSize) {
    // By name, from the fonts scripts/install-deps installs: what the machine
    // calls "monospace" changes with the fonts a user adds, and is not always
    // of fixed pitch.
    static const QString family = [] {
        // The first candidate that the font system really provides, under that same family name
        // and with fixed pitch, wins; a substituted font reports another family.
        for (const char* name : {"DejaVu Sans Mono", "Liberation Mono"}) {
            QFont candidate(QString::fromLatin1(name));
            const QFontInfo info(candidate);
            if (info.family() == candidate.family() && info.fixedPitch())
                return candidate.family();
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setFixedPitch(true);
    font.setPointSize(pointSize > 0 ? pointSize : 7);
    return font;
}

namespace {

std::function<void(const TextPrintJob&)>& watcher() {
    // A function-local static, so the single watcher exists before any job and every job shares
    // it.
    static std::function<void(const TextPrintJob&)> w;
    return w;
}

// "na impressora ..." or "no arquivo ...", for the error texts.
QString where(const PrintOutcome& outcome) {
    return outcome.pdfFile.isEmpty()
               ? QStringLiteral("na impressora \"%1\"").arg(outcome.printerName)
               : QStringLiteral("no arquivo \"%1\"").arg(outcome.pdfFile);
}

PrintOutcome failed(PrintOutcome outcome, const QString& error) {
    outcome.ok = false;
    outcome.error = error;
    return outcome;
}

} // namespace

PrintOutcome printTextLines(const TextPrintJob& job) {
    PrintOutcome outcome;
    const QString resolved = Printers::resolve(job.printerName);

    QPrinter printer(QPrinter::HighResolution);
    if (!resolved.isEmpty())
        printer.setPrinterName(resolved);
    outcome.pdfFile = PrintTarget::configurePrinterOutput(printer, job.jobName);
    // An empty pdfFile means PDF output is off, so the printer itself must exist and be valid;
    // with PDF output these checks are skipped.
    if (outcome.pdfFile.isEmpty()) {
        if (resolved.isEmpty())
            return failed(outcome, QStringLiteral("Nenhuma impressora instalada nesta estação."));
        outcome.printerName = resolved;
        if (!printer.isValid())
            return failed(outcome,
                          QStringLiteral("A impressora \"%1\" não está disponível.").arg(resolved));
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return failed(
            outcome,
            QStringLiteral("Não foi possível iniciar a impressão %1.").arg(where(outcome)));

    // Runs only after the painter has begun, so a job that could not start is never reported to
    // the watcher.
    if (watcher())
        watcher()(job);
    painter.setFont(QFont(fixedPitchFont(job.pointSize), &printer));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    bool pageFailed = false;
    int top = 0;
    for (const QString& line : job.lines) {
        // The top > 0 test keeps at least one line on every page, even a line taller than the
        // page.
        if (top > 0 && top + lineHeight > pageHeight) {
            if (!printer.newPage()) {
                pageFailed = true;
                break;
            }
            top = 0;
        }
        // drawText places text by its baseline, so adding the ascent puts the line's top at top.
        painter.drawText(0, top + metrics.ascent(), line);
        top += lineHeight;
    }

    const bool ended = painter.end();
    // A newPage that failed, an end() that failed or the printer's own error state all count as a
    // failed job.
    if (pageFailed || !ended || printer.printerState() == QPrinter::Error)
        return failed(outcome, QStringLiteral("A impressão %1 falhou.").arg(where(outcome)));
    outcome.ok = true;
    return outcome;
}

void watchTextPrintJobs(std::function<void(const TextPrintJob&)> w) {
    watcher() = std::move(w);
}
