#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace report {

// A report pixel is 1/96 inch; every position of a report is in report pixels.
constexpr double kPixelsPerInch = 96.0;
inline double mmToPixels(double mm) {
    return mm * kPixelsPerInch / 25.4;
}
inline double pixelsToMm(double px) {
    return px * 25.4 / kPixelsPerInch;
}

enum class Align { Left, Center, Right };

enum class BandType {
    Title,           // once, on the first page, below the page header
    PageHeader,      // top of every page
    ColumnHeader,    // every page, below the page header (and the title)
    GroupHeader,     // when a group's key changes
    Detail,          // one per row
    GroupFooter,     // after the last row of a group
    SubDetailHeader, // second section: once before its rows
    SubDetail,       // second section: one per row of its own source
    SubDetailFooter, // second section: once after its rows
    Summary,         // once, after all rows
    PageFooter,      // bottom of every page
};

// Draws a barcode into a rectangle of report pixels (the label reports give the
// drawer of the barcode layer).
using BarcodeDrawer = std::function<void(QPainter&, const QRectF&, const QString& code)>;

// One thing drawn on a page, in report pixels from the paper's top-left corner.
struct Item {
    enum Kind : unsigned char { Text, Line, Rectangle, Image, Barcode };

    Kind kind = Text;
    Align align = Align::Left;
    BandType band = BandType::Detail;
    bool hasNumber = false; // a text that shows a number (exports write the number)
    bool filled = false;    // rectangle
    int font = 0;           // index into Document::fonts()
    QRectF rect;            // a line goes from rect's top-left to its bottom-right
    QString text;           // text, or the barcode's code
    QString wholeText;      // a text cut to its box: the whole of it (the spreadsheet writes it)
    double number = 0;
    QString mask; // the number's display mask
    QDate date;   // a text that shows a date (the spreadsheet writes a date cell)
    double penWidth = 1;
    QImage image;
    std::shared_ptr<const BarcodeDrawer> drawer;
};

struct Page {
    std::vector<Item> items;
};

// A rendered report: its pages laid out and filled, ready to be painted or
// exported. The preview, the printout and every export are made from the same
// document, so they show the same rows and the same figures.
class Document {
public:
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize;  // report pixels, oriented
    QMarginsF margins; // report pixels
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<QFont>& fonts() const { return m_fonts; }
    const QFont& font(int index) const { return m_fonts.at(static_cast<size_t>(index)); }
    int addFont(const QFont& font);

    // The text of a page laid out by position in lines of characters, as the
    // text export writes it (see TextExport.cpp for the grid).
    QString pageText(int page) const;
    // Every page, separated by form feeds.
    QString text() const;

    QPageLayout pageLayout() const;

private:
    std::vector<QFont> m_fonts;
};

} // namespace report
