// The pictures of the receivable reports in docs/screens: the billing per cash
// period in its preview, and the dialog of the listing by payment method. Runs
// only when VELUNE_TELA_RECEBER names the folder to write them to (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/VendasCaixa.h"

#include "platform/report/ReportPreview.h"
#include "receivables/UnitFecMes.h"
#include "receivables/UnitRelPag.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

using TelaRecebiveis = CaixaComVendas;

void grava(QWidget& janela, const QString& arquivo) {
    mostra(janela);
    esperaEventos(400);
    EXPECT_TRUE(janela.grab().save(arquivo));
}

} // namespace

TEST_F(TelaRecebiveis, Grava) {
    const QString pasta = qEnvironmentVariable("VELUNE_TELA_RECEBER");
    if (pasta.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_RECEBER não definido";

    TFormRelPag listagem;
    grava(listagem, QDir(pasta).filePath(QStringLiteral("receivables-dialog.png")));

    TFormFecMes faturamento;
    faturamento.Edit1->setText(QStringLiteral("5"));
    faturamento.Edit2->setText(QStringLiteral("8"));
    respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
        previa.resize(1280, 720);
        grava(previa, QDir(pasta).filePath(QStringLiteral("receivables.png")));
        previa.accept();
    });
    faturamento.BotaoImprimir->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}
