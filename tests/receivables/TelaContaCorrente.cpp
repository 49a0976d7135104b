// The picture of the current account in docs/screens: a client with sale
// titles, a debit and a payment, the cash open. Runs only when
// VELUNE_TELA_CONTA names the PNG to write (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "BancoContas.h"

#include "platform/ui/DateEdit.h"
#include "receivables/UnitCadDup.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

using TelaContaCorrente = BancoContas;

TEST_F(TelaContaCorrente, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_CONTA");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_CONTA não definido";

    const QString maria = QStringLiteral("MARIA DA SILVA");
    titulo(12, maria, 4, 118, QDate(2024, 2, 20), 85, false);
    titulo(12, maria, 1, 121, QDate(2024, 2, 24), 40, true);
    titulo(12, maria, 4, 125, QDate(2024, 3, 1), 50, false);
    lancamento(12, QStringLiteral("HIDRATACAO - FIADO"), QDate(2024, 3, 2), 35, false);
    lancamento(12, QStringLiteral("PAGAMENTO EM DINHEIRO"), QDate(2024, 3, 5), 100, true);

    TFormCadDup janela;
    janela.resize(960, 560);
    mostra(janela);
    janela.EditCodigo->setFocus();
    digita(janela.EditCodigo, QStringLiteral("12"));
    pressionaEnter(janela.EditCodigo);
    digita(janela.EditData, QStringLiteral("120324"));
    janela.EditHistorico->setText(QStringLiteral("PAGAMENTO PIX"));
    janela.EditValor->setText(QStringLiteral("70,00"));
    janela.EditValor->setFocus();
    esperaEventos(300);

    ASSERT_TRUE(janela.grab().save(destino)) << destino.toStdString();
    janela.hide();
}
