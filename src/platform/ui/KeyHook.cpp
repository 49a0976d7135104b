#include "platform/ui/KeyHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

QString g_name;
KeyHook::Handler g_handler;

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key press travels from the window to the focused control and up its
        // parents, passing this filter at each step; the window is the first
        // step, so only there does the press count.
        if (event->type() == QEvent::KeyPress && watched->isWindowType() && g_handler) {
            // A copy: the handler may install another one while it runs.
            const KeyHook::Handler handler = g_handler;
            handler(*static_cast<QKeyEvent*>(event));
        }
        return false;
    }
};

QPointer<KeyFilter> g_filter;

void ensureFilter() {
    auto* app = QCoreApplication::instance();
    if (!app || g_filter)
        return;
    g_filter = new KeyFilter(app);
    app->installEventFilter(g_filter);
}

} // namespace

void KeyHook::install(const QString& name, Handler handler) {
    ensureFilter();
    g_name = handler ? name : QString();
    g_handler = std::move(handler);
}

QString KeyHook::currentName() {
    return g_name;
}
