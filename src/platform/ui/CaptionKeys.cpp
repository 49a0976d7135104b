#include "platform/ui/CaptionKeys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QString>

namespace {

// Marks a button the rule has looked at, and a window it leaves alone.
const char* const kLookedAt = "captionKeysLookedAt";
const char* const kAnswersItself = "captionKeysAnswersItself";

void giveKey(QPushButton& button) {
    button.setProperty(kLookedAt, true);
    if (button.window()->property(kAnswersItself).toBool())
        return;
    const int key = functionKeyNamed(button.text());
    if (key == 0)
        return;
    // A window shortcut is only live while the button is visible and enabled
    // and its window is the active one.
    auto* shortcut = new QShortcut(QKeySequence(key), &button);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(
        shortcut, &QShortcut::activated, &button, [b = QPointer<QPushButton>(&button), key] {
            // A caption changed since no longer names the key.
            if (b && b->isVisible() && b->isEnabled() && functionKeyNamed(b->text()) == key)
                b->click();
        });
}

} // namespace

void giveCaptionKey(QObject& shown) {
    auto* button = qobject_cast<QPushButton*>(&shown);
    if (button && !button->property(kLookedAt).toBool())
        giveKey(*button);
}

void answersCaptionKeysItself(QWidget& window) {
    window.setProperty(kAnswersItself, true);
}

int functionKeyNamed(const QString& caption) {
    static const QRegularExpression named(
        QStringLiteral("(?<![A-Za-z0-9])F(1[0-2]|[1-9])(?![A-Za-z0-9])"));
    QString text = caption;
    text.remove(QLatin1Char('&'));
    const QRegularExpressionMatch match = named.match(text);
    return match.hasMatch() ? Qt::Key_F1 + match.captured(1).toInt() - 1 : 0;
}
