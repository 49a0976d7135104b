#pragma once

#include <Qt>

class QEvent;

// The rules that every window of the program follows, installed once for the
// whole application (right after the application object is created), so that no
// window has to repeat them:
//
// - Enter on a focused push button or tool button presses it, as Space does. The forms are
//   walked with Enter and end on their button; a second Enter must act on it.
// - An edit that the focus enters by the keyboard or by the program selects its
//   whole text, so what is typed replaces a proposed value ("1" in a quantity,
//   the next free code), also the first edit of a window that opens; a masked
//   edit (a date) takes its caret to its first position instead, so that the
//   digits typed go over the proposed date, mask and all. A mouse
//   click keeps the caret where it puts it, and a window that only gets its
//   focus back (after a message or a picker) on the control the operator was
//   in keeps the caret too; back on another control (the program moved on while
//   the picker was open), that control's value is selected. A button
//   that a click gives no focus (reached by Tab only) and puts a new value into the edit the caret
//   is in selects that value the same way, and so does an edit whose exit refuses its value and
//   puts the focus back in it (a code nobody has, after the message): the right value typed
//   replaces the wrong one.
// - A button whose caption names a function key answers that key
//   (CaptionKeys.h).
// - Tab and Shift+Tab leave a multi-line edit (notes) for the next or previous
//   control; no tab character is typed into it.
// - Text pasted into a one-line edit by any way (the paste keys, the middle
//   button, the context menu, a drop) or composed by an input method loses its
//   control characters (PastedText.h); typed keys bring none.
// - Alt with a key that no shortcut took types nothing into an edit.
void installKeyboardRules();

// Whether a focus change moves the focus between the controls of a window, as
// leaving or entering a field does, and not the window losing the focus to a
// message or a picker and getting it back.
bool movesBetweenControls(Qt::FocusReason reason);
bool movesBetweenControls(const QEvent* focusEvent);
