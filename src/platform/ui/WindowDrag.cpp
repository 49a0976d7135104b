/*
 * Lets a frameless window be moved by dragging one of its widgets. A DragFilter watches the
 * handle's mouse events. On a left press it records where the cursor sits relative to the window
 * frame. Each later move places the window so that this offset is kept, until the button is
 * released.
 */
#include "platform/ui/WindowDrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class DragFilter : public QObject {
public:
    explicit DragFilter(QWidget* handle) : QObject(handle), m_handle(handle) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only events of the handle itself move the window.
        if (object != m_handle)
            return false;
        QWidget* window = m_handle->window();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            m_dragging = true;
            // A press at (500,300) on a frame whose top-left is (400,280) gives an offset of
            // (100,20); moving to (600,350) then puts the window at (500,330).
            m_offset = mouse->globalPosition().toPoint() - window->frameGeometry().topLeft();
            // The press is consumed so the handle does not also react to it.
            return true;
        }
        case QEvent::MouseMove:
            if (!m_dragging)
                return false;
            window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_offset);
            return true;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            // The release is not consumed; it only ends the drag.
            return false;
        default:
            return false;
        }
    }

private:
    QWidget* m_handle;
    bool m_dragging = false;
    QPoint m_offset;
};

} // namespace

void makeWindowDragHandle(QWidget* handle) {
    handle->installEventFilter(new DragFilter(handle));
}
