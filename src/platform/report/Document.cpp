#include "platform/report/Document.h"

#include "platform/report/TextLines_p.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {
// The plain-text grid: a character is 6 report pixels wide (16 to the inch), so
// a Letter page between 10 mm margins holds 123 columns.
constexpr double kColumnWidth = 6.0;
} // namespace

int Document::addFont(const QFont& font) {
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font)
            return static_cast<int>(i);
    m_fonts.push_back(font);
    return static_cast<int>(m_fonts.size() - 1);
}

QPageLayout Document::pageLayout() const {
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString oneLine(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

double textHeight(const QFont& font) {
    return font.pointSizeF() * kPixelsPerInch / 72.0 * 1.15;
}

std::vector<TextLine> textLines(const Document& document, const Page& page,
                                const std::function<bool(const Item&)>& keep) {
    std::vector<const Item*> texts;
    for (const Item& item : page.items)
        if (item.kind == Item::Text && !item.text.isEmpty() && (!keep || keep(item)))
            texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Item* a, const Item* b) { return a->rect.top() < b->rect.top(); });

    std::vector<TextLine> lines;
    for (const Item* item : texts) {
        const double height = textHeight(document.font(item->font));
        // Texts whose tops lie within half a line of the line's first text share
        // its line, so captions a pixel or two apart still read as one line.
        if (lines.empty() || item->rect.top() >= lines.back().top + lines.back().height * 0.5)
            lines.push_back(TextLine{item->rect.top(), height, {}});
        TextLine& line = lines.back();
        line.height = std::max(line.height, height);
        line.items.push_back(item);
    }
    for (TextLine& line : lines)
        std::stable_sort(line.items.begin(), line.items.end(), [](const Item* a, const Item* b) {
            return a->rect.left() < b->rect.left();
        });
    return lines;
}

QString Document::pageText(int index) const {
    if (index < 0 || index >= pageCount())
        return QString();
    const std::vector<TextLine> lines = textLines(*this, pages[static_cast<size_t>(index)]);
    QString out;
    double previousTop = margins.top();
    double previousHeight = 0;
    for (const TextLine& line : lines) {
        // Blank lines stand for the empty space above the line; rows of a
        // listing, a line and a half apart or closer, follow one another.
        if (previousHeight > 0) {
            const int blanks = int(std::floor((line.top - previousTop) / (1.75 * previousHeight)));
            for (int i = 0; i < blanks; ++i)
                out += u'\n';
        }
        QString text;
        for (const Item* item : line.items) {
            const double left = item->rect.left() - margins.left();
            const QString shown = oneLine(item->text);
            const qsizetype length = shown.size();
            qsizetype start = 0;
            switch (item->align) {
            case Align::Left:
                start = std::lround(left / kColumnWidth);
                break;
            case Align::Right:
                start = std::lround((left + item->rect.width()) / kColumnWidth) - length;
                break;
            case Align::Center:
                start = std::lround((left + item->rect.width() / 2) / kColumnWidth) - length / 2;
                break;
            }
            // Never over the text before it: one blank at least between them.
            const qsizetype earliest = text.isEmpty() ? 0 : text.size() + 1;
            start = std::max(start, earliest);
            text += QString(start - text.size(), u' ');
            text += shown;
        }
        out += text;
        out += u'\n';
        previousTop = line.top;
        previousHeight = line.height;
    }
    return out;
}

QString Document::text() const {
    QStringList pagesText;
    for (int i = 0; i < pageCount(); ++i)
        pagesText << pageText(i);
    return pagesText.join(u'\f');
}

} // namespace report
