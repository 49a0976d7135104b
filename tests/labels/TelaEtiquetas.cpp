// The picture of a page of barcode labels in docs/screens, as the preview shows
// it, with its notice of a code that no barcode can carry. Runs only when VELUNE_TELA_ETIQUETAS
// names the PNG to write (under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "support/BancoTeste.h"
#include "support/Teclado.h"

#include "labels/LinhasEtiqueta.h"
#include "labels/UnitEtiqBar.h"
#include "platform/report/ReportPreview.h"

using TelaEtiquetas = BancoTeste;

TEST_F(TelaEtiquetas, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_ETIQUETAS");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_ETIQUETAS não definido";

    const std::vector<ProdutoEtiqueta> produtos{
        {QStringLiteral("7891234567895"), QStringLiteral("SHAMPOO HIDRATANTE 300ML"), 35.5},
        {QStringLiteral("000015"), QStringLiteral("MASCARA RECONSTRUCAO"), 48.9},
        {QStringLiteral("000016"), QStringLiteral("ESMALTE VERMELHO"), 7.5},
        {QStringLiteral("000017"), QStringLiteral("CONDICIONADOR 300ML"), 32},
        {QStringLiteral("7896543210982"), QStringLiteral("LEAVE-IN PROTETOR"), 41.9},
        {QStringLiteral("000019"), QStringLiteral("GEL FIXADOR"), 18.5},
        {QStringLiteral("ÇREME-01"), QStringLiteral("CREME PARA PENTEAR"), 22},
    };
    TFormEtiqBar relatorio(fonteDasEtiquetas(linhasEtiquetasBarras(produtos, 0, 4, false)));
    relatorio.defineEmpresa(QStringLiteral("SALAO DA ANA"));
    report::ReportPreview previa(relatorio.QuickRep1.render());
    previa.setNotice(avisoSemCodigoDeBarras(produtos));
    previa.setWindowState(Qt::WindowNoState);
    previa.setGeometry(0, 0, 1366, 768);
    previa.show();
    esperaEventos(300);
    previa.zoomToPercent(150);
    esperaEventos(300);
    ASSERT_TRUE(previa.grab().save(destino)) << destino.toStdString();
}
