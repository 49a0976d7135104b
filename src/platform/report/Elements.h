#pragma once

#include "platform/report/Document.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace report {

class RenderContext;
class Total;

// Something a band prints. Positions are report pixels from the band's top-left
// corner (the band starts at the page's left margin).
class Element {
public:
    explicit Element(const QRectF& rect) : m_rect(rect) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const QRectF& rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    // Hidden elements print nothing; a before-print hook may hide and show them.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Adds the element's items, in band coordinates, for one printing of its band.
    virtual void render(RenderContext& context) const = 0;

private:
    QRectF m_rect;
    QString m_name;
    bool m_visible = true;
};

// How a text that does not fit its box prints: whole, running past the box
// (captions whose box grows with the text); cut at the box's edge; or broken
// into lines at blanks inside the box's width, as many lines as the box holds,
// or all of them when the element stretches its band.
enum class TextMode { Overflow, Clip, Wrap };

class TextElement : public Element {
public:
    using Element::Element;

    Align alignment() const { return m_align; }
    TextMode mode() const { return m_mode; }
    bool stretches() const { return m_stretch; }
    // The element's own font; without one it takes the report's font.
    const std::optional<QFont>& font() const { return m_font; }

protected:
    // Emits a text in this element's box. `number`, when given, is the value the
    // text shows, written as a number by the spreadsheet export; `date`, when
    // valid, the date it shows, written as a date.
    void renderText(RenderContext& context, const QString& text,
                    const std::optional<double>& number = std::nullopt,
                    const QString& mask = QString(), const QDate& date = QDate()) const;

    Align m_align = Align::Left;
    TextMode m_mode = TextMode::Overflow;
    bool m_stretch = false;
    std::optional<QFont> m_font;
};

