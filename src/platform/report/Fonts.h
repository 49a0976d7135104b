#pragma once

#include <QFont>
#include <QString>

namespace report {

// The one place where the font names of the report layouts become the fonts
// installed here: Arial becomes Liberation Sans, Tahoma DejaVu Sans, Lucida
// Console the monospace DejaVu Sans Mono, Courier New Liberation Mono, Times New
// Roman Liberation Serif. Other names pass unchanged.
QString mapFontFamily(const QString& family);

// A font for a report element, by its layout name and size in points. Hinting is
// off so that text measures the same on the screen, in a PDF and on paper.
QFont reportFont(const QString& family = QStringLiteral("Arial"), double pointSize = 8,
                 bool bold = false, bool italic = false);

} // namespace report
