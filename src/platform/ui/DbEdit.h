#pragma once

#include "platform/ui/UpperCaseEdit.h"

#include "platform/ui/FieldLink.h"

#include <QLineEdit>

// A line edit bound to a field of a dataset (a data-aware edit).
//
// It shows the field of the current row; typing starts an edit of the row, and
// the text is written into the field when the edit loses the focus or the
// dataset posts or moves. An empty text writes NULL. In a number field a typed
// "." becomes "," (the decimal comma). A text the field cannot take (letters
// in a number field, a number its column cannot hold) shows the error box on
// leaving the edit and stops the post until it is mended; the refusal names
// the field by its caption (setCaption, else the label whose buddy the edit
// is).
class DbEdit : public QLineEdit {
    Q_OBJECT
public:
    using LetterCase = ::LetterCase;

    explicit DbEdit(QWidget* parent = nullptr);
    DbEdit(Dataset& dataset, const QString& fieldName, QWidget* parent = nullptr);

    void bind(Dataset& dataset, const QString& fieldName);
    FieldLink& link() { return m_link; }
    void setCaption(const QString& caption) { m_link.setCaption(caption); }

    // Letters typed are turned into capitals (or small letters) as they are typed.
    void setLetterCase(LetterCase letterCase);
    // Shows a password character in place of each letter.
    void setPasswordMode(bool password);
    // Shown only: the edit stays read-only whatever the dataset allows (a
    // field the operator reads but never types into).
    void setDisplayOnly(bool displayOnly);

    // Writes the typed text into the field now; throws DatabaseError.
    void write();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    void showReadOnly();
    bool isNumberField() const;

    FieldLink m_link;
    bool m_displayOnly = false;
};
