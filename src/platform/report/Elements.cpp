/*
 * Turns each report element into Items on the current page through a RenderContext. The text
 * elements end in TextElement::renderText, which fits text to its box: one item cut to the box
 * width in clip mode, or one item per line in wrap mode, stretching the band when asked. Besides
 * the drawn text, each item keeps the number, mask or date it shows, and the whole text when it
 * was cut, for the exports to write. Shapes, pictures and barcodes add one item each, or none when
 * there is nothing to draw.
 */
#include "platform/report/Elements.h"

#include "platform/report/NumberFormat.h"
#include "platform/report/Renderer_p.h"
#include "platform/system/DateFormat.h"
#include "platform/system/FormatRecord.h"
#include "platform/system/NumberFormat.h"

#include <QDateTime>

namespace report {

namespace {

// Whether a display mask shows a date and no time of day ("dd/MM/yy").
bool showsDateOnly(const QString& mask) {
    // Lowercase m counts as minutes, so a mask must write the month as M; "dd/MM/yy" passes and
    // "dd/MM/yy hh:mm" does not.
    return mask.contains(u'd') && mask.contains(u'M') && mask.contains(u'y') &&
           !mask.contains(u'h') && !mask.contains(u'H') && !mask.contains(u'm') &&
           !mask.contains(u's');
}

// The date a field's value shows when it is a date (a timestamp at midnight,
// or one shown through a mask without the time, counts as its date); invalid
// otherwise.
QDate dateOf(const QVariant& value, const QString& mask) {
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime &&
        (value.toDateTime().time() == QTime(0, 0) || showsDateOnly(mask)))
        return value.toDateTime().date();
    return QDate();
}

// The longest part of a text that fits a width: its start, or for a
// right-aligned text its end (the part a box cut at its edges would show).
QString fitting(RenderContext& context, int font, const QString& text, double width, bool keepEnd) {
    qsizetype low = 0;
    qsizetype high = text.size();
    // Binary search on the character count: low always fits (zero characters do) and mid rounds up
    // so the loop ends. For "abcdef" in width 30, with characters 10 wide, it settles on 3.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        const QString part = keepEnd ? text.right(mid) : text.left(mid);
        if (context.textWidth(font, part) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return keepEnd ? text.right(low) : text.left(low);
}

QStringList wrapped(RenderContext& context, int font, const QString& text, double width) {
    QStringList lines;
    const auto fits = [&](const QString& s) { return context.textWidth(font, s) <= width; };
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        // SkipEmptyParts drops the empty words, so runs of blanks collapse to single blanks in the
        // wrapped lines.
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fits(candidate)) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // A word wider than the box is broken where the box ends.
            while (line.size() > 1 && !fits(line)) {
                QString head = fitting(context, font, line, width, false);
                if (head.isEmpty())
                    head = line.left(1);
                lines << head;
                line = line.mid(head.size());
            }
        }
        // Each paragraph closes with its last line, even an empty one, so blank paragraphs keep
        // their line.
        lines << line;
    }
    return lines;
}

} // namespace

