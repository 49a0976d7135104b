#pragma once

// The keys an operator presses, sent to a widget as the keyboard would send
// them (a press and a release), and the window shown so that they reach it.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// Shows the window as its opener would, active and with the focus in it.
inline void mostra(QWidget& janela) {
    janela.show();
    QApplication::setActiveWindow(&janela);
}

inline void pressiona(QWidget* widget, int tecla, const QString& texto = {},
                      Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, modificadores, texto);
    QCoreApplication::sendEvent(widget, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(widget, &solta);
}

// The key as the window system delivers it: to the window, which hands it to
// its focus widget, or to itself when nothing has the focus (and the key hook
// sees it on the way).
inline void pressionaNaJanela(QWidget& janela, int tecla, const QString& texto = {},
                              Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, modificadores, texto);
    QCoreApplication::sendEvent(janela.windowHandle(), &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(janela.windowHandle(), &solta);
}

// A letter or digit typed in the window (with Alt held, when given).
inline void letraNaJanela(QWidget& janela, QChar letra,
                          Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    pressionaNaJanela(janela, letra.toUpper().unicode(), QString(letra).toLower(), modificadores);
}

// Alt pressed and released alone (the ribbon's key letters).
inline void altSozinho(QWidget& janela) {
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(janela.windowHandle(), &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.windowHandle(), &solta);
}

inline void pressionaEnter(QWidget* widget) {
    pressiona(widget, Qt::Key_Return, QStringLiteral("\r"));
}

inline void pressionaEsc(QWidget* widget) {
    pressiona(widget, Qt::Key_Escape, QStringLiteral("\x1b"));
}

// Types the text key by key (in small letters when given so). Qt's key code of
// a letter, digit or punctuation mark is its upper-case character code
// (Qt::Key_Period is '.', Qt::Key_Comma is ',').
inline void digita(QWidget* widget, const QString& texto) {
    for (const QChar c : texto)
        pressiona(widget, c.toUpper().unicode(), QString(c));
}

// Shows the window, presses Enter on the button it must open on and types into
// the field that button must give the focus to. False when the focus was
// elsewhere at either step.
inline bool abreNoBotaoEnterEDigita(QWidget& janela, QWidget* botao, QWidget* campo,
                                    const QString& texto) {
    mostra(janela);
    if (QApplication::focusWidget() != botao)
        return false;
    pressionaEnter(botao);
    if (QApplication::focusWidget() != campo)
        return false;
    digita(campo, texto);
    return true;
}

// Lets the window system draw and settle for a while (screenshots under Xvfb).
inline void esperaEventos(int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
