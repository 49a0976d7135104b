#pragma once

#include <QString>

#include <functional>

class QEvent;
class QLineEdit;

// Text that reaches a line edit from outside comes by several ways: the paste
// keys (Ctrl+V, Shift+Insert), the middle button (the selection, where the
// window system has one), the context menu's paste entry and a drop.
// QLineEdit::paste() is not virtual, so an edit that must read such text
// itself (a date read whole, text without control characters) takes it at the
// events: when `event` is one of those ways into `edit`, `receive` gets the
// text in place of the edit's own insertion, and the event counts as handled.
// A read-only edit, and a drag within the edit itself, are left to Qt.
bool takePastedText(QLineEdit& edit, QEvent& event,
                    const std::function<void(const QString&)>& receive);

// Whether the event is of a kind that may bring text by one of those ways (a
// quick test before looking at the receiver).
bool mayBringText(const QEvent& event);

// The text without control characters (TAB, CR, LF, DEL, the C0 and C1
// codes) and line or paragraph separators: a one-line field keeps none, since
// they break the fixed-pitch prints.
QString withoutControlCharacters(const QString& text);
