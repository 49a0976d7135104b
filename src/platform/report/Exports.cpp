/*
 * Writes a prepared report Document to disk as PDF, plain text, a spreadsheet or RTF.
 * exportDocument picks the writer from an ExportFormat, and formatForFile and extensionFor map
 * between formats and file extensions. The text, RTF and spreadsheet writers read each page
 * through textLines, which gives the page's text items grouped into lines. The PDF writer repaints
 * the pages through paintDocument instead. Text and RTF are built in memory and saved in one step
 * by writeWhole, while the spreadsheet is built by libxlsxwriter and becomes a file only when the
 * workbook is closed.
 */
#include "platform/report/Exports.h"

#include "platform/print/RtfWriter.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextLines_p.h"
#include "platform/system/NumberFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

// Errors go through here so every caller may pass a null error pointer.
void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any file already at path as it was.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // A write that returns fewer bytes than the array holds counts as a failure too, and commit is
    // then never attempted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

// These bands print again on every page, so the spreadsheet keeps them from the first page only.
bool isRepeatedOnPages(BandType band) {
    return band == BandType::PageHeader || band == BandType::ColumnHeader;
}

// ---- spreadsheet

// The most characters a spreadsheet cell holds.
constexpr int kCellCharacters = 32767;

// A number as the cell holds it: rounded to the places its text shows, with
// the same display mask, so that the sheet shows and sums what the page shows.
struct SheetNumber {
    double value = 0;
    QString format;
};

// With a mask that gives a count of places, that count rounds the value, e.g. 2 places turn
// 3.14159 into 3.14, and the mask itself becomes the cell's number format.
SheetNumber sheetNumber(const Item& item) {
    if (const std::optional<int> places = NumberFormat::decimalPlaces(item.mask))
        return {NumberFormat::roundHalfAway(item.number, *places), item.mask};
    // No mask: the plain number as the page shows it ("19,99", "20").
    const qsizetype comma = item.text.lastIndexOf(u',');
    const int places = comma < 0 ? 0 : int(item.text.trimmed().size() - comma - 1);
    const QString format =
        places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0");
    // The clamp turns a negative count, which blanks before the text can produce, into 0 places.
    return {NumberFormat::roundHalfAway(item.number, std::max(0, places)), format};
}

// cut records that characters were dropped, so exportXlsx can count the text for its notice.
struct SheetText {
    QString text;
    bool cut = false;
};

// A text as one line, cut to what a cell holds.
SheetText sheetText(const QString& text) {
    // The length is counted in UTF-32 code points, so a character outside the Basic Multilingual
    // Plane counts once and the cut never splits a surrogate pair.
    const QString line = oneLine(text).trimmed();
    const std::u32string characters = line.toStdU32String();
    if (characters.size() <= size_t(kCellCharacters))
        return {line, false};
    return {QString::fromStdU32String(characters.substr(0, kCellCharacters)), true};
}

// ---- RTF

int twips(double pixels) {
    // A twip is 1/1440 inch, so 15 twips per pixel means 96 pixels to the inch, e.g. 2 pixels
    // become 30 twips.
    return int(std::lround(pixels * 15.0));
}

} // namespace

