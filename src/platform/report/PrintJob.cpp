/*
 * Prints a rendered report straight to a target without a dialog. setUpPrintJob points a QPrinter
 * either at a new PDF file from PrintTarget or at the default printer. printDocument then paints
 * every page on it, and shows a warning box and returns false when either step fails.
 */
#include "platform/report/PrintJob.h"

#include "platform/print/PrintTarget.h"
#include "platform/print/Printers.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/ui/ModalRunner.h"

#include <QDir>
#include <QMessageBox>
#include <QPrinter>

namespace report {

QString noPrinterMessage() {
    return QStringLiteral("Nenhuma impressora foi encontrada neste computador.\n"
                          "Instale uma impressora, ou visualize o relatório e salve-o em PDF.");
}

bool setUpPrintJob(QPrinter& printer, const QString& jobName, QString* error) {
    if (PrintTarget::printsToPdf()) {
        const QString path = PrintTarget::configurePrinterOutput(printer, jobName);
        if (!QDir(PrintTarget::pdfFolder()).exists()) {
            if (error)
                *error =
                    QStringLiteral("Não foi possível criar a pasta %1 para o PDF da impressão.")
                        .arg(QDir::toNativeSeparators(PrintTarget::pdfFolder()));
            return false;
        }
        // In PDF mode, an empty path from configurePrinterOutput also fails the job.
        return !path.isEmpty();
    }
    printer.setDocName(jobName);
    // An empty default printer name is taken to mean that no printer is installed.
    const QString name = Printers::defaultName();
    if (name.isEmpty()) {
        if (error)
            *error = noPrinterMessage();
        return false;
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    return true;
}

void showPrintMessage(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Impressão"), text, QMessageBox::Ok,
                    parent);
    exibeModal(box);
}

bool printDocument(const Document& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    if (!setUpPrintJob(printer, document.title, &error)) {
        showPrintMessage(error, parent);
        return false;
    }
    // Full-page mode puts the painter's origin at the corner of the paper; the document's own
    // margins, already part of its item positions, place the content.
    printer.setFullPage(true);
    if (!paintDocument(document, printer)) {
        showPrintMessage(QStringLiteral("Não foi possível imprimir o relatório."), parent);
        return false;
    }
    return true;
}

bool print(Report& report, QWidget* parent) {
    // The report is laid out again on each call; its print time, once set, is kept, while pages
    // and totals are rebuilt.
    const Document document = report.render();
    return printDocument(document, parent);
}

} // namespace report
