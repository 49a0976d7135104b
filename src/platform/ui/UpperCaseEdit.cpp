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
    // The "*" itself comes from the program's style (ProgramStyle.h).
    edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}
