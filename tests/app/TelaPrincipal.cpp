// The picture of the main window in docs/screens, every area's buttons in
// place, and of its ribbon with the key letters shown. Runs only when
// VELUNE_TELA_PRINCIPAL (or VELUNE_TELA_FAIXA_TECLAS) names the PNG to write
// (under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "app/Inicio.h"
#include "main/UnitPrincipal.h"
#include "support/ProgramaIniciado.h"
#include "support/Teclado.h"

#include "platform/ui/Ribbon.h"

#include <QMainWindow>
#include <QPainter>

namespace {

class TelaPrincipal : public BancoComPrograma {
protected:
    void TearDown() override {
        terminaPrograma();
        BancoComPrograma::TearDown();
    }
};

TEST_F(TelaPrincipal, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_PRINCIPAL");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_PRINCIPAL não definido";
    entraComoDuromek();
    QMainWindow* janela = iniciaPrograma();
    ASSERT_NE(janela, nullptr);
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, 1366, 768);
    janela->show();
    esperaEventos(500);
    ASSERT_TRUE(janela->grab().save(destino)) << destino.toStdString();
    janela->hide();
}

// The ribbon after Alt (the tabs' letters) over the ribbon after the letter of
// "Principal" (its buttons' letters), in one picture.
TEST_F(TelaPrincipal, GravaFaixaComTeclas) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_FAIXA_TECLAS");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_FAIXA_TECLAS não definido";
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, 1366, 768);
    janela->show();
    esperaEventos(500);
    Ribbon& faixa = *janela->faixa();
    altSozinho(*janela);
    esperaEventos(200);
    const QPixmap abas = faixa.grab();
    letraNaJanela(*janela, faixa.tabKey(0));
    esperaEventos(200);
    const QPixmap botoes = faixa.grab();
    QPixmap juntas(abas.width(), abas.height() + botoes.height() + 6);
    juntas.fill(Qt::white);
    {
        QPainter p(&juntas);
        p.drawPixmap(0, 0, abas);
        p.drawPixmap(0, abas.height() + 6, botoes);
    }
    ASSERT_TRUE(juntas.save(destino)) << destino.toStdString();
    faixa.hideKeyTips();
    janela->hide();
}

} // namespace
