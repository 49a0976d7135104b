/*
 * A status-bar frame that watches the key presses reaching any window of the application through
 * an application-wide event filter. It keeps four flags, for caps, num and scroll lock and for
 * insert versus overwrite, and restyles its labels after each press. The constructor builds the
 * row of labels, installs the filter and paints the all-off starting state. eventFilter updates
 * the flags and calls refresh, and it never consumes the event.
 */
#include "platform/ui/KeyboardStatePanel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {
// X11 key events carry the modifier state; Lock is caps lock and Mod2 is, on
// every usual keyboard map, num lock.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11Mod2Mask = 0x10;
} // namespace

KeyboardStatePanel::KeyboardStatePanel(QWidget* parent)
    : QFrame(parent), m_capsLabel(new QLabel(QStringLiteral("CAPS"), this)),
      m_numLabel(new QLabel(QStringLiteral("NUM"), this)),
      m_scrollLabel(new QLabel(QStringLiteral("SCRL"), this)),
      m_insertLabel(new QLabel(QStringLiteral("INS"), this)) {
    setObjectName(QStringLiteral("keyboardState"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("Teclado"), this);
    title->setObjectName(QStringLiteral("keyboardStateTitle"));
    layout->addWidget(title);
    for (QLabel* l : {m_capsLabel, m_numLabel, m_scrollLabel, m_insertLabel}) {
        l->setAlignment(Qt::AlignCenter);
        // Each label gets the width of a five-letter text, one letter longer than any label's, so
        // the cells stay equal and the row does not move when INS becomes OVR.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("SCRLW")));
        layout->addWidget(l);
    }
    setMinimumWidth(124);
    // Without an application instance no filter is installed, and the panel keeps showing its
    // initial state.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
    refresh();
}

bool KeyboardStatePanel::eventFilter(QObject* watched, QEvent* event) {
    // Only presses delivered to window objects count, so a press that Qt passes on from the window
    // to its widgets is not toggled a second time.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // A native modifier value of zero is taken as carrying no information, and it leaves the flags
    // as they were.
    if (x11 && key->nativeModifiers() != 0) {
        m_caps = key->nativeModifiers() & kX11LockMask;
        m_num = key->nativeModifiers() & kX11Mod2Mask;
    }
    // The state a press carries is the one before the press itself.
    switch (key->key()) {
    case Qt::Key_CapsLock:
        m_caps = !m_caps;
        break;
    case Qt::Key_NumLock:
        m_num = !m_num;
        break;
    case Qt::Key_ScrollLock:
        m_scroll = !m_scroll;
        break;
    case Qt::Key_Insert:
        // Only a bare Insert toggles the mode; Shift+Insert and Ctrl+Insert leave it alone.
        if (key->modifiers() == Qt::NoModifier)
            m_overwrite = !m_overwrite;
        break;
    default:
        break;
    }
    refresh();
    // Returning false lets the press go on to its target as usual.
    return false;
}

void KeyboardStatePanel::refresh() {
    auto lit = [](QLabel* l, bool on) {
        l->setStyleSheet(on ? QStringLiteral("color: #1a1a1a; font-weight: bold;")
                            : QStringLiteral("color: #9a9a9a;"));
    };
    lit(m_capsLabel, m_caps);
    lit(m_numLabel, m_num);
    lit(m_scrollLabel, m_scroll);
    m_insertLabel->setText(m_overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
    // The insert label is always drawn lit, and its text alone shows the mode.
    lit(m_insertLabel, true);
}
