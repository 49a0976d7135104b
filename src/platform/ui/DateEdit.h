#pragma once

#include "platform/ui/FieldLink.h"

#include <QDate>
#include <QLineEdit>

// The masked date edit of the dialogs: "dd/mm/yy" typed over the mask, shown
// "  /  /  " when empty. maskedText() is the text as the mask shows it, blanks
// included, which is what the windows read and test.
//
// Optionally bound to a date field: it shows the field dd/mm/yy and writes the
// typed date (an empty mask writes NULL; a text that is no date stops the post
// with the error box's message).
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QString maskedText() const { return displayText(); }
    // The typed date; invalid when the text is empty or no date.
    QDate date() const;
    void setDate(const QDate& date);
    bool isBlank() const;

    void bind(Dataset& dataset, const QString& fieldName);
    FieldLink& link() { return m_link; }
    void write();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    FieldLink m_link;
};
