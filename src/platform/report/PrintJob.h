#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace report {

class Document;
class Report;

// Sets a printer up for one report job: with VELUNE_IMPRESSAO_PDF set, a new PDF
// file in that folder (platform/print's PrintTarget); otherwise the default
// printer. Returns false, with the message for the user in `error`, when there
// is no printer.
bool setUpPrintJob(QPrinter& printer, const QString& jobName, QString* error);

// Prints a rendered report at once, without a dialog. When it cannot, a message
// box says why and false is returned.
bool printDocument(const Document& document, QWidget* parent = nullptr);

// Renders the report and prints it at once (the "Impressora" choice of the
// report dialogs).
bool print(Report& report, QWidget* parent = nullptr);

// The message for a workstation without a printer.
QString noPrinterMessage();

// Shows a print problem to the user (through the modal runner).
void showPrintMessage(const QString& text, QWidget* parent = nullptr);

} // namespace report
