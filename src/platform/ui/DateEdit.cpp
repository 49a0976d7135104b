#include "platform/ui/DateEdit.h"

#include "platform/db/DatabaseError.h"
#include "platform/system/DateFormat.h"

#include <QKeyEvent>

namespace {

const QString kShortMask = QStringLiteral("99/99/99; ");
const QString kLongMask = QStringLiteral("99/99/9999; ");
constexpr int kYearStart = 6;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(kShortMask);
    // Emptied (clear(), or every digit deleted) it shows the usual "  /  /  ".
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_changingMask && hasLongYear() && isBlank())
            setShortYear(QString());
    });
    m_link.writer = [this] { write(); };
    connect(&m_link, &FieldLink::refresh, this, &DateEdit::showField);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_link.dataset())
            m_link.beginTyping();
    });
}

bool DateEdit::isBlank() const {
    QString t = displayText();
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

QDate DateEdit::date() const {
    return DateFormat::parse(displayText()).value_or(QDate());
}

void DateEdit::setDate(const QDate& date) {
    const QString shortText = DateFormat::format(date);
    // A year its two digits would place in another century (1950 read as
    // 2050) is shown in four, so that leaving the field keeps it.
    if (date.isValid() && DateFormat::parse(shortText) != date) {
        setMask(kLongMask, date.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    setShortYear(shortText);
}

bool DateEdit::hasLongYear() const {
    return m_longYear;
}

void DateEdit::setMask(const QString& mask, const QString& text) {
    // A new mask empties the text for a moment: that is no emptying by the operator.
    m_changingMask = true;
    const bool longYear = mask == kLongMask;
    if (longYear != m_longYear)
        setInputMask(mask);
    m_longYear = longYear;
    setText(text);
    m_changingMask = false;
}

void DateEdit::setShortYear(const QString& text) {
    setMask(kShortMask, text);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const QString shown = displayText();
    const bool yearFull = shown.size() >= kYearStart + 2 && isAsciiDigit(shown[kYearStart]) &&
                          isAsciiDigit(shown[kYearStart + 1]);
    if (!hasLongYear() && typed.size() == 1 && isAsciiDigit(typed[0]) && !hasSelectedText() &&
        cursorPosition() >= kYearStart + 2 && yearFull) {
        // A third digit of the year: the year is being typed in four.
        setMask(kLongMask, shown.left(kYearStart + 2) + typed);
        setCursorPosition(kYearStart + 3);
        emit textEdited(text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

void DateEdit::showField() {
    if (!m_link.dataset())
        return;
    m_link.setDirty(false);
    const Field* f = m_link.field();
    setDate(f && m_link.hasRow() ? f->asDate() : QDate());
    setReadOnly(!m_link.canModify());
}

void DateEdit::write() {
    if (!m_link.isDirty())
        return;
    if (isBlank()) {
        m_link.writeTyped(QVariant());
        return;
    }
    const QDate d = date();
    if (!d.isValid() && m_caption.isEmpty())
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(displayText()));
    if (!d.isValid())
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida para o campo \"%2\": "
                                           "digite dia, mês e ano como dd/mm/aa")
                                .arg(displayText(), m_caption));
    m_link.writeTyped(d);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    if (hasLongYear()) {
        const QString shown = displayText();
        const QString year = shown.mid(kYearStart).trimmed();
        const std::optional<QDate> typed = DateFormat::parse(shown);
        const QString shortText = shown.left(kYearStart) + year.right(2);
        if (year.size() <= 2)
            setShortYear(shown.left(kYearStart) + year);
        else if (typed && year.size() == 4 && DateFormat::parse(shortText) == typed)
            setShortYear(shortText);
    }
    QLineEdit::focusOutEvent(event);
    if (m_link.dataset())
        m_link.writeOnLeave();
}
