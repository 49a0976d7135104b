#pragma once

// Text items of a page gathered into visual lines, for the exports that write
// text rather than drawings (plain text, spreadsheet, RTF).

#include "platform/report/Document.h"

#include <functional>
#include <vector>

namespace report {

struct TextLine {
    double top = 0;
    double height = 0;              // the height of the line's text
    std::vector<const Item*> items; // left to right
};

// The lines of a page's text items, top to bottom. `keep`, when given, says
// which items to take.
std::vector<TextLine> textLines(const Document& document, const Page& page,
                                const std::function<bool(const Item&)>& keep = {});

// A text as one line: each line break inside it (a field typed over several
// lines) becomes one blank, as the text, RTF and spreadsheet exports write it.
QString oneLine(const QString& text);

// The height of a font's line of text in report pixels.
double textHeight(const QFont& font);

} // namespace report