void TextElement::renderText(RenderContext& context, const QString& text,
                             const std::optional<double>& number, const QString& mask,
                             const QDate& date) const {
    // Empty text adds no item at all, so the page and the exports get nothing.
    if (text.isEmpty())
        return;
    const int font = context.fontIndex(m_font);
    const QRectF box = rect();

    Item item;
    item.kind = Item::Text;
    item.align = m_align;
    item.font = font;
    item.hasNumber = number.has_value();
    item.number = number.value_or(0.0);
    item.mask = mask;
    item.date = date;

    // Modes other than Wrap give one item over the whole box; only Clip cuts text that is too
    // wide, keeping its start, or its end when right-aligned.
    if (m_mode != TextMode::Wrap) {
        item.rect = box;
        item.text = text;
        if (m_mode == TextMode::Clip && context.textWidth(font, text) > box.width()) {
            item.text = fitting(context, font, text, box.width(), m_align == Align::Right);
            item.wholeText = text;
        }
        context.add(std::move(item));
        return;
    }

    const QStringList lines = wrapped(context, font, text, box.width());
    const double lineHeight = context.lineHeight(font);
    qsizetype shown = lines.size();
    // Without stretch, only the lines that fit the box height are shown, at least one: a 30-pixel
    // box with 14-pixel lines shows 2.
    if (!m_stretch)
        shown = std::min<qsizetype>(shown,
                                    std::max<qsizetype>(1, qsizetype(box.height() / lineHeight)));
    for (qsizetype i = 0; i < shown; ++i) {
        Item line = item;
        line.rect = QRectF(box.x(), box.y() + double(i) * lineHeight, box.width(), lineHeight);
        line.text = lines.at(i);
        // The last line shown carries the lines the box has no room for.
        if (i + 1 == shown && shown < lines.size())
            line.wholeText = lines.mid(i).join(u' ');
        // Only text that stayed on one line keeps its number or date, since a value split over
        // lines is no longer one value.
        line.hasNumber = item.hasNumber && lines.size() == 1;
        if (lines.size() != 1)
            line.date = QDate();
        // An empty line still takes its slot in height but adds no item.
        if (!line.text.isEmpty())
            context.add(std::move(line));
    }
    // With stretch every line is shown and the band is asked to reach down to the last line's
    // bottom.
    if (m_stretch)
        context.stretchTo(box.y() + double(shown) * lineHeight);
}

// Clears any earlier number, mask and date, so plain text carries none of them.
Label& Label::setText(const QString& text) {
    m_text = text;
    m_number.reset();
    m_mask.clear();
    m_date = QDate();
    // A text a number mask or the date format wrote while the report exists
    // (a caption its dialog formatted, a before-print hook's amount) shows
    // that value.
    if (const std::optional<FormatRecord::Value> value = FormatRecord::valueOf(text)) {
        m_number = value->number;
        m_mask = value->mask;
        m_date = value->date;
    }
    return *this;
}

Label& Label::setNumber(double value, const QString& mask) {
    // setText may read a value out of the formatted text; the given value and mask then replace
    // what it read.
    setText(formatNumber(value, mask));
    m_number = value;
    m_mask = mask;
    return *this;
}

Label& Label::setDate(const QDate& date) {
    // setText clears the date or reads one from the text; setting the given date afterwards makes
    // it win.
    setText(date.toString(QStringLiteral("dd/MM/yy")));
    m_date = date;
    return *this;
}

void Label::render(RenderContext& context) const {
    renderText(context, m_text, m_number, m_mask, m_date);
}

void DataText::render(RenderContext& context) const {
    const Row row = context.band().row();
    if (!row.isValid())
        return;
    const ReportSource* source = row.source();
    // The field index is looked up once per source and reused while rows come from that same
    // source.
    if (m_cachedSource != source) {
        m_cachedSource = source;
        m_cachedIndex = source->fieldIndex(m_field);
    }
    const QVariant value = source->value(row.index(), m_cachedIndex);
    const QString text = formatValue(value, m_mask);
    if (isNumber(value)) {
        renderText(context, text, value.toDouble(), m_mask);
        return;
    }
    // A text column shown through a number or a date mask (a copied row that
    // keeps its amount as text) holds that number or date when it reads as one.
    if (value.metaType().id() == QMetaType::QString && !m_mask.isEmpty()) {
        if (showsDateOnly(m_mask)) {
            if (const std::optional<QDate> date = DateFormat::parse(text)) {
                renderText(context, text, std::nullopt, QString(), *date);
                return;
            }
        } else if (FormatRecord::isValueMask(m_mask)) {
            if (const std::optional<double> number = NumberFormat::parse(text)) {
                renderText(context, text, *number, m_mask);
                return;
            }
        }
    }
    // Anything else is plain text, with a date only when dateOf finds one.
    renderText(context, text, std::nullopt, QString(), dateOf(value, m_mask));
}

