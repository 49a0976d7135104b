/*
 * Adjusts how a QLineEdit takes input. A validator rewrites the text to upper or lower case each
 * time it validates. An event filter replaces a typed "." with an inserted ",". The echo mode
 * turns password masking on or off. The validator and the filter are parented to the edit.
 */
#include "platform/ui/UpperCaseEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class CaseValidator : public QValidator {
public:
    CaseValidator(bool upper, QObject* parent) : QValidator(parent), m_upper(upper) {}

    // Rewrites the input in place and returns Acceptable, so no text is ever rejected, only
    // recased.
    State validate(QString& input, int&) const override {
        input = m_upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    bool m_upper;
};

class DecimalCommaFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        // It compares the key's text, not its key code, so any key that produces "." is caught.
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->text() != QLatin1String("."))
            return false;
        auto* edit = qobject_cast<QLineEdit*>(object);
        // A read-only edit, or an object that is not a QLineEdit, keeps its normal key handling.
        if (!edit || edit->isReadOnly())
            return false;
        edit->insert(QStringLiteral(","));
        // Consuming the event keeps the "." itself from being inserted after the comma.
        return true;
    }
};

} // namespace

void makeDecimalCommaEdit(QLineEdit* edit) {
    // Each call installs one more filter on the edit.
    edit->installEventFilter(new DecimalCommaFilter(edit));
}

void setLetterCase(QLineEdit* edit, LetterCase letterCase) {
    if (letterCase == LetterCase::Normal)
        edit->setValidator(nullptr);
    else
        edit->setValidator(new CaseValidator(letterCase == LetterCase::Upper, edit));
}

void makePasswordEdit(QLineEdit* edit, bool password) {
    // The "*" itself comes from the program's style (ProgramStyle.h).
    edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}
