// The title band of a frameless window moves the window when dragged.

#include "platform/ui/WindowDrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Builds one mouse event and sends it to the widget. The local position is mapped from the global
// point. A move carries no triggering button but reports the given button as held. A release
// reports no buttons held. sendEvent delivers the event at once, so each check right after a call
// sees it already handled.
void rato(QWidget* alvo, QEvent::Type tipo, const QPoint& global, Qt::MouseButton botao) {
    const Qt::MouseButtons apertados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : botao;
    QMouseEvent evento(tipo, QPointF(alvo->mapFromGlobal(global)), QPointF(global),
                       tipo == QEvent::MouseMove ? Qt::NoButton : botao, apertados, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &evento);
}

TEST(WindowDragTest, ArrastarAFaixaMoveAJanelaSoComOBotaoEsquerdo) {
    QWidget janela(nullptr, Qt::FramelessWindowHint);
    auto* faixa = new QWidget(&janela);
    faixa->setMinimumHeight(30);
    (new QVBoxLayout(&janela))->addWidget(faixa);
    makeWindowDragHandle(faixa);
    janela.move(100, 100);
    janela.show();
    const QPoint inicio = janela.frameGeometry().topLeft();
    // The grab point is 10,10 inside the band, in screen coordinates, so each later move is an
    // offset from where the press happened.
    const QPoint pega = faixa->mapToGlobal(QPoint(10, 10));

    // The right button does not drag.
    rato(faixa, QEvent::MouseButtonPress, pega, Qt::RightButton);
    rato(faixa, QEvent::MouseMove, pega + QPoint(40, 25), Qt::RightButton);
    rato(faixa, QEvent::MouseButtonRelease, pega + QPoint(40, 25), Qt::RightButton);
    EXPECT_EQ(janela.frameGeometry().topLeft(), inicio);

    // Same press, move and release path as above, now with the left button, which is the only one
    // that drags.
    rato(faixa, QEvent::MouseButtonPress, pega, Qt::LeftButton);
    rato(faixa, QEvent::MouseMove, pega + QPoint(40, 25), Qt::LeftButton);
    // The check comes before the release: the window follows while the button is still held, and a
    // 40,25 move shifts the frame by exactly 40,25.
    EXPECT_EQ(janela.frameGeometry().topLeft(), inicio + QPoint(40, 25));
    rato(faixa, QEvent::MouseButtonRelease, pega + QPoint(40, 25), Qt::LeftButton);

    // Once released, moving the mouse over the band leaves the window where it is.
    rato(faixa, QEvent::MouseMove, pega + QPoint(90, 90), Qt::NoButton);
    // That move reports no held button, so the drag must have ended at the release rather than on
    // a button check.
    EXPECT_EQ(janela.frameGeometry().topLeft(), inicio + QPoint(40, 25));
}

} // namespace
