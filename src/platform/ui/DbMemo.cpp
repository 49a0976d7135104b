#include "platform/ui/DbMemo.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent) {
    m_link.writer = [this] { write(); };
    connect(&m_link, &FieldLink::refresh, this, &DbMemo::showField);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading || m_link.isDirty())
            return;
        try {
            m_link.beginEdit();
            m_link.setDirty(true);
        } catch (const DatabaseError& e) {
            showField();
            showErrorBox(e.text());
        }
    });
}

void DbMemo::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

void DbMemo::showField() {
    m_loading = true;
    m_link.setDirty(false);
    setPlainText(m_link.value().toString());
    setReadOnly(!m_link.canModify());
    m_loading = false;
}

void DbMemo::write() {
    if (!m_link.isDirty())
        return;
    m_link.setDirty(false);
    try {
        const QString t = toPlainText();
        m_link.setValue(t.isEmpty() ? QVariant() : QVariant(t));
    } catch (...) {
        m_link.setDirty(true);
        throw;
    }
}

void DbMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    try {
        write();
    } catch (const DatabaseError& e) {
        showErrorBox(e.text());
    }
}
