/*
 * Encodes codes with zint into vector rectangles and paints the bars with QPainter, scaled to a
 * box. drawAs is the shared path: when allowed, it tries EAN-13 for 13 digits, falls back to Code
 * 39, and with a null painter only reports what would succeed; symbologyFor relies on that.
 * drawCode39InDots snaps the module width to whole printer dots. code39Missing encodes each
 * character on its own to find those Code 39 refuses.
 */
#include "platform/barcode/Barcode.h"

#include <QByteArray>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace barcode {

namespace {

// Deletes the zint symbol when its handle goes out of scope, including on every early null return
// of encode.
struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The encoded symbol laid out as rectangles, or null when zint refuses the data
// (a wrong EAN-13 check digit, a character Code 39 does not have).
Symbol encode(int symbology, const QString& code) {
    Symbol symbol(ZBarcode_Create());
    if (!symbol)
        return nullptr;
    symbol->symbology = symbology;
    // No human-readable text, and quiet zones are part of the vector width, so scaling to the box
    // keeps them inside it.
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray data = code.toUtf8();
    const int error = ZBarcode_Encode(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    // Results below ZINT_ERROR (warnings) are kept; only errors drop the symbol.
    if (error >= ZINT_ERROR)
        return nullptr;
    // A missing vector or a zero width or height is refused here, because paint divides the box by
    // them.
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector ||
        symbol->vector->width <= 0 || symbol->vector->height <= 0)
        return nullptr;
    return symbol;
}

// The width of one module in the symbol's vector units: its narrowest bar.
double moduleWidth(const zint_symbol& symbol) {
    // Smallest positive width among the bar rectangles (colour -1, as paint treats them); 0 when
    // there is none, which drawCode39InDots refuses.
    double narrowest = 0;
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next)
        if (r->colour == -1 && r->width > 0 && (narrowest == 0 || r->width < narrowest))
            narrowest = r->width;
    return narrowest;
}

void paint(QPainter& painter, const QRectF& box, const zint_symbol& symbol) {
    const zint_vector& vector = *symbol.vector;
    // Separate x and y scales stretch the symbol over the whole box. Antialiasing is turned off
    // below so bar edges stay solid.
    const double sx = box.width() / vector.width;
    const double sy = box.height() / vector.height;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next) {
        if (r->colour != -1) // only the bars; the rest is the paper
            continue;
        painter.drawRect(
            QRectF(box.left() + r->x * sx, box.top() + r->y * sy, r->width * sx, r->height * sy));
    }
    painter.restore();
}

bool isEan13(const QString& code) {
    if (code.size() != 13)
        return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

Symbology drawAs(QPainter* painter, const QRectF& box, const QString& code, bool eanAllowed) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return Symbology::None;
    // A 13-digit code that zint refuses as EAN-13 falls through to Code 39 instead of failing.
    if (eanAllowed && isEan13(trimmed)) {
        if (Symbol symbol = encode(BARCODE_EANX, trimmed)) {
            if (painter)
                paint(*painter, box, *symbol);
            return Symbology::Ean13;
        }
    }
    if (Symbol symbol = encode(BARCODE_CODE39, trimmed)) {
        if (painter)
            paint(*painter, box, *symbol);
        return Symbology::Code39;
    }
    return Symbology::None;
}

} // namespace

Symbology symbologyFor(const QString& code) {
    return drawAs(nullptr, QRectF(), code, true);
}

Symbology draw(QPainter& painter, const QRectF& box, const QString& code) {
    return drawAs(&painter, box, code, true);
}

Symbology drawCode39(QPainter& painter, const QRectF& box, const QString& code) {
    return drawAs(&painter, box, code, false);
}

Symbology drawCode39InDots(QPainter& painter, const QRectF& box, const QString& code,
                           double unitsPerDot) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || unitsPerDot <= 0)
        return Symbology::None;
    Symbol symbol = encode(BARCODE_CODE39, trimmed);
    if (!symbol)
        return Symbology::None;
    const double module = moduleWidth(*symbol);
    if (module <= 0)
        return Symbology::None;
    // Worked example: a vector width of 200 with a module of 2 gives 100 modules. With unitsPerDot
    // 1, a box 300 wide gives 3 dots per module and a symbol 300 wide. A box 250 wide gives
    // int(2.5) = 2 and a symbol 200 wide at the left. A box 50 wide gives max(1, 0) = 1 and a
    // symbol 100 wide, wider than the box.
    const double modules = symbol->vector->width / module;
    const int dots = std::max(1, int(box.width() / (modules * unitsPerDot)));
    paint(painter, QRectF(box.left(), box.top(), modules * dots * unitsPerDot, box.height()),
          *symbol);
    return Symbology::Code39;
}

QString code39Missing(const QString& code) {
    QString missing;
    // contains keeps a repeated refused character to one entry; each distinct character is encoded
    // alone as Code 39.
    for (const QChar c : code.trimmed())
        if (!missing.contains(c) && !encode(BARCODE_CODE39, QString(c)))
            missing += c;
    return missing;
}

} // namespace barcode
