#include "platform/ui/DbMemo.h"

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent) {
    m_link.writer = [this] { write(); };
    connect(&m_link, &FieldLink::refresh, this, &DbMemo::showField);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_link.beginTyping();
    });
}

void DbMemo::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

void DbMemo::showField() {
    m_loading = true;
    m_link.setDirty(false);
    // The document is laid out again only for another text.
    const QString mostrado = m_link.value().toString();
    if (mostrado != toPlainText())
        setPlainText(mostrado);
    // Setting it again, even to the same, sends the editor a change of mode.
    if (const bool readOnly = !m_link.canModify(); readOnly != isReadOnly())
        setReadOnly(readOnly);
    m_loading = false;
}

void DbMemo::write() {
    const QString t = toPlainText();
    m_link.writeTyped(t.isEmpty() ? QVariant() : QVariant(t));
}

void DbMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    m_link.writeOnLeave();
}
