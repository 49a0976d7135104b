#pragma once

class QWidget;

// Keeps room on a widget that shows a value (a label beside a field, as a rule)
// for `characters` capital letters in the widget's own font, so that the whole
// value its field can hold shows, not the first letters. Follows the font
// wherever it comes from: a style sheet sets it only when the widget is polished.
void reserveTextRoom(QWidget* widget, int characters);
