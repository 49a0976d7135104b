#pragma once

#include <QString>

class QWidget;

// Keeps room on a widget that shows a value (a label beside a field, as a rule)
// for `characters` capital letters in the widget's own font, so that the whole
// value its field can hold shows, not the first letters. Follows the font
// wherever it comes from: a style sheet sets it only when the widget is polished.
void reserveTextRoom(QWidget* widget, int characters);

// The text as a message shows it: wrapped lines break only at blanks. Qt's
// line breaking also breaks after "/" or "-" inside a word ("dd/" at the end
// of one line, "mm/aa" on the next); an invisible word joiner goes wherever it
// would. A word wider than the whole line still breaks where it must.
QString breaksOnlyAtBlanks(const QString& text);
