#include "platform/system/ProgramEnd.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
bool g_encerrado = false;
std::function<void()> g_handler;
} // namespace

void encerraPrograma() {
    g_encerrado = true;
    if (g_handler) {
        g_handler();
        return;
    }
    if (auto* app = QCoreApplication::instance()) {
        // Queued, so that a request made before the event loop starts still ends it.
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

bool programaEncerrado() { return g_encerrado; }

void defineEncerramento(std::function<void()> handler) { g_handler = std::move(handler); }

void reiniciaEncerramento() { g_encerrado = false; }
