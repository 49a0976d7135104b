#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// EAN-13 and Code 39 barcodes, encoded by zint and drawn with QPainter as
// rectangles, so they keep the printer's resolution however small the box.
namespace barcode {

enum class Symbology { None, Ean13, Code39 };

// What a code is drawn as: exactly 13 digits with a valid check digit as
// EAN-13; anything else as Code 39 (small letters taken as capitals); None
// when Code 39 cannot carry it either ("_", accented letters) or it is empty.
Symbology symbologyFor(const QString& code);

// Draws the trimmed code into the box, quiet zones included, bars over its
// whole height and no text under them. Returns the symbology drawn (None:
// nothing was drawn).
Symbology draw(QPainter& painter, const QRectF& box, const QString& code);

// As draw(), always as Code 39 (labels whose layout asks for Code 39 whatever
// the code looks like).
Symbology drawCode39(QPainter& painter, const QRectF& box, const QString& code);

// As drawCode39(), with every module (the narrowest bar) a whole number of
// printer dots of `unitsPerDot` painter units each: the most dots that let the
// symbol fit the box's width, at least one, the symbol standing at the box's
// left edge. A printer cannot print a fraction of a dot, so bars of a
// fractional width come out uneven and a long code stops scanning.
Symbology drawCode39InDots(QPainter& painter, const QRectF& box, const QString& code,
                           double unitsPerDot);

// The characters of the trimmed code that Code 39 cannot carry, each once, in
// the order they come; empty when it carries them all.
QString code39Missing(const QString& code);

} // namespace barcode
