/*
 * Draws each pictogram in logical coordinates on a 64 x 64 square. pictogramPixmap creates a
 * transparent pixmap of the device size and scales the painter so that 64 units span it. It then
 * calls draw for the picture and drawBadge for the optional corner sign. The shape helpers set pen
 * and brush themselves on every call, so no painter state carries over from one shape to the next.
 * pictogram gathers the pixmaps at five sizes into a QIcon, with a normal and a disabled mode.
 */
#include "platform/ui/Pictogram.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// One palette for every picture, close to the flat colours of office ribbons.
const QColor kBlue(0x2B, 0x7C, 0xD3);
const QColor kDarkBlue(0x1D, 0x5A, 0x9E);
const QColor kGreen(0x3A, 0xA6, 0x55);
const QColor kDarkGreen(0x21, 0x73, 0x46);
const QColor kOrange(0xF0, 0x8A, 0x24);
const QColor kDarkOrange(0xC2, 0x5E, 0x00);
const QColor kRed(0xD9, 0x44, 0x3A);
const QColor kPurple(0x8E, 0x44, 0xAD);
const QColor kDarkPurple(0x6A, 0x2C, 0x84);
const QColor kTeal(0x12, 0xA3, 0x99);
const QColor kGold(0xF2, 0xB6, 0x32);
const QColor kDarkGold(0xB7, 0x80, 0x10);
const QColor kGrey(0x6B, 0x6B, 0x6B);
const QColor kLightGrey(0xE6, 0xE6, 0xE6);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kOutline(0x7A, 0x7A, 0x7A);
const QColor kPink(0xF2, 0x9C, 0xB8);

