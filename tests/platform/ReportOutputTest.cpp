#include "ReportFixture.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "platform/report/Exports.h"
#include "platform/report/PrintJob.h"
#include "platform/report/ReportPreview.h"

#include "platform/print/Printers.h"
#include "platform/ui/StandardDialogs.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QString leTexto(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

QString parteDoZip(const QString& zip, const QString& parte) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, parte});
    unzip.waitForFinished(60000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(RelatorioExportacaoTest, TextoPlanilhaERtfTrazemOsTextosDasPaginas) {
    Listagem listagem(titulos(100));
    const Document documento = listagem.r.render();
    ASSERT_EQ(documento.pageCount(), 3);
    QTemporaryDir pasta;

    // Text: the pages by position, separated by form feeds.
    const QString txt = pasta.filePath("r.txt");
    ASSERT_TRUE(exportText(documento, txt));
    const QStringList paginas = leTexto(txt).split(u'\f');
    ASSERT_EQ(paginas.size(), 3);
    const QStringList linhas = paginas.at(0).split(u'\n');
    const qsizetype cabecalho =
        linhas.indexOf(QRegularExpression(QStringLiteral("^CODIGO +NOME +VALOR$")));
    ASSERT_GE(cabecalho, 0) << paginas.at(0).toStdString();
    const QString primeira = linhas.at(cabecalho + 1);
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("R0001")));
    // Right-aligned amounts end where their caption ends.
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("1,50")));
    EXPECT_EQ(primeira.size(), linhas.at(cabecalho).size());
    EXPECT_TRUE(
        paginas.at(2).contains(QRegularExpression(QStringLiteral("TOTAL GERAL +7.575,00"))));

    // Spreadsheet: every row once, the page headers once, no page footer,
    // amounts as numbers.
    const QString xlsx = pasta.filePath("r.xlsx");
    QString erro;
    ASSERT_TRUE(exportXlsx(documento, xlsx, &erro)) << erro.toStdString();
    const QString textos = parteDoZip(xlsx, "xl/sharedStrings.xml");
    const QString folha = parteDoZip(xlsx, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(textos.contains(QStringLiteral("R0100")));
    EXPECT_TRUE(textos.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_FALSE(textos.contains(QStringLiteral("RODAPE")));
    EXPECT_EQ(folha.count(QStringLiteral("<v>7575</v>")), 1);
    EXPECT_EQ(folha.count(QStringLiteral("<v>1.5</v>")), 1);
    // "LISTAGEM DE TESTE" is the first text: shared string 0, written once.
    EXPECT_EQ(folha.count(QRegularExpression(QStringLiteral("t=\"s\"><v>0</v>"))), 1);

    // RTF: a page break between pages, texts escaped, amounts on right tabs.
    const QString rtf = pasta.filePath("r.rtf");
    ASSERT_TRUE(exportRtf(documento, rtf));
    const QString conteudo = leTexto(rtf);
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(conteudo.count(QStringLiteral("\\page\n")), 2);
    EXPECT_TRUE(conteudo.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("\\tqr")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("7.575,00")));

    EXPECT_FALSE(exportText(documento, pasta.filePath("nao/existe/r.txt"), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(RelatorioExportacaoTest, EtiquetasLadoALadoComCodigoDeBarras) {
    auto fonte = std::make_shared<MemorySource>(QStringList{"COD1", "COD2", "COD3", "COD4"});
    fonte->addRow({"7891234567895", "000123", "000124", "000125"});
    Report r;
    r.setPaper(Paper::A4);
    r.setMargins(10, 7, 10, 7);
    Band& faixa = r.addBand(BandType::Detail, 71);
    QList<QRectF> desenhados;
    const BarcodeDrawer desenha = [&desenhados](QPainter& p, const QRectF& area,
                                                const QString& codigo) {
        desenhados << area;
        p.drawText(area, Qt::AlignLeft, QStringLiteral("BARRAS") + codigo);
    };
    const double esquerdas[] = {8, 184, 360, 536};
    QList<Barcode*> barras;
    for (int i = 0; i < 4; ++i) {
        faixa.addLabel({esquerdas[i], 0, 160, 12}, QStringLiteral("EMPRESA%1").arg(i + 1));
        faixa.addField({esquerdas[i], 14, 160, 12}, QStringLiteral("COD%1").arg(i + 1));
        barras << &faixa.addBarcode({esquerdas[i], 40, 161, 17}, desenha);
    }
    faixa.setBeforePrint([&](Band& b) {
        for (int i = 0; i < 4; ++i)
            barras[i]->setCode(i < 3 ? b.value(QStringLiteral("COD%1").arg(i + 1)).toString()
                                     : QString());
        return true;
    });
    r.setSource(fonte);

    QTemporaryDir pasta;
    const QStringList linhas =
        linhasSimples(textoDasPaginasPdf(gravaPdf(r.render(), pasta)).value(0));
    EXPECT_EQ(linhas, (QStringList{"EMPRESA1 EMPRESA2 EMPRESA3 EMPRESA4",
                                   "7891234567895 000123 000124 000125",
                                   "BARRAS7891234567895 BARRAS000123 BARRAS000124"}));
    // A position without a code draws no barcode; each drawing gets its 161 × 17 box.
    ASSERT_EQ(desenhados.size(), 3);
    EXPECT_DOUBLE_EQ(desenhados.at(1).left(), mmToPixels(10) + 184);
    EXPECT_DOUBLE_EQ(desenhados.at(1).width(), 161);
    EXPECT_DOUBLE_EQ(desenhados.at(1).height(), 17);
}

TEST(RelatorioImpressaoTest, ComPastaPdfCadaImpressaoViraUmArquivo) {
    ImpressaoEmPdf destino;
    Listagem listagem(titulos(50));
    ASSERT_TRUE(print(listagem.r));
    ASSERT_TRUE(print(listagem.r));
    const QStringList pdfs = destino.pdfs();
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(QFileInfo(pdfs.at(0)).fileName().startsWith(QStringLiteral("Listagem de Teste-")));
    const QStringList primeira = textoDasPaginasPdf(pdfs.at(0));
    EXPECT_EQ(primeira.size(), 2);
    EXPECT_EQ(primeira, textoDasPaginasPdf(pdfs.at(1)));
    EXPECT_TRUE(primeira.last().contains(QStringLiteral("1.912,50")));
    EXPECT_EQ(respostas().exibidos().size(), 0);
}

TEST(RelatorioImpressaoTest, SemImpressoraAvisaComClareza) {
    ImpressaoEmPdf semPasta{QString()};
    if (!Printers::defaultName().isEmpty())
        GTEST_SKIP() << "esta máquina tem uma impressora padrão";
    QString texto;
    respostas().responde<QMessageBox>([&](QMessageBox& caixa) {
        texto = caixa.text();
        caixa.accept();
    });
    Listagem listagem(titulos(3));
    EXPECT_FALSE(print(listagem.r));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Nenhuma impressora foi encontrada")))
        << texto.toStdString();
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST(RelatorioVisualizacaoTest, NavegaSalvaEImprimeOQueMostra) {
    QTemporaryDir pasta;
    ImpressaoEmPdf destino;
    auto fonte = titulos(100);
    Listagem listagem(fonte);
    const QString salvo = pasta.filePath("copia");

    respostas().responde<ReportPreview>([&](ReportPreview& v) {
        EXPECT_TRUE(v.isMaximized());
        EXPECT_EQ(v.pageCaption(), QStringLiteral("Página 1 de 3"));
        // At the page's width: the page fills the view without a horizontal bar.
        auto* area = v.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        const double largura = v.document().paperSize.width() * v.zoom();
        EXPECT_LE(largura, area->viewport()->width());
        EXPECT_GT(largura, area->viewport()->width() * 0.85);

        v.nextPage();
        EXPECT_EQ(v.pageCaption(), QStringLiteral("Página 2 de 3"));
        v.lastPage();
        v.nextPage();
        EXPECT_EQ(v.pageCaption(), QStringLiteral("Página 3 de 3"));
        v.firstPage();
        v.previousPage();
        EXPECT_EQ(v.currentPage(), 0);
        v.zoomToPercent(100);
        EXPECT_DOUBLE_EQ(v.zoom(), 1.0);

        // Rows changed after the preview opened are not printed: the preview,
        // the printout and the saved file all show the rows it rendered.
        fonte->addRow({QStringLiteral("R9999"), QStringLiteral("Tarde demais"), 1000.0});

        respostas().responde<QFileDialog>([&](QFileDialog& d) {
            d.selectNameFilter(QStringLiteral("Texto (*.txt)"));
            d.selectFile(salvo);
            static_cast<QDialog&>(d).accept();
        });
        v.saveReport();
        v.printReport();
        v.reject();
    });
    preview(listagem.r);
    EXPECT_EQ(respostas().pendentes(), 0);

    const QString texto = leTexto(salvo + QStringLiteral(".txt"));
    EXPECT_EQ(texto.count(u'\f'), 2);
    EXPECT_FALSE(texto.contains(QStringLiteral("R9999")));
    const QStringList pdfs = destino.pdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QStringList impressas = textoDasPaginasPdf(pdfs.at(0));
    ASSERT_EQ(impressas.size(), 3);
    EXPECT_FALSE(impressas.join(QString()).contains(QStringLiteral("R9999")));
    EXPECT_TRUE(linhasSimples(impressas.last()).contains(QStringLiteral("TOTAL GERAL 7.575,00")));
}

// The save dialog opens where the operator saved last, not in the home folder.
TEST(RelatorioVisualizacaoTest, SalvarAbreNaPastaUsadaPorUltimo) {
    QTemporaryDir pasta;
    Listagem listagem(titulos(5));
    ReportPreview visualizacao(listagem.r.render());
    respostas().responde<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.directory().absolutePath(), QDir(saveDialogFolder()).absolutePath());
        d.selectFile(pasta.filePath(QStringLiteral("listagem.pdf")));
        static_cast<QDialog&>(d).accept();
    });
    visualizacao.saveReport();
    ASSERT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("listagem.pdf"))));

    QString aberta;
    respostas().responde<QFileDialog>([&](QFileDialog& d) {
        aberta = d.directory().absolutePath();
        static_cast<QDialog&>(d).reject();
    });
    visualizacao.saveReport();
    EXPECT_EQ(aberta, QDir(pasta.path()).absolutePath());
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST(RelatorioVisualizacaoTest, SalvarPorCimaPerguntaAntes) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("existe.pdf");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    Listagem listagem(titulos(5));
    ReportPreview visualizacao(listagem.r.render());
    QString pergunta;
    respostas().responde<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(caminho);
        static_cast<QDialog&>(d).accept();
    });
    respostas().responde<QMessageBox>([&](QMessageBox& caixa) {
        pergunta = caixa.text();
        caixa.done(QMessageBox::No);
    });
    visualizacao.saveReport();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("já existe")));
    EXPECT_EQ(leTexto(caminho), QStringLiteral("antigo"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace

namespace {

// The display format of each number cell of the first sheet, by the value the
// cell holds as written ("0.3", "45356"): the spreadsheet's own formats by
// number, the file's by their code.
QMap<double, QString> formatosDasCelulas(const QString& xlsx) {
    const QString estilos = parteDoZip(xlsx, QStringLiteral("xl/styles.xml"));
    QMap<int, QString> codigos{{0, QStringLiteral("General")},
                               {1, QStringLiteral("0")},
                               {2, QStringLiteral("0.00")},
                               {3, QStringLiteral("#,##0")},
                               {4, QStringLiteral("#,##0.00")}};
    static const QRegularExpression numFmt(
        QStringLiteral("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""));
    for (auto it = numFmt.globalMatch(estilos); it.hasNext();) {
        const auto m = it.next();
        codigos[m.captured(1).toInt()] = m.captured(2);
    }
    QList<int> formatoDoEstilo;
    const QString xfs =
        estilos.section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
    static const QRegularExpression xf(QStringLiteral("<xf numFmtId=\"(\\d+)\""));
    for (auto it = xf.globalMatch(xfs); it.hasNext();)
        formatoDoEstilo << it.next().captured(1).toInt();

    QMap<double, QString> formatos;
    static const QRegularExpression celula(
        QStringLiteral("<c r=\"[A-Z]+\\d+\"(?: s=\"(\\d+)\")?><v>([^<]+)</v></c>"));
    const QString folha = parteDoZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (auto it = celula.globalMatch(folha); it.hasNext();) {
        const auto m = it.next();
        const int estilo = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
        formatos[m.captured(2).toDouble()] = codigos.value(formatoDoEstilo.value(estilo));
    }
    return formatos;
}

} // namespace

TEST(RelatorioExportacaoTest, PlanilhaComDatasNumerosDaMascaraETextosCortados) {
    auto fonte = std::make_shared<MemorySource>(QStringList{"DATA", "NOME", "VALOR", "PRECO"});
    fonte->addRow({QDate(2024, 3, 5), QStringLiteral("RUA A\nAPTO 2"), 1.005, 20.0});
    fonte->addRow({QVariant(), QString(40000, u'x'), 34.4 + 35.5, 19.99});
    Report r;
    Band& detalhe = r.addBand(BandType::Detail, 20);
    detalhe.addField({0, 0, 80, 16}, QStringLiteral("DATA")).setMask(QStringLiteral("dd/MM/yy"));
    detalhe.addField({100, 0, 200, 16}, QStringLiteral("NOME"));
    detalhe.addField({320, 0, 100, 16}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("#,##0.00"))
        .setAlignment(Align::Right);
    // The plain number, as the price list shows it ("20", "19,99").
    detalhe.addField({440, 0, 100, 16}, QStringLiteral("PRECO")).setAlignment(Align::Right);
    r.addBand(BandType::Summary, 20).addLabel({0, 0, 80, 16}).setDate(QDate(2024, 12, 31));
    r.setSource(fonte);
    const Document documento = r.render();
    QTemporaryDir pasta;

    const QString xlsx = pasta.filePath("r.xlsx");
    QString erro;
    QString aviso;
    ASSERT_TRUE(exportXlsx(documento, xlsx, &erro, &aviso)) << erro.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("cortado"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("32.767"))) << aviso.toStdString();

    const QDate zero(1899, 12, 30); // the spreadsheet's day 0
    const QMap<double, QString> formatos = formatosDasCelulas(xlsx);
    const QMap<double, QString> esperados{
        {double(zero.daysTo(QDate(2024, 3, 5))), QStringLiteral("dd/mm/yy")},
        {double(zero.daysTo(QDate(2024, 12, 31))), QStringLiteral("dd/mm/yy")},
        {1.01, QStringLiteral("#,##0.00")}, // as the page shows it: "1,01"
        {69.9, QStringLiteral("#,##0.00")},
        {20, QStringLiteral("0")},
        {19.99, QStringLiteral("0.00")},
    };
    EXPECT_EQ(formatos, esperados);

    const QString textos = parteDoZip(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(textos.contains(QStringLiteral(">RUA A APTO 2<")));
    EXPECT_TRUE(textos.contains(QString(32767, u'x')));
    EXPECT_FALSE(textos.contains(QString(32768, u'x')));

    // Saved from the preview, the file is there and the user is told of the cut.
    ReportPreview previa(documento);
    QString mensagem;
    respostas().responde<QMessageBox>([&](QMessageBox& caixa) {
        mensagem = caixa.text();
        caixa.accept();
    });
    EXPECT_TRUE(previa.saveTo(pasta.filePath("p.xlsx"), ExportFormat::Xlsx));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(QFile::exists(pasta.filePath("p.xlsx")));
    EXPECT_TRUE(mensagem.contains(aviso)) << mensagem.toStdString();

    // The line break is one blank in the text and RTF exports too.
    const QString txt = pasta.filePath("r.txt");
    ASSERT_TRUE(exportText(documento, txt));
    EXPECT_TRUE(leTexto(txt).contains(QStringLiteral("RUA A APTO 2")));
    const QString rtf = pasta.filePath("r.rtf");
    ASSERT_TRUE(exportRtf(documento, rtf));
    EXPECT_TRUE(leTexto(rtf).contains(QStringLiteral("RUA A APTO 2")));
}
