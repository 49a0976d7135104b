#include "platform/ui/KeyboardRules.h"

#include "platform/ui/CaptionKeys.h"
#include "platform/ui/PastedText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// What is typed next replaces the edit's value. A masked edit (a date) is
// typed over from its first position, as Qt does on Tab only: the caret left
// at the end of a proposed date would take no key at all.
void selectForTyping(QLineEdit& edit) {
    if (edit.inputMask().isEmpty())
        edit.selectAll();
    else
        edit.setCursorPosition(0);
}

// Text pasted, dropped or composed into a one-line edit keeps no control
// character. An edit with an input mask takes only what its mask lets in (a date
// edit reads what is pasted itself).
bool takeOneLineText(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::InputMethod && !mayBringText(*event))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !edit->inputMask().isEmpty())
        return false;
    if (event->type() == QEvent::InputMethod) {
        auto* composed = static_cast<QInputMethodEvent*>(event);
        const QString clean = withoutControlCharacters(composed->commitString());
        if (clean != composed->commitString())
            composed->setCommitString(clean, composed->replacementStart(),
                                      composed->replacementLength());
        return false;
    }
    return takePastedText(*edit, *event, [edit](const QString& text) {
        edit->insert(withoutControlCharacters(text));
    });
}

// Tab and Shift+Tab move on from a multi-line edit as from any other control:
// a tab typed into notes only misaligns them, and a keyboard user must be able
// to leave them.
void tabLeavesMultiLineEdit(QObject* watched) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(watched))
        rich->setTabChangesFocus(true);
}

bool isPlainEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Alt with a letter, a digit or a sign that reaches a control as a key press:
// no shortcut of the window took it (those are offered every key first), and
// no control of the program answers Alt keys of its own. An edit would type
// it (Alt+R right after the cash window closed put an "R" in the counter's
// ticket number); it types nothing. AltGr, which types signs on a Brazilian
// keyboard, comes without Alt or with Ctrl, and passes.
bool typesUnansweredAltKey(QObject* watched, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (key.text().isEmpty() || !key.text().at(0).isPrint())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// The buttons Enter presses: push buttons and tool buttons (a bar's "Novo", a
// ribbon's button). Check boxes are left to the window's Enter chain, which
// moves on from them.
QAbstractButton* pressedByEnter(QObject* watched) {
    if (auto* push = qobject_cast<QPushButton*>(watched))
        return push;
    return qobject_cast<QToolButton*>(watched);
}

// Marks a window whose controls have had the focus once.
const char* const kFocusedOnce = "keyboardRulesFocusedOnce";

// The control of a window that last received the focus, and the one that had
// received it last when the window lost the focus (to a message, a picker).
const char* const kLastFocusIn = "keyboardRulesLastFocusIn";
const char* const kFocusWhenLeft = "keyboardRulesFocusWhenLeft";

// Whether the focus comes by a key or by the program: not by a mouse click, nor
// by the window getting its focus back (after a message or a picker) to the
// control that had it, except when a window opens and its first control takes
// the focus. A window that gets its focus back on another control was moved on
// by the program meanwhile (a picker's choice goes on to the quantity).
bool entersByKeyboardOrProgram(QWidget& widget, Qt::FocusReason reason) {
    QWidget* window = widget.window();
    const bool opening = !window->property(kFocusedOnce).toBool();
    window->setProperty(kFocusedOnce, true);
    if (reason == Qt::ActiveWindowFocusReason) {
        const auto* left = window->property(kFocusWhenLeft).value<QObject*>();
        return opening || (left && left != &widget);
    }
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (takeOneLineText(watched, event))
            return true;
        if (event->type() == QEvent::Polish) {
            tabLeavesMultiLineEdit(watched);
        } else if (event->type() == QEvent::KeyPress) {
            QAbstractButton* button = pressedByEnter(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            // A held key presses once: its repeats would act on whatever the
            // button's action opened or left focused.
            if (button && button->isEnabled() && isPlainEnter(*key)) {
                if (!key->isAutoRepeat())
                    button->click();
                return true;
            }
            if (typesUnansweredAltKey(watched, *key))
                return true;
        } else if (event->type() == QEvent::MouseButtonRelease && event != m_resent) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (button && edit && !(button->focusPolicy() & Qt::ClickFocus))
                return clickKeepingFocus(*button, *event, *edit);
        } else if (event->type() == QEvent::Show) {
            giveCaptionKey(*watched);
        } else if (event->type() == QEvent::Hide) {
            // A window shown again (a picker kept for the next use) opens anew.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow())
                widget->setProperty(kFocusedOnce, false);
        } else if (event->type() == QEvent::FocusOut) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The control the operator was last in: a window left while the
            // focus was on its way to the next control (the code field's exit
            // opens the picker) was left from the one before, which had it.
            if (widget && reason == Qt::ActiveWindowFocusReason) {
                QWidget* window = widget->window();
                window->setProperty(kFocusWhenLeft, window->property(kLastFocusIn));
            }
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit && event != m_resent && movesBetweenControls(reason))
                return leaveRefusable(*edit, *event);
        } else if (event->type() == QEvent::FocusIn) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                widget->window()->setProperty(kLastFocusIn, QVariant::fromValue<QObject*>(widget));
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit &&
                entersByKeyboardOrProgram(*edit, static_cast<QFocusEvent*>(event)->reason())) {
                selectForTyping(*edit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A button that a click gives no focus (a register's bar: "Novo", reached
    // by Tab only) leaves the caret in the edit it was in. When its action puts a new value there,
    // the program has moved the operator to that value: it is selected, as if the focus had entered
    // the edit.
    bool clickKeepingFocus(QAbstractButton& button, QEvent& release, QLineEdit& edit) {
        const QPointer<QLineEdit> guarded(&edit);
        const QString before = edit.text();
        // The release goes on to the button from here (this filter lets it
        // pass), so that the edit is looked at after the button has acted. A click that
        // opens a window runs its whole life inside; clicks there are seen too.
        QEvent* const outer = m_resent;
        m_resent = &release;
        QCoreApplication::sendEvent(&button, &release);
        m_resent = outer;
        if (guarded && guarded->hasFocus() && guarded->text() != before)
            guarded->selectAll();
        return true;
    }

    // An edit that is left runs its exit (the window's own handling of the
    // focus leaving it), which may refuse the value and put the focus back:
    // the refused value is then selected, to be typed over. The edit's own
    // leaving, which drops the selection, runs inside that exit's event, so
    // the selection is made after the whole event has been handled.
    bool leaveRefusable(QLineEdit& edit, QEvent& focusOut) {
        const QPointer<QLineEdit> guarded(&edit);
        QEvent* const outer = m_resent;
        m_resent = &focusOut;
        QCoreApplication::sendEvent(&edit, &focusOut);
        m_resent = outer;
        if (guarded && guarded->hasFocus())
            selectForTyping(*guarded);
        return true;
    }

    QEvent* m_resent = nullptr; // the event being passed on to its receiver
};

} // namespace

void installKeyboardRules() {
    static KeyboardRules* rules = nullptr;
    if (rules)
        return;
    rules = new KeyboardRules(qApp);
    qApp->installEventFilter(rules);
}

bool movesBetweenControls(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool movesBetweenControls(const QEvent* focusEvent) {
    return movesBetweenControls(static_cast<const QFocusEvent*>(focusEvent)->reason());
}
