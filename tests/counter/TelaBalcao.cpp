// The picture of the counter in docs/screens: a working day with a few open
// tickets. Runs only when VELUNE_TELA_BALCAO names the PNG to write (under
// Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "BancoBalcao.h"
#include "support/Teclado.h"

#include "counter/UnitBalcao.h"
#include "data/UnitTabela.h"
#include "platform/ui/DbGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>

using TelaBalcao = BancoBalcao;

// Without the variable the test is skipped, so ordinary runs write no picture.
TEST_F(TelaBalcao, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_BALCAO");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_BALCAO não definido";

    // Client 1 is a generic consumer; the others get notes to fill the client panel.
    cliente(1, QStringLiteral("CONSUMIDOR"));
    // A client's name of the full 40 letters: the ticket caption shows what fits.
    cliente(12, QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA FERR"),
            QStringLiteral("Prefere água com gás.\nCabelo fino, usar escova 32 mm.\n"
                           "Aniversário em 22/04 - oferecer hidratação."));
    cliente(20, QStringLiteral("JULIA LIMA"), QStringLiteral("Alérgica a amônia."));
    cliente(31, QStringLiteral("FERNANDA ALVES"), QStringLiteral("Vem sempre às sextas."));
    cliente(44, QStringLiteral("CAMILA ROCHA"));
    cliente(57, QStringLiteral("PATRICIA GOMES"));
    vendedor(4, QStringLiteral("ANA PAULA"));
    vendedor(9, QStringLiteral("CARLA"));
    vendedor(11, QStringLiteral("BEATRIZ"));
    produto(QStringLiteral("12"), QStringLiteral("SHAMPOO HIDRATANTE 300ML"), 35.5);
    produto(QStringLiteral("15"), QStringLiteral("MASCARA RECONSTRUCAO"), 48.9);
    composicao(QStringLiteral("3"), QStringLiteral("ESCOVA MODELADA"), 55);
    composicao(QStringLiteral("7"), QStringLiteral("CORTE FEMININO"), 80);
    composicao(QStringLiteral("9"), QStringLiteral("MANICURE E PEDICURE"), 45);
    composicao(QStringLiteral("14"), QStringLiteral("COLORACAO RAIZ"), 120);

    // Five tickets, one of them without items, so the grid shows a mix of full and empty tickets.
    comanda(3, 20, 9);
    item(3, QStringLiteral("*9"), QStringLiteral("MANICURE E PEDICURE"), 1, 45, 9);
    comanda(5, 12, 4);
    item(5, QStringLiteral("*7"), QStringLiteral("CORTE FEMININO"), 1, 80, 4);
    item(5, QStringLiteral("*14"), QStringLiteral("COLORACAO RAIZ"), 1, 120, 11);
    item(5, QStringLiteral("15"), QStringLiteral("MASCARA RECONSTRUCAO"), 1, 48.9, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO HIDRATANTE 300ML"), 2, 35.5, 4);
    comanda(8, 31, 11);
    item(8, QStringLiteral("*3"), QStringLiteral("ESCOVA MODELADA"), 1, 55, 11);
    comanda(12, 44, 4);
    comanda(14, 57, 9);
    item(14, QStringLiteral("*7"), QStringLiteral("CORTE FEMININO"), 1, 80, 9);
    // Several service rows for client 12, two on the same day, give the history in the picture
    // content.
    servico(12, QDate(2026, 2, 6), 3, 9);
    servico(12, QDate(2026, 2, 21), 4, 4);
    servico(12, QDate(2026, 3, 6), 6, 11);
    servico(12, QDate(2026, 3, 6), 6, 4);

    TFormBalcao janela;
    // A normal state and a fixed 1366×768 geometry match the Xvfb screen, which the width check
    // below confirms.
    janela.setWindowState(Qt::WindowNoState);
    janela.setGeometry(0, 0, 1366, 768);
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Lets pending layout and paint events run before the window is used.
    esperaEventos(300);
    // Moves to ticket 5 and runs the grid click handler so its items are the ones shown.
    Tabela->TabCabMesa.locate(QStringLiteral("MESA"), 5);
    janela.DBGrid1Click();
    // The entry fields are filled by hand, with no Enter, so an item appears in progress without
    // being booked.
    janela.Edit1->setText(QStringLiteral("5"));
    janela.Edit2->setText(QStringLiteral("4"));
    janela.Edit3->setText(QStringLiteral("*3"));
    janela.Edit4->setText(QStringLiteral("1"));
    janela.Edit5->setText(QStringLiteral("55,00"));
    janela.Edit8->setText(QStringLiteral("N"));
    janela.Label9->setText(QStringLiteral("ESCOVA MODELADA"));
    janela.Edit4->setFocus();
    esperaEventos(300);
    // Runs the resize handler again once the geometry has settled, then waits for it to paint.
    janela.FormResize();
    esperaEventos(200);

    EXPECT_LE(janela.frameGeometry().width(), janela.screen()->geometry().width());
    // grab renders the window alone; the file name's suffix picks the image format.
    ASSERT_TRUE(janela.grab().save(destino)) << destino.toStdString();
    janela.hide();
}
