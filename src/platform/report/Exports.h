#pragma once

#include "platform/report/Document.h"

#include <QString>

namespace report {

// The files the preview saves a report to. Each returns false and says why in
// `error` when the file could not be written.
enum class ExportFormat { Pdf, Text, Xlsx, Rtf };

// The page as drawn: texts, lines, pictures, barcodes.
bool exportPdf(const Document& document, const QString& path, QString* error = nullptr);
// The pages' texts laid out by position in lines of characters (Document::pageText),
// pages separated by form feeds; UTF-8. A line break inside a text (here and in
// the spreadsheet and RTF) is written as one blank.
bool exportText(const Document& document, const QString& path, QString* error = nullptr);
// One worksheet: the texts of every page in rows and columns by position; the
// page header, column header and page footer only as the first page shows them;
// amounts as numbers rounded to the places their masks show, with those masks;
// dates as date cells shown dd/mm/yy. A text cut at its box on the page is
// written whole; a text longer than a cell holds is cut, and `notice` says how
// many were (the file is written all the same).
bool exportXlsx(const Document& document, const QString& path, QString* error = nullptr,
                QString* notice = nullptr);
// The pages' texts as paragraphs with tab stops at their positions, in their
// fonts, one page of the document per page.
bool exportRtf(const Document& document, const QString& path, QString* error = nullptr);

// `notice`, when given, receives what the user should know about a file that
// was written (texts cut in a spreadsheet); empty when there is nothing to say.
bool exportDocument(const Document& document, ExportFormat format, const QString& path,
                    QString* error = nullptr, QString* notice = nullptr);

// The format a file name's extension names (.pdf, .txt, .xlsx, .rtf); PDF for
// anything else.
ExportFormat formatForFile(const QString& path);
QString extensionFor(ExportFormat format);

} // namespace report
