/*
 * Ties a line edit to a field through its link. Each refresh shows the field's text and read-only
 * state, and an edit by the operator starts typing on the link. Leaving the edit, or a write asked
 * for by the link, takes the text back into the field, an empty text as NULL.
 */
#include "platform/ui/DbEdit.h"

#include <QKeyEvent>

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent) {
    m_link.writer = [this] { write(); };
    m_link.setControl(this);
    connect(&m_link, &FieldLink::refresh, this, &DbEdit::showField);
    // Only the operator's edits start typing: setText in showField sends no textEdited.
    connect(this, &QLineEdit::textEdited, &m_link, &FieldLink::beginTyping);
}

DbEdit::DbEdit(Dataset& dataset, const QString& fieldName, QWidget* parent) : DbEdit(parent) {
    bind(dataset, fieldName);
}

void DbEdit::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

void DbEdit::setLetterCase(LetterCase letterCase) {
    ::setLetterCase(this, letterCase);
}

void DbEdit::setPasswordMode(bool password) {
    makePasswordEdit(this, password);
}

void DbEdit::showField() {
    // Cleared first, since the text shown next is the field's own and has nothing to write back.
    m_link.setDirty(false);
    // A register's move refreshes some forty edits, most of them showing the
    // same text as before (an empty column stays empty): only a changed text
    // is laid out again.
    const QString mostrado = m_link.text();
    if (mostrado != text())
        setText(mostrado);
    showReadOnly();
}

void DbEdit::setDisplayOnly(bool displayOnly) {
    m_displayOnly = displayOnly;
    showReadOnly();
}

void DbEdit::showReadOnly() {
    // QLineEdit leaves an unchanged mode alone.
    setReadOnly(m_displayOnly || !m_link.canModify());
}

bool DbEdit::isNumberField() const {
    const Field* f = m_link.field();
    // Only Float fields count as numbers for the decimal-comma swap.
    return f && f->type() == FieldType::Float;
}

void DbEdit::write() {
    const QString t = text();
    m_link.writeTyped(t.isEmpty() ? QVariant() : QVariant(t));
}

void DbEdit::keyPressEvent(QKeyEvent* event) {
    if (event->text() == u"." && isNumberField() && !isReadOnly()) {
        // The comma key keeps the typed modifiers. Typing 12.5 in a Float field shows 12,5.
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DbEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_link.writeOnLeave();
}