bool exportPdf(const Document& document, const QString& path, QString* error) {
    {
        // Opening the path once beforehand turns an unwritable path into the file system's own
        // message; afterwards only the painting result is checked.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            setError(error, probe.errorString());
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Velune 25 Plus"));
    writer.setResolution(1200);
    if (!paintDocument(document, writer)) {
        setError(error, QStringLiteral("Não foi possível gerar o PDF."));
        return false;
    }
    return true;
}

bool exportText(const Document& document, const QString& path, QString* error) {
    return writeWhole(path, document.text().toUtf8(), error);
}

bool exportRtf(const Document& document, const QString& path, QString* error) {
    // The font table: one entry per family used.
    QStringList families;
    std::vector<int> familyOf;
    for (const QFont& font : document.fonts()) {
        qsizetype index = families.indexOf(font.family());
        if (index < 0) {
            families << font.family();
            index = families.size() - 1;
        }
        familyOf.push_back(int(index));
    }
    // \deff0 names entry 0 as the default font, so the table always needs at least one entry.
    if (families.isEmpty())
        families << QStringLiteral("Liberation Sans");

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < families.size(); ++i)
        out +=
            "{\\f" + QByteArray::number(i) + "\\fnil " + RtfWriter::escape(families.at(i)) + ";}";
    out += "}\n";
    out += "\\paperw" + QByteArray::number(twips(document.paperSize.width())) + "\\paperh" +
           QByteArray::number(twips(document.paperSize.height())) + "\\margl" +
           QByteArray::number(twips(document.margins.left())) + "\\margr" +
           QByteArray::number(twips(document.margins.right())) + "\\margt" +
           QByteArray::number(twips(document.margins.top())) + "\\margb" +
           QByteArray::number(twips(document.margins.bottom()));
    if (document.orientation == QPageLayout::Landscape)
        out += "\\landscape";
    out += '\n';

    for (int p = 0; p < document.pageCount(); ++p) {
        const std::vector<TextLine> lines = textLines(document, document.pages[size_t(p)]);
        // Space before each paragraph is measured from the previous line's bottom, starting at the
        // top margin.
        double previousBottom = document.margins.top();
        for (size_t l = 0; l < lines.size(); ++l) {
            const TextLine& line = lines[l];
            // Exact line heights keep each line where the page shows it.
            const double next = l + 1 < lines.size() ? lines[l + 1].top : line.top + line.height;
            const double slot = std::max(line.height, next - line.top);
            out += "\\pard\\plain\\sb" +
                   QByteArray::number(std::max(0, twips(line.top - previousBottom))) + "\\sl-" +
                   QByteArray::number(twips(slot));
            previousBottom = line.top + slot;

            // A tab stop per text, where its alignment puts it.
            std::vector<std::pair<int, const Item*>> stops;
            for (const Item* item : line.items) {
                // Stops are measured from the left margin, where RTF text starts; a right-aligned
                // text stops at its box's right edge and a centred one at its middle.
                const double left = item->rect.left() - document.margins.left();
                double at = left;
                if (item->align == Align::Right)
                    at = left + item->rect.width();
                else if (item->align == Align::Center)
                    at = left + item->rect.width() / 2;
                stops.emplace_back(std::max(0, twips(at)), item);
            }
            // The stable sort keeps texts that share a position in their line order.
            std::stable_sort(stops.begin(), stops.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // A text at the very left starts the paragraph instead: a tab stop
            // at 0 would send its tab on to the next stop.
            const bool leading = !stops.empty() && stops.front().first <= 0 &&
                                 stops.front().second->align == Align::Left;
            // Stops must strictly increase: one at or before the previous stop moves one twip past
            // it, e.g. two stops at 1440 become 1440 and 1441, so each text keeps its own tab.
            int lastStop = leading ? 0 : -1;
            for (auto& [at, item] : stops) {
                if (leading && item == stops.front().second)
                    continue;
                if (at <= lastStop)
                    at = lastStop + 1;
                lastStop = at;
                if (item->align == Align::Right)
                    out += "\\tqr";
                else if (item->align == Align::Center)
                    out += "\\tqc";
                out += "\\tx" + QByteArray::number(at);
            }
            out += ' ';
            // The texts follow in the sorted order of the stops, each preceded by a tab except the
            // leading one, each in its own group; \fs counts half-points, so 10 pt gives \fs20.
            for (const auto& [at, item] : stops) {
                const QFont& font = document.font(item->font);
                if (!(leading && item == stops.front().second))
                    out += "\\tab";
                out += "{\\f" + QByteArray::number(familyOf[size_t(item->font)]) + "\\fs" +
                       QByteArray::number(int(std::lround(font.pointSizeF() * 2)));
                if (font.bold())
                    out += "\\b";
                if (font.italic())
                    out += "\\i";
                out += ' ' + RtfWriter::escape(oneLine(item->text)) + '}';
            }
            out += "\\par\n";
        }
        // \page goes only between pages, so no blank page follows the last one.
        if (p + 1 < document.pageCount())
            out += "\\page\n";
    }
    out += "}\n";
    return writeWhole(path, out, error);
}

bool exportXlsx(const Document& document, const QString& path, QString* error, QString* notice) {
    // Columns: the left edges of the texts, those within a few pixels of one
    // another taken as one.
    std::vector<double> edges;
    // keep(page) builds the filter for one page: page footers are dropped everywhere, page and
    // column headers everywhere except on page 0.
    auto keep = [](int page) {
        return [page](const Item& item) {
            return item.band != BandType::PageFooter &&
                   (page == 0 || !isRepeatedOnPages(item.band));
        };
    };
    for (int p = 0; p < document.pageCount(); ++p)
        for (const Item& item : document.pages[size_t(p)].items)
            if (item.kind == Item::Text && keep(p)(item))
                edges.push_back(item.rect.left());
    std::sort(edges.begin(), edges.end());
    std::vector<double> columns;
    // Each edge more than 4 pixels past the last column kept starts a new column, e.g. edges 10,
    // 12, 13 and 40 give columns 10 and 40.
    for (double edge : edges)
        if (columns.empty() || edge - columns.back() > 4.0)
            columns.push_back(edge);
    auto columnOf = [&columns](double left) {
        // This is the last column starting at or before left + 4: with columns 10 and 40, a left
        // of 43 gives column 1, and 8 or 2 give column 0.
        const auto it = std::upper_bound(columns.begin(), columns.end(), left + 4.0);
        return it == columns.begin() ? 0 : int(it - columns.begin()) - 1;
    };

    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) {
        setError(error, QStringLiteral("Não foi possível criar o arquivo."));
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);

    // One format per (bold, alignment, number format).
    std::map<std::tuple<bool, int, QString>, lxw_format*> formats;
    auto formatFor = [&](const Item& item, const QString& numberFormat) {
        const bool bold = document.font(item.font).bold();
        const auto key = std::make_tuple(bold, int(item.align), numberFormat);
        auto& format = formats[key];
        if (!format) {
            format = workbook_add_format(workbook);
            if (bold)
                format_set_bold(format);
            if (item.align == Align::Right)
                format_set_align(format, LXW_ALIGN_RIGHT);
            else if (item.align == Align::Center)
                format_set_align(format, LXW_ALIGN_CENTER);
            if (!numberFormat.isEmpty())
                format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    };

    // Rows run on across pages, one per text line, with no gap between pages.
    lxw_row_t row = 0;
    int cutTexts = 0;
    for (int p = 0; p < document.pageCount(); ++p) {
        for (const TextLine& line : textLines(document, document.pages[size_t(p)], keep(p))) {
            int lastColumn = -1;
            for (const Item* item : line.items) {
                // Two texts in one column: the second takes the next one.
                const int column = std::max(columnOf(item->rect.left()), lastColumn + 1);
                lastColumn = column;
                if (item->hasNumber) {
                    const SheetNumber n = sheetNumber(*item);
                    worksheet_write_number(sheet, row, lxw_col_t(column), n.value,
                                           formatFor(*item, n.format));
                } else if (item->date.isValid()) {
                    // The date is written with a time of midnight and shown through the fixed
                    // dd/mm/yy format.
                    lxw_datetime date{
                        item->date.year(), item->date.month(), item->date.day(), 0, 0, 0.0};
                    worksheet_write_datetime(sheet, row, lxw_col_t(column), &date,
                                             formatFor(*item, QStringLiteral("dd/mm/yy")));
                } else {
                    // When the item has a wholeText, that text is preferred over the printed one,
                    // so text cut at its box on the page reaches the sheet in full.
                    const SheetText t =
                        sheetText(item->wholeText.isEmpty() ? item->text : item->wholeText);
                    if (t.cut)
                        ++cutTexts;
                    worksheet_write_string(sheet, row, lxw_col_t(column),
                                           t.text.toUtf8().constData(), formatFor(*item, {}));
                }
            }
            ++row;
        }
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        // A column is as wide as the distance to the next column's edge, at least 24 pixels; the
        // last one is fixed at 120, e.g. columns 10 and 40 make the first one 30 pixels wide.
        const double width = c + 1 < columns.size() ? columns[c + 1] - columns[c] : 120.0;
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c),
                                    uint32_t(std::max(24.0, width)), nullptr);
    }

    // The file is written when the workbook is closed, so write errors appear only here.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        setError(error, QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    // The notice is set only after a successful close, in the singular or the plural, with the
    // cell limit formatted for the user's locale.
    if (notice && cutTexts > 0)
        *notice = cutTexts == 1
                      ? QStringLiteral("Um texto maior do que uma célula da planilha comporta "
                                       "(%1 caracteres) foi cortado.")
                            .arg(QLocale().toString(kCellCharacters))
                      : QStringLiteral("%1 textos maiores do que uma célula da planilha comporta "
                                       "(%2 caracteres) foram cortados.")
                            .arg(cutTexts)
                            .arg(QLocale().toString(kCellCharacters));
    return true;
}

bool exportDocument(const Document& document, ExportFormat format, const QString& path,
                    QString* error, QString* notice) {
    switch (format) {
    case ExportFormat::Pdf:
        return exportPdf(document, path, error);
    case ExportFormat::Text:
        return exportText(document, path, error);
    case ExportFormat::Xlsx:
        return exportXlsx(document, path, error, notice);
    case ExportFormat::Rtf:
        return exportRtf(document, path, error);
    }
    // Reached only by a value outside the enumerators.
    return false;
}

ExportFormat formatForFile(const QString& path) {
    // The suffix is lowercased, so ".XLSX" matches as well; a missing suffix falls through to PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return ExportFormat::Text;
    if (suffix == QLatin1String("xlsx"))
        return ExportFormat::Xlsx;
    if (suffix == QLatin1String("rtf"))
        return ExportFormat::Rtf;
    return ExportFormat::Pdf;
}

QString extensionFor(ExportFormat format) {
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Text:
        return QStringLiteral("txt");
    case ExportFormat::Xlsx:
        return QStringLiteral("xlsx");
    case ExportFormat::Rtf:
        return QStringLiteral("rtf");
    }
    return QStringLiteral("pdf");
}

} // namespace report
