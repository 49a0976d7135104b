#include "platform/ui/DateEdit.h"

#include "platform/db/DatabaseError.h"
#include "platform/system/DateFormat.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/PastedText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

namespace {

const QString kShortMask = QStringLiteral("99/99/99; ");
const QString kLongMask = QStringLiteral("99/99/9999; ");
constexpr int kYearStart = 6;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits of a whole date, ddmmyy or ddmmyyyy, when the text is one: with
// separators, day and month may have one digit; without, it has six or eight.
std::optional<QString> wholeDateDigits(const QString& text) {
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})$"));
    static const QRegularExpression joined(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4}|\\d{2})$"));
    QRegularExpressionMatch m = separated.match(text);
    if (!m.hasMatch())
        m = joined.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).rightJustified(2, u'0') + m.captured(2).rightJustified(2, u'0') +
           m.captured(3);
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

bool DateEdit::event(QEvent* event) {
    if (takePastedText(*this, *event, [this](const QString& text) { typePasted(text); }))
        return true;
    return QLineEdit::event(event);
}

void DateEdit::typePasted(const QString& text) {
    const QString pasted = withoutControlCharacters(text).trimmed();
    if (const std::optional<QString> digits = wholeDateDigits(pasted)) {
        setShortYear(QString());
        setCursorPosition(0);
        for (const QChar c : *digits)
            typeCharacter(c);
        return;
    }
    for (const QChar c : pasted)
        typeCharacter(c);
}

void DateEdit::typeCharacter(QChar c) {
    const int key = isAsciiDigit(c) ? Qt::Key_0 + (c.unicode() - u'0') : c.toUpper().unicode();
    QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    keyPressEvent(&typed);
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
    const QString caption = m_link.caption();
    if (!d.isValid() && caption.isEmpty())
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(displayText()));
    if (!d.isValid())
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida para o campo \"%2\": "
                                           "digite dia, mês e ano como dd/mm/aa")
                                .arg(displayText(), caption));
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
    if (!m_link.dataset())
        return;
    if (!m_link.isDirty() || isBlank() || date().isValid()) {
        m_link.writeOnLeave();
        return;
    }
    // Refused once the focus has settled where it went, never from inside its
    // move: the window may be closing (Esc, "Retornar"), and a message shown
    // now would leave the focus where the move puts it. A message or a picker
    // over the window is no leaving.
    if (movesBetweenControls(event->reason()))
        QMetaObject::invokeMethod(this, &DateEdit::refuseIfNoDate, Qt::QueuedConnection);
}

void DateEdit::refuseIfNoDate() {
    if (!m_link.dataset() || !m_link.isDirty() || !isVisible() || !window()->isVisible())
        return;
    if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        return;
    try {
        write();
    } catch (const DatabaseError& e) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
        showErrorBox(e.text());
    }
}
