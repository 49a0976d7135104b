/*
 * Keeps a map from each source control to its Enter target and filters the key presses of each
 * source. chain links each control to its neighbour through link. link watches a source only once
 * and replaces its target on a later call. linkClick then marks the entry to click. A destroyed
 * source leaves the map, and a destroyed target empties its QPointer, which turns Enter off for
 * that source.
 */
#include "platform/ui/EnterChain.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

EnterChain::EnterChain(QObject* parent) : QObject(parent) {}

void EnterChain::chain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        if (previous)
            link(previous, w);
        previous = w;
    }
}

void EnterChain::link(QWidget* from, QWidget* to) {
    // Only the first link of a source installs the filter and the cleanup, so the filter never
    // runs twice for one press.
    if (!m_next.contains(from)) {
        from->installEventFilter(this);
        connect(from, &QObject::destroyed, this, [this, from] { m_next.remove(from); });
    }
    m_next.insert(from, Target{to, false});
}

void EnterChain::linkClick(QWidget* from, QAbstractButton* button) {
    link(from, button);
    // link runs first because it creates the entry marked here; a later plain link resets click to
    // false.
    m_next[from].click = true;
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto it = m_next.constFind(watched);
            if (it != m_next.constEnd() && it->widget) {
                QWidget* target = it->widget;
                if (it->click) {
                    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
                        button->setFocus(Qt::OtherFocusReason);
                        button->click();
                    }
                } else {
                    target->setFocus(Qt::TabFocusReason);
                }
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
