// The picture of the main window in docs/screens, every area's buttons in
// place. Runs only when VELUNE_TELA_PRINCIPAL names the PNG to write (under
// Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "app/Inicio.h"
#include "main/UnitPrincipal.h"
#include "support/ProgramaIniciado.h"
#include "support/Teclado.h"

#include <QMainWindow>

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

} // namespace
