#pragma once

#include "platform/ui/FieldLink.h"

#include <QDate>
#include <QLineEdit>

// The masked date edit of the dialogs: "dd/mm/yy" typed over the mask, shown
// "  /  /  " when empty. maskedText() is the text as the mask shows it, blanks
// included, which is what the windows read and test.
//
// The mask holds a two-digit year. A year typed with four digits is not cut to
// its first two (29/02/2025 would become 29/02/20, another valid date): the
// third digit widens the mask to dd/mm/yyyy and the date is read with the year
// as typed. On leaving, a year that its two digits name just as well goes back
// to dd/mm/yy; another one (1950) stays in four.
//
// Text pasted or dropped (by any way: PastedText.h) is read as if typed: a
// whole date (01/03/2026, 01032026, 1-3-26) fills the field from its first
// position, its year widened as a typed year is; any other text is typed at the
// caret.
//
// Optionally bound to a date field: it shows the field dd/mm/yy and writes the
// typed date (an empty mask writes NULL; a text that is no date stops the post
// with the error box's message, which names the field by setCaption()). Left
// for another control with a text that is no date, the field is refused: once
// the focus has settled, it goes back to the date, its text selected, and the
// error box says why. Leaving it for a button ("Retornar"; a confirmation
// refuses the date when it posts) and closing the window check nothing.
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
    // The field's name as the window shows it, for the refusal of a text that
    // is no date.
    void setCaption(const QString& caption) { m_link.setCaption(caption); }
    FieldLink& link() { return m_link; }
    void write();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    bool hasLongYear() const;
    void setShortYear(const QString& text);
    void setMask(const QString& mask, const QString& text);
    void typePasted(const QString& text);
    void typeCharacter(QChar c);
    void refuseIfNoDate();

    FieldLink m_link;
    bool m_changingMask = false;
    bool m_longYear = false;
};
