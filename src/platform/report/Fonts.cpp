/*
 * Turns the font names used by report layouts into installed families and builds the QFont each
 * report element is drawn with. reportFont maps the name first, then sets the size, weight and
 * slant, along with the options that keep measured text and printed text the same.
 */
#include "platform/report/Fonts.h"

#include <QHash>

namespace report {

QString mapFontFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("lucida console"), QStringLiteral("DejaVu Sans Mono")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    // The lookup key is trimmed and lower-cased, so " Arial " and "ARIAL" both give Liberation
    // Sans; a name not in the table comes back exactly as passed, spaces included.
    return map.value(family.trimmed().toLower(), family);
}

QFont reportFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(mapFontFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Hinting and kerning are both off, so a text's width depends only on the font's design and
    // not on the device that draws it.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    if (font.family() == QLatin1String("DejaVu Sans Mono") ||
        font.family() == QLatin1String("Liberation Mono"))
        font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace report
