#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void applyProgramStyle() { QApplication::setStyle(new ProgramStyle); }
