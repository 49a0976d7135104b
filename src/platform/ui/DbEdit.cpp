#include "platform/ui/DbEdit.h"

#include "platform/db/DatabaseError.h"
#include "platform/system/DateFormat.h"
#include "platform/ui/DateEdit.h"

#include <QKeyEvent>

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent) {
    m_link.writer = [this] { write(); };
    connect(&m_link, &FieldLink::refresh, this, &DbEdit::showField);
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
    return f && f->type() == FieldType::Float;
}

void DbEdit::setDateMask(const QString& caption) {
    m_dateCaption = caption;
    setInputMask(QStringLiteral("99/99/99; "));
}

void DbEdit::write() {
    if (!m_dateCaption.isEmpty()) {
        const QString mostrado = displayText();
        if (QString(mostrado).remove(u'/').trimmed().isEmpty()) {
            m_link.writeTyped(QVariant());
            return;
        }
        const std::optional<QDate> data = DateFormat::parse(mostrado);
        if (!data)
            throw DatabaseError(QStringLiteral("'%1' não é uma data válida para o campo \"%2\": "
                                               "digite dia, mês e ano como dd/mm/aa")
                                    .arg(mostrado, m_dateCaption));
        m_link.writeTyped(*data);
        return;
    }
    const QString t = text();
    m_link.writeTyped(t.isEmpty() ? QVariant() : QVariant(t));
}

void DbEdit::keyPressEvent(QKeyEvent* event) {
    if (!m_dateCaption.isEmpty() && typeYearPastMaskEnd(*this, *event))
        return;
    if (event->text() == u"." && isNumberField() && !isReadOnly()) {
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
