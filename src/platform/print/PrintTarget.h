#pragma once

#include <QString>

class QPrinter;

// Where print jobs go. Normally to the printer a QPrinter names; when the
// environment variable VELUNE_IMPRESSAO_PDF holds a folder, every job becomes a
// PDF file in that folder instead. Tests rely on it, and so can a workstation
// without a printer. Everything that prints (text lines, banded reports, labels)
// prepares its QPrinter through configurePrinterOutput().
namespace PrintTarget {

inline constexpr const char* kPdfFolderVariable = "VELUNE_IMPRESSAO_PDF";

// The folder of the switch; empty when jobs go to printers.
QString pdfFolder();
bool printsToPdf();

// With the switch on: makes the printer write a new PDF file in the folder
// (created when missing), named after the job, and returns the file's path.
// With the switch off: leaves the printer as it is and returns an empty string.
// Either way the job takes `jobName` as its document name.
QString configurePrinterOutput(QPrinter& printer, const QString& jobName);

} // namespace PrintTarget