// The setters every text element shares, returning the element itself so that a
// declaration reads as one line: band.addField(...).setMask("#,##0.00").setAlignment(Align::Right).
template <class Self> class TextElementOf : public TextElement {
public:
    using TextElement::TextElement;

    Self& setAlignment(Align align) {
        m_align = align;
        return self();
    }
    Self& setFont(const QFont& font) {
        m_font = font;
        return self();
    }
    Self& setMode(TextMode mode) {
        m_mode = mode;
        return self();
    }
    Self& setWordWrap(bool on = true) {
        m_mode = on ? TextMode::Wrap : TextMode::Overflow;
        return self();
    }
    Self& setClipped(bool on = true) {
        m_mode = on ? TextMode::Clip : TextMode::Overflow;
        return self();
    }
    // A wrapped text that needs more lines than its box holds makes its band taller.
    Self& setStretch(bool on = true) {
        m_stretch = on;
        return self();
    }
    Self& setName(const QString& name) {
        Element::setName(name);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A fixed text; before-print hooks set it for each printing.
class Label : public TextElementOf<Label> {
public:
    Label(const QRectF& rect, const QString& text) : TextElementOf(rect), m_text(text) {}

    const QString& text() const { return m_text; }
    // A text that a number mask or the date format wrote while the report
    // exists (FormatRecord) keeps the number or the date it shows, as
    // setNumber and setDate would; any other text is only a text.
    Label& setText(const QString& text);
    // The number as the mask shows it; the spreadsheet export writes the number.
    Label& setNumber(double value, const QString& mask);
    // The date as "dd/mm/yy"; the spreadsheet export writes a date cell.
    Label& setDate(const QDate& date);

    void render(RenderContext& context) const override;

private:
    QString m_text;
    std::optional<double> m_number;
    QString m_mask;
    QDate m_date;
};

// The value of a field of the band's current row, shown through a display mask
// (a number mask such as "#,##0.00", or a Qt date format for dates). A text
// value prints as it is; under an amount mask or a date mask it is written to
// the spreadsheet as the number or the date it reads as.
class DataText : public TextElementOf<DataText> {
public:
    DataText(const QRectF& rect, const QString& field) : TextElementOf(rect), m_field(field) {}

    const QString& field() const { return m_field; }
    const QString& mask() const { return m_mask; }
    DataText& setMask(const QString& mask) {
        m_mask = mask;
        return *this;
    }

    void render(RenderContext& context) const override;

private:
    QString m_field;
    QString m_mask;
    mutable const void* m_cachedSource = nullptr;
    mutable int m_cachedIndex = -1;
};

enum class SystemData { Date, Time, DateTime, PageNumber };

// The printing date or time (taken once when the report is prepared, so every
// page and every rendering shows the same moment) or the page number, after an
// optional prefix ("Pagina: ").
class SystemText : public TextElementOf<SystemText> {
public:
    SystemText(const QRectF& rect, SystemData kind) : TextElementOf(rect), m_kind(kind) {}

    SystemData kind() const { return m_kind; }
    SystemText& setPrefix(const QString& prefix) {
        m_prefix = prefix;
        return *this;
    }
    // A Qt date-time format in place of the default "dd/MM/yy", "hh:mm:ss" or both.
    SystemText& setFormat(const QString& format) {
        m_format = format;
        return *this;
    }

    void render(RenderContext& context) const override;

private:
    SystemData m_kind;
    QString m_prefix;
    QString m_format;
};

// Several lines of text, wrapped inside its box.
class Memo : public TextElementOf<Memo> {
public:
    Memo(const QRectF& rect, const QString& text);

    QString text() const { return m_lines.join(u'\n'); }
    Memo& setText(const QString& text);
    Memo& setLines(const QStringList& lines) {
        m_lines = lines;
        return *this;
    }
    const QStringList& lines() const { return m_lines; }

    void render(RenderContext& context) const override;

private:
    QStringList m_lines;
};

// A declared total: in a group header or footer the total of that group, in any
// other band the grand total (or the one chosen by setScope).
class TotalText : public TextElementOf<TotalText> {
public:
    enum class Scope { Band, Group, Grand };

    TotalText(const QRectF& rect, const Total& total);

    TotalText& setMask(const QString& mask) {
        m_mask = mask;
        return *this;
    }
    TotalText& setScope(Scope scope) {
        m_scope = scope;
        return *this;
    }

    void render(RenderContext& context) const override;

private:
    const Total& m_total;
    QString m_mask = QStringLiteral("#,##0.00");
    Scope m_scope = Scope::Band;
};

// A line or a rectangle. A horizontal line is drawn along the top of its box, a
// vertical one along its left side.
class Shape : public Element {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };

    Shape(const QRectF& rect, Kind kind) : Element(rect), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    Shape& setPenWidth(double width) {
        m_penWidth = width;
        return *this;
    }
    Shape& setFilled(bool filled = true) {
        m_filled = filled;
        return *this;
    }

    void render(RenderContext& context) const override;

private:
    Kind m_kind;
    double m_penWidth = 1;
    bool m_filled = false;
};

class Picture : public Element {
public:
    enum class Scaling { Stretch, KeepAspect, None };

    Picture(const QRectF& rect, const QImage& image) : Element(rect), m_image(image) {}

    const QImage& image() const { return m_image; }
    Picture& setImage(const QImage& image) {
        m_image = image;
        return *this;
    }
    Picture& setScaling(Scaling scaling) {
        m_scaling = scaling;
        return *this;
    }

    void render(RenderContext& context) const override;

private:
    QImage m_image;
    Scaling m_scaling = Scaling::Stretch;
};

// The place of a barcode: the code is set per printing and drawn by the drawer
// the barcode layer gives. Without a drawer or a code nothing prints.
class Barcode : public Element {
public:
    Barcode(const QRectF& rect, BarcodeDrawer drawer);

    const QString& code() const { return m_code; }
    Barcode& setCode(const QString& code) {
        m_code = code;
        return *this;
    }
    Barcode& setDrawer(BarcodeDrawer drawer);

    void render(RenderContext& context) const override;

private:
    QString m_code;
    std::shared_ptr<const BarcodeDrawer> m_drawer;
};

} // namespace report