void SystemText::render(RenderContext& context) const {
    const QDateTime moment = context.printTime();
    QString value;
    switch (m_kind) {
    case SystemData::Date:
        value = moment.toString(m_format.isEmpty() ? QStringLiteral("dd/MM/yy") : m_format);
        break;
    case SystemData::Time:
        value = moment.toString(m_format.isEmpty() ? QStringLiteral("hh:mm:ss") : m_format);
        break;
    case SystemData::DateTime:
        value =
            moment.toString(m_format.isEmpty() ? QStringLiteral("dd/MM/yy hh:mm:ss") : m_format);
        break;
    case SystemData::PageNumber:
        value = QString::number(context.pageNumber());
        break;
    }
    // The printing date alone is a date in the spreadsheet too.
    const bool dateOnly = m_kind == SystemData::Date && m_prefix.isEmpty() &&
                          (m_format.isEmpty() || showsDateOnly(m_format));
    renderText(context, m_prefix + value, std::nullopt, QString(),
               dateOnly ? moment.date() : QDate());
}

Memo::Memo(const QRectF& rect, const QString& text) : TextElementOf(rect) {
    // A memo always wraps; the mode is set before the text.
    m_mode = TextMode::Wrap;
    setText(text);
}

Memo& Memo::setText(const QString& text) {
    m_lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    return *this;
}

void Memo::render(RenderContext& context) const {
    renderText(context, m_lines.join(u'\n'));
}

TotalText::TotalText(const QRectF& rect, const Total& total) : TextElementOf(rect), m_total(total) {
    m_align = Align::Right;
}

void TotalText::render(RenderContext& context) const {
    double value = 0;
    // Band scope asks the band, which gives the group's total in a group band and the grand total
    // elsewhere.
    switch (m_scope) {
    case Scope::Band:
        value = context.band().total(m_total);
        break;
    case Scope::Group:
        value = m_total.group(context.band().groupLevel());
        break;
    case Scope::Grand:
        value = m_total.grand();
        break;
    }
    renderText(context, formatNumber(value, m_mask), value, m_mask);
}

void Shape::render(RenderContext& context) const {
    Item item;
    item.penWidth = m_penWidth;
    item.filled = m_filled;
    const QRectF box = rect();
    switch (m_kind) {
    case Kind::HorizontalLine:
        item.kind = Item::Line;
        // A line item runs from rect's top-left to its bottom-right, so a horizontal line has zero
        // height and a vertical one zero width.
        item.rect = QRectF(box.topLeft(), QPointF(box.right(), box.top()));
        break;
    case Kind::VerticalLine:
        item.kind = Item::Line;
        item.rect = QRectF(box.topLeft(), QPointF(box.left(), box.bottom()));
        break;
    case Kind::Rectangle:
        item.kind = Item::Rectangle;
        item.rect = box;
        break;
    }
    context.add(std::move(item));
}

void Picture::render(RenderContext& context) const {
    if (m_image.isNull())
        return;
    Item item;
    item.kind = Item::Image;
    item.image = m_image;
    const QRectF box = rect();
    switch (m_scaling) {
    case Scaling::Stretch:
        item.rect = box;
        break;
    // The image is scaled to fit inside the box, anchored at its top-left; a 200x100 image in a
    // 100x100 box becomes 100x50.
    case Scaling::KeepAspect: {
        QSizeF size = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        item.rect = QRectF(box.topLeft(), size);
        break;
    }
    case Scaling::None:
        // The image keeps its own pixel size and may pass the box.
        item.rect = QRectF(box.topLeft(), QSizeF(m_image.size()));
        break;
    }
    context.add(std::move(item));
}

Barcode::Barcode(const QRectF& rect, BarcodeDrawer drawer) : Element(rect) {
    setDrawer(std::move(drawer));
}

Barcode& Barcode::setDrawer(BarcodeDrawer drawer) {
    // An empty function is stored as null, so render can skip the barcode with a plain pointer
    // test.
    m_drawer = drawer ? std::make_shared<const BarcodeDrawer>(std::move(drawer)) : nullptr;
    return *this;
}

void Barcode::render(RenderContext& context) const {
    if (!m_drawer || m_code.trimmed().isEmpty())
        return;
    Item item;
    item.kind = Item::Barcode;
    item.rect = rect();
    item.text = m_code;
    // The item shares the drawer, so it keeps this one even after the element is given another.
    item.drawer = m_drawer;
    context.add(std::move(item));
}

} // namespace report
