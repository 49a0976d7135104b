#include "platform/ui/ProgramStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

    // A push button with the focus shows it, however the focus came. Fusion
    // draws the focus of a button only after Tab, and then as a faint frame
    // round its caption; the Enter chains move the focus by program, so the
    // button a second Enter presses looked the same as the default button of
    // the dialog, focused or not (the receipt setup's "B- Confirmar/Gravar",
    // the registers' confirm buttons).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButtonBevel && (option->state & State_HasFocus) &&
            (option->state & State_Enabled))
            drawFocusRing(option->rect, option->palette, *painter);
    }

    // Every other button asks for its focus mark here: check boxes and radio
    // buttons, and push buttons a window's style sheet paints (which never
    // reach the bevel above). Fusion draws it only after Tab, so the users
    // editor's rights boxes walked by Enter, or the closing window's
    // "Fechar/Imprimir", showed no focus at all. The ring is the one above,
    // round the whole control; where both are drawn they are the same.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget)) {
            if ((option->state & State_HasFocus) && (option->state & State_Enabled))
                drawFocusRing(widget->rect(), option->palette, *painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The same for a tool button with the focus: a register's "Novo", which
    // the empty product register opens on, showed nothing of it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && (option->state & State_HasFocus) &&
            (option->state & State_Enabled))
            drawFocusRing(option->rect, option->palette, *painter);
    }

private:
    static void drawFocusRing(const QRect& rect, const QPalette& palette, QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect).adjusted(3, 3, -3, -3), 2, 2);
        painter.restore();
    }
};

} // namespace

void applyProgramStyle() {
    QApplication::setStyle(new ProgramStyle);
}
