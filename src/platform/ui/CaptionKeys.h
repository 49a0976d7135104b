#pragma once

class QObject;
class QString;
class QWidget;

// A push button whose caption names a function key ("F7/Con&firmar",
// "&OK [F4]") answers that key as it answers a click, while its window is the
// active one and the button is visible and enabled: the operator reads the key
// on the button and expects it to work. The key does not move the focus, as
// the button's Alt letter does not.
//
// The keyboard rules (KeyboardRules.h) apply it to every widget shown: a push
// button gets its key when it is first shown.
void giveCaptionKey(QObject& shown);

// For a window whose own key handling already answers the keys its buttons
// name (through the application key hook): the rule leaves its buttons alone,
// so that a key never presses a button twice. Call before the window is shown.
void answersCaptionKeysItself(QWidget& window);

// The function key a caption names (Qt::Key_F1 to Qt::Key_F12), or 0: "F"
// and a number from 1 to 12 standing apart from letters and digits.
int functionKeyNamed(const QString& caption);