// An invalid stroke, as given by {}, draws no outline. The fill goes to the brush without a
// validity check, and every call here passes a real colour.
void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& stroke, qreal radius = 3,
         qreal width = 2) {
    p.setPen(stroke.isValid() ? QPen(stroke, width) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Round caps and joins give thick strokes rounded ends, for example the width-5 blades of the
// scissors.
void line(QPainter& p, QPointF a, QPointF b, const QColor& color, qreal width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Either colour may be left invalid: with no fill only the ring is drawn, as for the scissors
// handles, and with no stroke only the disc.
void circle(QPainter& p, QPointF c, qreal r, const QColor& fill, const QColor& stroke = {},
            qreal width = 2) {
    p.setPen(stroke.isValid() ? QPen(stroke, width) : Qt::NoPen);
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawEllipse(c, r, r);
}

// The rule is the same as for circle. The pen's round joins soften the corners of the arrows and
// the tag.
void polygon(QPainter& p, const QPolygonF& poly, const QColor& fill, const QColor& stroke = {},
             qreal width = 2) {
    p.setPen(stroke.isValid() ? QPen(stroke, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                              : Qt::NoPen);
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPolygon(poly);
}

// The text is centred in r and its pixel size is in grid units, so it scales with the picture. The
// named family is only a request, and Qt substitutes a similar font when it is absent.
void label(QPainter& p, const QRectF& r, const QString& t, const QColor& color, int pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, t);
}

// The torso starts 3 units below the head's bottom edge (13 minus the radius of 10). Clipping off
// its lowest 9 units removes the lower rounded corners and leaves a flat base. For example, at
// scale 1 with the head at (40, 24), the torso is (21, 37, 38, 30) and the drawn part ends at y
// 58.
void person(QPainter& p, QPointF head, qreal scale, const QColor& color) {
    circle(p, head, 10 * scale, color);
    QPainterPath body;
    const QRectF torso(head.x() - 19 * scale, head.y() + 13 * scale, 38 * scale, 30 * scale);
    body.addRoundedRect(torso, 15 * scale, 15 * scale);
    QPainterPath clip;
    clip.addRect(torso.adjusted(0, 0, 0, -9 * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(body.intersected(clip));
}

// A 10-unit corner is cut from the top right. The outline skips that corner, and a grey triangle
// drawn over it forms the turned-down flap.
void sheet(QPainter& p, const QRectF& r) {
    const qreal fold = 10;
    QPolygonF poly;
    poly << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
         << r.bottomRight() << r.bottomLeft();
    polygon(p, poly, kPaper, kOutline);
    QPolygonF corner;
    corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
           << QPointF(r.right(), r.top() + fold);
    polygon(p, corner, kLightGrey, kOutline);
}

// Within each case, shapes are drawn back to front, so each later shape covers the earlier ones
// where they meet.
void draw(QPainter& p, Pictogram kind) {
    switch (kind) {
    case Pictogram::Scissors:
        line(p, {22, 40}, {46, 6}, kGrey, 5);
        line(p, {42, 40}, {18, 6}, QColor(0x8A, 0x8A, 0x8A), 5);
        circle(p, {18, 48}, 9, {}, kPurple, 5);
        circle(p, {46, 48}, 9, {}, kPurple, 5);
        circle(p, {32, 24}, 2.5, kLightGrey);
        break;
    case Pictogram::Calendar:
        box(p, {8, 12, 48, 46}, kPaper, kOutline);
        // The red header covers the top 12 units of the page and has a thin 1-unit outline.
        box(p, {8, 12, 48, 12}, kRed, kRed, 3, 1);
        line(p, {20, 6}, {20, 16}, kGrey, 4);
        line(p, {44, 6}, {44, 16}, kGrey, 4);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                // The grid has 3 rows by 4 columns, with cells at x 13 + col * 10.5 and y 28 + row
                // * 9.5. The cell at row 1, column 2, at (34, 37.5), is the blue one.
                const bool today = row == 1 && col == 2;
                box(p, QRectF(13 + col * 10.5, 28 + row * 9.5, 7, 6), today ? kBlue : kLightGrey,
                    {}, 1);
            }
        break;
    case Pictogram::CashRegister:
        box(p, {16, 8, 32, 14}, kGrey, {}, 2);
        box(p, {19, 11, 26, 8}, QColor(0x9B, 0xE2, 0xA8), {}, 1);
        line(p, {32, 22}, {32, 28}, kGrey, 4);
        box(p, {6, 28, 52, 22}, kGreen, kDarkGreen);
        // The keys form 2 rows of 5 in steps of 9 units across and 7 units down, all inside the
        // green body.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 5; ++col)
                box(p, QRectF(11 + col * 9, 32 + row * 7, 6, 4), kPaper, {}, 1);
        box(p, {4, 50, 56, 8}, kDarkGreen, {}, 2);
        break;
    case Pictogram::Box:
        box(p, {10, 24, 44, 34}, QColor(0xE0, 0xA4, 0x58), QColor(0xA8, 0x6B, 0x1E), 2);
        box(p, {6, 14, 52, 12}, QColor(0xF0, 0xBE, 0x72), QColor(0xA8, 0x6B, 0x1E), 2);
        // The lighter strip from x 28 to 36, centred on 32, runs down both the lid and the body.
        box(p, {28, 14, 8, 44}, QColor(0xFA, 0xE0, 0xA8), {}, 0);
        break;
    case Pictogram::Person:
        person(p, {32, 18}, 1.1, kBlue);
        break;
    case Pictogram::People:
        // The smaller teal figure is drawn first, so the larger blue one stands in front of it.
        person(p, {22, 18}, 0.9, kTeal);
        person(p, {40, 24}, 1.0, kBlue);
        break;
    case Pictogram::Printer:
        box(p, {18, 6, 28, 18}, kPaper, kOutline, 1);
        box(p, {6, 22, 52, 22}, QColor(0x5A, 0x6B, 0x7B), QColor(0x3E, 0x4B, 0x57));
        circle(p, {50, 29}, 2.5, kGreen);
        box(p, {16, 36, 32, 22}, kPaper, kOutline, 1);
        line(p, {21, 44}, {43, 44}, kBlue, 2);
        line(p, {21, 50}, {37, 50}, kBlue, 2);
        break;
    case Pictogram::Exchange:
        // Each arrow is one seven-point polygon, shaft then head, and the two point in opposite
        // directions.
        polygon(p,
                QPolygonF() << QPointF(6, 16) << QPointF(40, 16) << QPointF(40, 8)
                            << QPointF(58, 22) << QPointF(40, 36) << QPointF(40, 28)
                            << QPointF(6, 28),
                kGreen);
        polygon(p,
                QPolygonF() << QPointF(58, 40) << QPointF(24, 40) << QPointF(24, 32)
                            << QPointF(6, 46) << QPointF(24, 60) << QPointF(24, 52)
                            << QPointF(58, 52),
                kOrange);
        break;
    case Pictogram::Wallet:
        box(p, {14, 10, 34, 18}, kGreen, kDarkGreen, 2);
        box(p, {6, 18, 52, 38}, QColor(0x9C, 0x62, 0x2E), QColor(0x6E, 0x40, 0x18), 5);
        box(p, {38, 30, 22, 14}, QColor(0xBE, 0x82, 0x4A), QColor(0x6E, 0x40, 0x18), 4);
        circle(p, {45, 37}, 3, kGold);
        break;
    case Pictogram::Pencil: {
        // The pencil is modelled lying along the x axis around the origin, then turned 45 degrees
        // about the grid centre so its tip points to the upper right. restore() puts the painter
        // back on the plain grid before the badge is drawn.
        p.save();
        p.translate(32, 32);
        p.rotate(-45);
        box(p, {-20, -7, 34, 14}, kGold, kDarkGold, 1);
        polygon(p, QPolygonF() << QPointF(14, -7) << QPointF(28, 0) << QPointF(14, 7),
                QColor(0xF5, 0xD9, 0xA8), kDarkGold);
        polygon(p, QPolygonF() << QPointF(23, -2.5) << QPointF(28, 0) << QPointF(23, 2.5), kGrey);
        box(p, {-28, -7, 9, 14}, kPink, QColor(0xC0, 0x60, 0x80), 2);
        p.restore();
        break;
    }
    case Pictogram::Document:
        sheet(p, {12, 4, 40, 56});
        for (int i = 0; i < 4; ++i)
            line(p, {19, 22.0 + i * 8}, {i == 3 ? 34.0 : 45.0, 22.0 + i * 8}, kBlue, 3);
        break;
    case Pictogram::Receipt: {
        QPolygonF poly;
        poly << QPointF(14, 4) << QPointF(50, 4);
        // The bottom edge zigzags from right to left: i = 0 gives (50, 54), i = 1 gives (44, 60),
        // and so on to i = 6 at (14, 54). Even steps sit on y 54 and odd steps dip to 60.
        for (int i = 0; i <= 6; ++i)
            poly << QPointF(50 - i * 6, i % 2 ? 60 : 54);
        poly << QPointF(14, 54);
        polygon(p, poly, kPaper, kOutline);
        for (int i = 0; i < 3; ++i)
            line(p, {20, 14.0 + i * 8}, {44, 14.0 + i * 8}, kGrey, 2.5);
        line(p, {30, 42}, {44, 42}, kGreen, 4);
        break;
    }
    case Pictogram::BarChart:
        line(p, {8, 6}, {8, 56}, kGrey, 3);
        line(p, {8, 56}, {58, 56}, kGrey, 3);
        box(p, {14, 36, 10, 18}, kBlue, {}, 1);
        box(p, {28, 24, 10, 30}, kGreen, {}, 1);
        box(p, {42, 10, 10, 44}, kOrange, {}, 1);
        break;
    case Pictogram::Percent:
        // A purple disc of radius 26 almost fills the grid, and the white sign is centred on it.
        circle(p, {32, 32}, 26, kPurple);
        label(p, {6, 6, 52, 52}, QStringLiteral("%"), kPaper, 34);
        break;
    case Pictogram::PriceTag: {
        p.save();
        p.translate(32, 32);
        p.rotate(-45);
        // The pointed end is at x -26, and the circle at (-12, 0) drawn next is the hole near that
        // point.
        polygon(p,
                QPolygonF() << QPointF(-26, 0) << QPointF(-14, -14) << QPointF(26, -14)
                            << QPointF(26, 14) << QPointF(-14, 14),
                kOrange, kDarkOrange);
        circle(p, {-12, 0}, 4, kPaper, kDarkOrange);
        line(p, {0, -4}, {18, -4}, kPaper, 3);
        line(p, {0, 4}, {12, 4}, kPaper, 3);
        p.restore();
        break;
    }
    case Pictogram::Cake:
        box(p, {8, 36, 48, 22}, kPink, QColor(0xC0, 0x60, 0x80), 3);
        box(p, {12, 26, 40, 12}, QColor(0xFD, 0xEB, 0xD0), QColor(0xC0, 0x90, 0x60), 3);
        line(p, {8, 47}, {56, 47}, kPaper, 3);
        box(p, {29, 12, 6, 14}, kBlue, {}, 1);
        polygon(
            p, QPolygonF() << QPointF(32, 2) << QPointF(36, 8) << QPointF(32, 12) << QPointF(28, 8),
            kOrange);
        break;
    case Pictogram::Bell: {
        QPainterPath bell;
        // Three cubic curves run from the bottom left (10, 48) up over the crown to the bottom
        // right (54, 48). closeSubpath then draws the straight rim back.
        bell.moveTo(10, 48);
        bell.cubicTo(16, 42, 14, 30, 18, 22);
        bell.cubicTo(22, 12, 42, 12, 46, 22);
        bell.cubicTo(50, 30, 48, 42, 54, 48);
        bell.closeSubpath();
        p.setPen(QPen(kDarkGold, 2));
        p.setBrush(kGold);
        p.drawPath(bell);
        circle(p, {32, 12}, 4, kGold, kDarkGold);
        // The clapper is drawn after the body, so it overlaps the rim.
        circle(p, {32, 53}, 6, kDarkGold);
        break;
    }
    case Pictogram::Truck:
        box(p, {4, 14, 36, 30}, kBlue, kDarkBlue, 2);
        polygon(p,
                QPolygonF() << QPointF(40, 22) << QPointF(52, 22) << QPointF(60, 32)
                            << QPointF(60, 44) << QPointF(40, 44),
                kOrange, kDarkOrange);
        polygon(p,
                QPolygonF() << QPointF(44, 26) << QPointF(51, 26) << QPointF(55, 32)
                            << QPointF(44, 32),
                QColor(0xD6, 0xEC, 0xFA));
        circle(p, {16, 48}, 7, QColor(0x33, 0x33, 0x33), kLightGrey, 2);
        circle(p, {48, 48}, 7, QColor(0x33, 0x33, 0x33), kLightGrey, 2);
        break;
    case Pictogram::Envelope:
        box(p, {6, 14, 52, 36}, kPaper, kBlue, 2);
        p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The flap is an open polyline with no brush, so the V is not filled.
        p.drawPolyline(QPolygonF() << QPointF(7, 16) << QPointF(32, 36) << QPointF(57, 16));
        break;
    case Pictogram::At:
        circle(p, {32, 32}, 26, kBlue);
        label(p, {4, 2, 56, 56}, QStringLiteral("@"), kPaper, 38);
        break;
    case Pictogram::Barcode: {
        box(p, {4, 10, 56, 44}, kPaper, kOutline, 2);
        const int widths[] = {2, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 3, 1, 2};
        qreal x = 10;
        // Bar widths are scaled by 1.3. Even indexes are drawn as bars and odd ones are gaps, and
        // x advances by each scaled width plus 1.2 in both cases.
        for (int i = 0; i < 14; ++i) {
            if (i % 2 == 0)
                box(p, QRectF(x, 16, widths[i] * 1.3, 28), QColor(0x22, 0x22, 0x22), {}, 0);
            x += widths[i] * 1.3 + 1.2;
        }
        line(p, {12, 49}, {52, 49}, kGrey, 2);
        break;
    }
    case Pictogram::IdCard:
        box(p, {4, 12, 56, 40}, QColor(0xD6, 0xEC, 0xFA), kDarkBlue, 4);
        box(p, {9, 19, 18, 24}, kPaper, {}, 2);
        // At scale 0.45 the figure fits the photo box, which spans x 9 to 27 and y 19 to 43. The
        // head has a radius of 4.5, the torso spans x 9.45 to 26.55, and the figure ends at y
        // 41.3.
        person(p, {18, 26}, 0.45, kBlue);
        line(p, {32, 24}, {54, 24}, kDarkBlue, 3);
        line(p, {32, 32}, {54, 32}, kBlue, 3);
        line(p, {32, 40}, {46, 40}, kBlue, 3);
        break;
    case Pictogram::Banknote:
        box(p, {10, 12, 50, 28}, kDarkGreen, {}, 2);
        box(p, {4, 22, 50, 30}, kGreen, kDarkGreen, 2);
        circle(p, {29, 37}, 9, QColor(0x8F, 0xD6, 0x9F));
        label(p, {20, 28, 18, 18}, QStringLiteral("$"), kDarkGreen, 14);
        break;
    case Pictogram::Building:
        box(p, {12, 6, 40, 54}, QColor(0x5D, 0x7E, 0x9E), QColor(0x3E, 0x56, 0x6E), 2);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                box(p, QRectF(17 + col * 11.5, 11 + row * 9.5, 7, 6), QColor(0xCF, 0xE8, 0xFF), {},
                    1);
        box(p, {27, 48, 10, 12}, kGold, {}, 1);
        break;
    case Pictogram::Folders:
        box(p, {14, 6, 20, 10}, QColor(0xD9, 0xA0, 0x2B), {}, 2);
        box(p, {14, 10, 44, 30}, QColor(0xE8, 0xB2, 0x3A), QColor(0xB0, 0x7C, 0x10), 2);
        box(p, {4, 20, 20, 10}, QColor(0xE8, 0xB2, 0x3A), {}, 2);
        box(p, {4, 24, 46, 34}, QColor(0xF8, 0xCF, 0x5E), QColor(0xB0, 0x7C, 0x10), 2);
        break;
    case Pictogram::CreditCard:
        box(p, {4, 12, 56, 40}, kBlue, kDarkBlue, 5);
        box(p, {4, 20, 56, 8}, QColor(0x22, 0x33, 0x44), {}, 0);
        box(p, {10, 34, 12, 9}, kGold, kDarkGold, 2, 1);
        line(p, {30, 44}, {52, 44}, kPaper, 2.5);
        break;
    case Pictogram::Layers: {
        // Each diamond is 52 units wide and 24 high, with its top point at y. They are drawn from
        // the lowest (y 32) to the highest (y 8), so each upper layer overlaps the one below, and
        // white outlines keep them apart.
        auto diamond = [&](qreal y, const QColor& color) {
            polygon(p,
                    QPolygonF() << QPointF(32, y) << QPointF(58, y + 12) << QPointF(32, y + 24)
                                << QPointF(6, y + 12),
                    color, QColor(255, 255, 255), 2);
        };
        diamond(32, kPurple);
        diamond(20, kTeal);
        diamond(8, kBlue);
        break;
    }
    case Pictogram::Key:
        // The ring and the shaft are each stroked twice, first 7 wide in dark gold and then 4 wide
        // in gold on top. This leaves a dark border of 1.5 units on each side.
        circle(p, {18, 32}, 11, {}, kDarkGold, 7);
        circle(p, {18, 32}, 11, {}, kGold, 4);
        line(p, {29, 32}, {58, 32}, kDarkGold, 7);
        line(p, {29, 32}, {58, 32}, kGold, 4);
        line(p, {50, 32}, {50, 44}, kGold, 5);
        line(p, {42, 32}, {42, 41}, kGold, 5);
        break;
    case Pictogram::List:
        for (int i = 0; i < 4; ++i) {
            circle(p, {12, 14.0 + i * 12}, 4, i % 2 ? kGreen : kBlue);
            line(p, {22, 14.0 + i * 12}, {56, 14.0 + i * 12}, kGrey, 4);
        }
        break;
    case Pictogram::Coins:
        // The left stack has four coins whose tops are at y 44, 36, 28 and 20. They are drawn
        // bottom up, so each higher coin covers the one below. The right stack has two lighter
        // coins.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(kDarkGold, 2));
            p.setBrush(kGold);
            p.drawEllipse(QRectF(6, 44 - i * 8, 30, 12));
        }
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(kDarkGold, 2));
            p.setBrush(QColor(0xF7, 0xCB, 0x5A));
            p.drawEllipse(QRectF(28, 44 - i * 8, 30, 12));
        }
        break;
    case Pictogram::Network:
        line(p, {32, 22}, {14, 46}, kGrey, 3);
        line(p, {32, 22}, {50, 46}, kGrey, 3);
        line(p, {14, 46}, {50, 46}, kGrey, 3);
        box(p, {20, 6, 24, 18}, QColor(0x33, 0x44, 0x55), {}, 2);
        box(p, {23, 9, 18, 12}, QColor(0x6C, 0xC4, 0xF5), {}, 1);
        box(p, {2, 40, 24, 18}, QColor(0x33, 0x44, 0x55), {}, 2);
        box(p, {5, 43, 18, 12}, QColor(0x9B, 0xE2, 0xA8), {}, 1);
        box(p, {38, 40, 24, 18}, QColor(0x33, 0x44, 0x55), {}, 2);
        box(p, {41, 43, 18, 12}, QColor(0xF7, 0xCB, 0x5A), {}, 1);
        break;
    case Pictogram::Picture:
        box(p, {4, 10, 56, 44}, QColor(0xBF, 0xE3, 0xFA), kGrey, 2);
        circle(p, {44, 22}, 5, kGold);
        polygon(p,
                QPolygonF() << QPointF(6, 52) << QPointF(24, 26) << QPointF(36, 42)
                            << QPointF(42, 34) << QPointF(58, 52),
                kGreen);
        break;
    case Pictogram::Database:
        // Three cylinders are drawn from the bottom one (i = 2, y 38) up to the top one (i = 0, y
        // 10), so each covers the top of the one beneath. The side is an outlined rectangle, then
        // a borderless rectangle one unit narrower on each side and taller hides its horizontal
        // edges. Two ellipses, the upper one light, give the curved bottom and the lid.
        for (int i = 2; i >= 0; --i) {
            const qreal y = 10 + i * 14;
            p.setPen(QPen(kDarkBlue, 2));
            p.setBrush(i == 0 ? QColor(0x6C, 0xB0, 0xF0) : kBlue);
            p.drawRect(QRectF(10, y + 6, 44, 14));
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(11, y + 5, 42, 16));
            p.setPen(QPen(kDarkBlue, 2));
            p.drawEllipse(QRectF(10, y + 13, 44, 12));
            p.setBrush(QColor(0x6C, 0xB0, 0xF0));
            p.drawEllipse(QRectF(10, y, 44, 12));
        }
        break;
    case Pictogram::Exit:
        box(p, {8, 6, 30, 52}, QColor(0xA0, 0x6A, 0x3C), QColor(0x6E, 0x40, 0x18), 2);
        circle(p, {31, 34}, 2.5, kGold);
        // The arrow is drawn over the door with a white outline, so it stands out from the door's
        // brown.
        polygon(p,
                QPolygonF() << QPointF(30, 26) << QPointF(46, 26) << QPointF(46, 16)
                            << QPointF(62, 32) << QPointF(46, 48) << QPointF(46, 38)
                            << QPointF(30, 38),
                kRed, QColor(255, 255, 255), 2);
        break;
    }
}

