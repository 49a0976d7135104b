// The picture of the closing window in docs/screens: a ticket of 151,00 closed
// from the keyboard with cash and card and change to give. Runs only when
// VELUNE_TELA_FECHAMENTO names the PNG to write (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "BancoVenda.h"

#include "core/Globais.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitFecCom.h"
#include "platform/ui/DateEdit.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using TelaFechamento = BancoVenda;

} // namespace

TEST_F(TelaFechamento, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_FECHAMENTO");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_FECHAMENTO não definido";

    abreComanda(8, 12, 5, itensPadrao()); // 151,00
    DataCaixa = QStringLiteral("14/03/26");
    CodigoEscolhido = QStringLiteral("8");
    TFormFecCom janela;
    janela.Edit2->setText(QStringLiteral("12"));
    janela.Label24->setText(QStringLiteral("8 - Quant."));
    janela.show();
    QApplication::setActiveWindow(&janela);
    esperaEventos(300);

    // As the cashier types it: Enter down to the first method, 100,00 in cash,
    // the card chosen with the arrow key and 60,00 on it.
    janela.Edit12->setFocus(Qt::TabFocusReason);
    for (QWidget* campo :
         {static_cast<QWidget*>(janela.Edit12), static_cast<QWidget*>(janela.MaskEdit2),
          static_cast<QWidget*>(janela.Edit6), static_cast<QWidget*>(janela.Edit9),
          static_cast<QWidget*>(janela.ComboBox1)})
        pressionaEnter(campo);
    digita(janela.Edit3, QStringLiteral("100"));
    pressionaEnter(janela.Edit3);
    pressiona(janela.ComboBox2, Qt::Key_Down);
    pressionaEnter(janela.ComboBox2);
    digita(janela.Edit4, QStringLiteral("60"));
    pressionaEnter(janela.Edit4);
    for (int i = 0; i < 3 && QApplication::focusWidget() != janela.BitBtn1; ++i)
        pressionaEnter(QApplication::focusWidget());
    esperaEventos(300);

    ASSERT_TRUE(janela.grab().save(destino)) << destino.toStdString();
    janela.hide();
}
