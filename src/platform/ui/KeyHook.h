#pragma once

#include <QString>

#include <functional>

class QKeyEvent;

// The program's one application-wide key hook. It sees every key pressed in any
// window of the program, once per key press, before the focused control does;
// it never swallows the key, so the control still gets it.
//
// One handler is active at a time. A window that needs keys of its own installs
// its handler and the one that opened it installs its own again afterwards.
namespace KeyHook {

using Handler = std::function<void(const QKeyEvent&)>;

// Makes the handler the active one (an empty handler turns the hook off). The
// name tells the handlers apart in tests and traces.
void install(const QString& name, Handler handler);

// The name of the active handler ("" when none).
QString currentName();

} // namespace KeyHook
