/*
 * Keeps a check box in step with a text field. A refresh of the link checks the box when the
 * trimmed field text equals the checked value, and a click writes either value at once.
 */
#include "platform/ui/DbCheckBox.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(&m_link, &FieldLink::refresh, this, &DbCheckBox::showField);
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        try {
            m_link.setValue(on ? m_checked : m_unchecked);
        } catch (const DatabaseError& e) {
            // A refused write puts the box back as the field holds it before the message shows.
            showField();
            showErrorBox(e.text());
        }
    });
}

void DbCheckBox::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

void DbCheckBox::setValues(const QString& checked, const QString& unchecked) {
    m_checked = checked;
    m_unchecked = unchecked;
    showField();
}

void DbCheckBox::showField() {
    setChecked(m_link.value().toString().trimmed() == m_checked);
    setEnabled(m_link.canModify());
}
