#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

// Types the text into an edit key by key, over what it held, as the operator
// would: bound edits start their edit on the first key.
inline void digitaSobre(QLineEdit* edit, const QString& texto) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : texto) {
        int tecla = c.toUpper().unicode();
        if (c == u'.')
            tecla = Qt::Key_Period;
        QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &solta);
    }
}

// Enter in a control, as the keyboard sends it.
inline void teclaEnter(QWidget* controle) {
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(controle, &aperta);
}
