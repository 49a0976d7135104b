#include "platform/ui/UpperCaseEdit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class CaseValidator : public QValidator {
public:
    CaseValidator(bool upper, QObject* parent) : QValidator(parent), m_upper(upper) {}

    State validate(QString& input, int&) const override {
        input = m_upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    bool m_upper;
};

} // namespace

void setLetterCase(QLineEdit* edit, LetterCase letterCase) {
    if (letterCase == LetterCase::Normal)
        edit->setValidator(nullptr);
    else
        edit->setValidator(new CaseValidator(letterCase == LetterCase::Upper, edit));
}

void makePasswordEdit(QLineEdit* edit, bool password) {
    edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    // The style's own echo character is a dot on most platforms; the program has
    // always shown asterisks.
    edit->setStyleSheet(password ? QStringLiteral("lineedit-password-character: 42;") : QString());
}