// The badge is a disc of radius 12 centred at (50, 50), reaching to 62 in the lower right corner.
// It is green unless the first switch picks another colour, so Check, Plus, ArrowIn and Money stay
// green.
void drawBadge(QPainter& p, PictogramBadge badge) {
    if (badge == PictogramBadge::None)
        return;
    const QPointF c(50, 50);
    QColor back = kGreen;
    switch (badge) {
    case PictogramBadge::Cross:
        back = kRed;
        break;
    case PictogramBadge::Clock:
    case PictogramBadge::Person:
        back = kBlue;
        break;
    case PictogramBadge::ArrowOut:
    case PictogramBadge::Question:
        back = kOrange;
        break;
    case PictogramBadge::Moon:
        back = kDarkPurple;
        break;
    default:
        break;
    }
    // A white ring 2.5 units wide separates the badge from the picture beneath it.
    circle(p, c, 12, back, kPaper, 2.5);
    const QColor white = kPaper;
    switch (badge) {
    case PictogramBadge::Check:
        p.setPen(QPen(white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(44, 50) << QPointF(48.5, 55) << QPointF(56, 45));
        break;
    case PictogramBadge::Cross:
        line(p, {45, 45}, {55, 55}, white, 3);
        line(p, {55, 45}, {45, 55}, white, 3);
        break;
    case PictogramBadge::Clock:
        circle(p, c, 7, {}, white, 2);
        line(p, c, {50, 45}, white, 2);
        line(p, c, {54, 51}, white, 2);
        break;
    case PictogramBadge::Plus:
        line(p, {50, 44}, {50, 56}, white, 3);
        line(p, {44, 50}, {56, 50}, white, 3);
        break;
    case PictogramBadge::ArrowIn:
        line(p, {50, 43}, {50, 55}, white, 3);
        line(p, {45, 50}, {50, 55}, white, 3);
        line(p, {55, 50}, {50, 55}, white, 3);
        break;
    case PictogramBadge::ArrowOut:
        line(p, {50, 57}, {50, 45}, white, 3);
        line(p, {45, 50}, {50, 45}, white, 3);
        line(p, {55, 50}, {50, 45}, white, 3);
        break;
    case PictogramBadge::Question:
        label(p, {38, 38, 24, 24}, QStringLiteral("?"), white, 16);
        break;
    case PictogramBadge::Person:
        // At scale 0.35 the head has a radius of 3.5 at (50, 45.5), and the clipped torso spans y
        // 50.05 to 57.4, inside the disc.
        person(p, {50, 45.5}, 0.35, white);
        break;
    case PictogramBadge::Money:
        label(p, {38, 38, 24, 24}, QStringLiteral("$"), white, 15);
        break;
    case PictogramBadge::Moon: {
        QPainterPath moon;
        moon.addEllipse(c, 7, 7);
        QPainterPath shadow;
        // The smaller disc, offset up and to the right, is cut out of the full disc and leaves a
        // crescent.
        shadow.addEllipse(QPointF(54, 47), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(moon.subtracted(shadow));
        break;
    }
    case PictogramBadge::None:
        break;
    }
}

} // namespace

QPixmap pictogramPixmap(Pictogram kind, int size, PictogramBadge badge, qreal devicePixelRatio) {
    // For example, size 24 at a ratio of 1.5 gives 36 x 36 device pixels and a scale of 36 / 64 =
    // 0.5625 per grid unit. Setting the ratio on the pixmap at the end makes it report 24 logical
    // pixels.
    QPixmap pixmap(qRound(size * devicePixelRatio), qRound(size * devicePixelRatio));
    // The transparent fill lets the button's background show around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(pixmap.width() / 64.0, pixmap.height() / 64.0);
    draw(p, kind);
    drawBadge(p, badge);
    // The painter is ended before the pixmap is changed and returned.
    p.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictogram(Pictogram kind, PictogramBadge badge) {
    QIcon icon;
    // Each size is drawn at a ratio of 1, and QIcon picks among these pixmaps for the size a
    // button requests.
    for (int size : {16, 24, 32, 48, 64}) {
        const QPixmap normal = pictogramPixmap(kind, size, badge);
        icon.addPixmap(normal);
        // A button not available yet keeps its colours, faded, rather than
        // the grey of the style: the ribbon stays readable.
        QPixmap faded(normal.size());
        faded.fill(Qt::transparent);
        QPainter p(&faded);
        // Drawing the normal pixmap at opacity 0.35 onto a transparent one of the same size scales
        // the alpha of every pixel by 0.35.
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, normal);
        p.end();
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon;
}
