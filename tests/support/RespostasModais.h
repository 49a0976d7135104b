#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "support/ImpressaoQt.h"

#include <deque>
#include <functional>

// The scripted answers to the modal windows a test expects, in order. Each modal
// shown through exibeModal() takes the next answer; a modal with no answer left
// fails the test, naming its class and title, and is rejected.
class RespostasModais {
public:
    struct Exibido {
        QString classe;
        QString titulo;
    };

    static RespostasModais& instancia();

    // The next modal, whatever its class.
    void responde(std::function<void(QDialog&)> acao);

    // The next modal must be a T; the test fails when it is another window.
    template <class T> void responde(std::function<void(T&)> acao) {
        responde([acao](QDialog& d) {
            auto* janela = qobject_cast<T*>(&d);
            if (!janela) {
                ADD_FAILURE() << "esperava " << T::staticMetaObject.className() << ", veio "
                              << d.metaObject()->className() << " \""
                              << d.windowTitle().toStdString() << "\"";
                d.reject();
                return;
            }
            acao(*janela);
        });
    }

    // Closes the next modal with the given result code, untouched.
    void fecha(int resultado);

    int pendentes() const { return static_cast<int>(m_fila.size()); }
    const QList<Exibido>& exibidos() const { return m_exibidos; }
    void limpa();

    // Installed by the test main.
    void atende(QDialog& dialogo);

private:
    std::deque<std::function<void(QDialog&)>> m_fila;
    QList<Exibido> m_exibidos;
};

inline RespostasModais& respostas() {
    return RespostasModais::instancia();
}

// What a table of window openers checks: the next modal must be a T, and it
// is closed untouched.
template <class T> std::function<void()> esperaJanela() {
    return [] { respostas().responde<T>([](T& janela) { janela.reject(); }); };
}
