#pragma once

class QWidget;

// A frameless window has no title bar to drag: this makes `handle` (its title
// band) move the window when dragged with the left mouse button.
void makeWindowDragHandle(QWidget* handle);
