#include "platform/ui/DateEdit.h"

#include "platform/db/DatabaseError.h"
#include "platform/system/DateFormat.h"

#include <QKeyEvent>

bool typeYearPastMaskEnd(QLineEdit& edit, const QKeyEvent& key) {
    const QString typed = key.text();
    const QString shown = edit.displayText();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit();
    const bool wholeDate = shown.size() == 8 && shown.at(6).isDigit() && shown.at(7).isDigit();
    if (!digit || !wholeDate || edit.isReadOnly() || edit.hasSelectedText() ||
        edit.cursorPosition() != shown.size() ||
        (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    edit.setText(shown.left(6) + shown.at(7) + typed);
    edit.setCursorPosition(shown.size());
    emit edit.textEdited(edit.text());
    return true;
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/99; "));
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
    setText(DateFormat::format(date));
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
    if (!d.isValid())
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(displayText()));
    m_link.writeTyped(d);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (!typeYearPastMaskEnd(*this, *event))
        QLineEdit::keyPressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (m_link.dataset())
        m_link.writeOnLeave();
}
