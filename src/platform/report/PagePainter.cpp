/*
 * Draws the items of a laid-out document onto a painter, one page at a time, and drives a paged
 * device through a range of pages. paintDocument scales the painter from report pixels to device
 * pixels and calls paintPage once per page, asking the device for a new page between them.
 * paintPage shrinks the document's fonts so that scale does not enlarge them twice, then draws
 * each item by its kind.
 */
#include "platform/report/PagePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

int textFlags(Align align) {
    // Text is anchored to the top of its rectangle, kept on one line and allowed to spill past it
    // rather than be cut off.
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    switch (align) {
    case Align::Left:
        return flags | Qt::AlignLeft;
    case Align::Center:
        return flags | Qt::AlignHCenter;
    case Align::Right:
        return flags | Qt::AlignRight;
    }
    return flags;
}

} // namespace

void paintPage(QPainter& painter, const Document& document, int index) {
    if (index < 0 || index >= document.pageCount())
        return;
    // A font of P points must come out P/72 inch tall once the painter's scale
    // (device pixels per report pixel) is applied.
    const double fontScale = kPixelsPerInch / painter.device()->logicalDpiY();
    // Example: on a 1200 dpi device fontScale is 96/1200 = 0.08, so a 10 pt font is set to 0.8 pt,
    // and the painter's 12.5× scale brings it back to 10 pt.
    std::vector<QFont> fonts;
    fonts.reserve(document.fonts().size());
    for (QFont font : document.fonts()) {
        font.setPointSizeF(font.pointSizeF() * fontScale);
        fonts.push_back(font);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // -1 matches no font index, so the first text item always sets its font; later items change it
    // only when their index differs.
    int currentFont = -1;
    painter.setPen(Qt::black);
    for (const Item& item : document.pages[static_cast<size_t>(index)].items) {
        switch (item.kind) {
        case Item::Text:
            if (item.font != currentFont) {
                currentFont = item.font;
                painter.setFont(fonts[static_cast<size_t>(item.font)]);
            }
            painter.drawText(item.rect, textFlags(item.align), item.text);
            break;
        case Item::Line:
            painter.setPen(QPen(Qt::black, item.penWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            // The pen goes back to plain black, so a text drawn after a line does not take the
            // line's width or cap.
            painter.setPen(Qt::black);
            break;
        case Item::Rectangle:
            painter.setPen(QPen(Qt::black, item.penWidth));
            painter.setBrush(item.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            painter.drawRect(item.rect);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::black);
            break;
        case Item::Image:
            painter.drawImage(item.rect, item.image);
            break;
        case Item::Barcode:
            if (item.drawer) {
                painter.save();
                (*item.drawer)(painter, item.rect, item.text);
                painter.restore();
                // restore undoes whatever the drawer changed; currentFont is forgotten so the next
                // text item sets its font again.
                currentFont = -1;
            }
            break;
        }
    }
    painter.restore();
}

bool paintDocument(const Document& document, QPagedPaintDevice& device, int first, int last) {
    device.setPageLayout(document.pageLayout());
    // A negative or too large last means the last page; with no pages, last becomes -1 and the
    // loop draws nothing.
    if (last < 0 || last >= document.pageCount())
        last = document.pageCount() - 1;
    first = std::max(first, 0);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / kPixelsPerInch;
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage())
            return false;
        // Each page gets its own save and restore, so the scale does not compound from page to
        // page.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, document, page);
        painter.restore();
    }
    return painter.end();
}

} // namespace report
