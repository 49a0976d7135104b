/*
 * Helpers that catch the events by which outside text can enter a QLineEdit and hand that text to
 * a caller's callback in place of the edit's own insertion. takePastedText first screens the event
 * with mayBringText, then handles each event kind in its own way. For the context menu it builds
 * the standard menu and rewires its paste entry to the callback. withoutControlCharacters is a
 * separate filter that such a callback can apply to the text it receives.
 */
#include "platform/ui/PastedText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace {

QString clipboardText(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode);
}

// The edit's own context menu, its paste entry handing the text to `receive`.
void showMenu(QLineEdit& edit, const QContextMenuEvent& event,
              const std::function<void(const QString&)>& receive) {
    QMenu* menu = edit.createStandardContextMenu();
    if (!menu)
        return;
    const QPointer<QLineEdit> guarded(&edit);
    for (QAction* action : menu->actions()) {
        // The paste entry may be wired either by function pointer or by the old string syntax, so
        // both are tried. Only an action whose paste connection was actually removed gets the
        // replacement.
        if (QObject::disconnect(action, &QAction::triggered, &edit, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), &edit, SLOT(paste())))
            QObject::connect(action, &QAction::triggered, &edit, [guarded, receive] {
                // The guard makes a paste chosen after the edit has been destroyed do nothing.
                if (guarded)
                    receive(clipboardText(QClipboard::Clipboard));
            });
    }
    // popup() returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

} // namespace

bool mayBringText(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool takePastedText(QLineEdit& edit, QEvent& event,
                    const std::function<void(const QString&)>& receive) {
    if (!mayBringText(event))
        return false;
    if (edit.isReadOnly())
        return false;
    switch (event.type()) {
    case QEvent::KeyPress:
        // Any key that is not a paste returns false, so ordinary typing still reaches the edit.
        if (!static_cast<QKeyEvent&>(event).matches(QKeySequence::Paste))
            return false;
        receive(clipboardText(QClipboard::Clipboard));
        return true;
    case QEvent::MouseButtonRelease: {
        // The press has put the caret where the button went down.
        if (static_cast<QMouseEvent&>(event).button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        // The selection is dropped so that receive sees only the caret that the press placed.
        edit.deselect();
        receive(clipboardText(QClipboard::Selection));
        return true;
    }
    case QEvent::ContextMenu:
        showMenu(edit, static_cast<QContextMenuEvent&>(event), receive);
        return true;
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        // A drag that starts in this same edit stays with Qt, and a drop without text is ignored.
        if (drop.source() == &edit || !drop.mimeData() || !drop.mimeData()->hasText())
            return false;
        edit.deselect();
        // The caret is moved to the drop point before receive runs, so the text lands where it was
        // dropped.
        edit.setCursorPosition(edit.cursorPositionAt(drop.position().toPoint()));
        receive(drop.mimeData()->text());
        drop.acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

QString withoutControlCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Matching characters are skipped rather than replaced, so "a\tb" becomes "ab".
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph)
            clean += c;
    }
    return clean;
}
