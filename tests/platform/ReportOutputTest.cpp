/*
 * Tests what a rendered report::Document becomes: text, XLSX and RTF exports, PDF printing through
 * print(), and the ReportPreview window. Most tests build the Listagem over titulos(n) rows,
 * render it, and inspect the written files through support readers such as textoDasPaginasPdf,
 * parteDoZip and celulasDaPlanilha. Dialogs opened by the code under test are answered by
 * responders registered with respostas().responde before the call, and pendentes() equal to 0
 * afterwards shows that each of them was used. The spreadsheet tests check that figures keep a
 * numeric type and a display format, taken from masks or from text written by NumberFormat and
 * DateFormat.
 */
#include "ReportFixture.h"
#include "support/LeitorPlanilha.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include "platform/report/Exports.h"
#include "platform/report/PrintJob.h"
#include "platform/report/ReportPreview.h"

#include "platform/print/Printers.h"
#include "platform/system/DateFormat.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/StandardDialogs.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Reads a whole file as UTF-8; a path that cannot be opened gives an empty string, so the checks
// that follow fail instead of reading garbage.
QString leTexto(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

TEST(RelatorioExportacaoTest, TextoPlanilhaERtfTrazemOsTextosDasPaginas) {
    Listagem listagem(titulos(100));
    const Document documento = listagem.r.render();
    // With 42 rows on the first page and 44 on each later one, 100 rows fill 3 pages: 42 + 44 =
    // 86, and the last 14 go on the third page with the summary.
    ASSERT_EQ(documento.pageCount(), 3);
    QTemporaryDir pasta;

    // Text: the pages by position, separated by form feeds.
    const QString txt = pasta.filePath("r.txt");
    ASSERT_TRUE(exportText(documento, txt));
    // Form feeds separate the pages, so two feeds give three pieces.
    const QStringList paginas = leTexto(txt).split(u'\f');
    ASSERT_EQ(paginas.size(), 3);
    const QStringList linhas = paginas.at(0).split(u'\n');
    // The caption line is found by its words instead of a fixed line index, because the page
    // header and the title come before it.
    const qsizetype cabecalho =
        linhas.indexOf(QRegularExpression(QStringLiteral("^CODIGO +NOME +VALOR$")));
    ASSERT_GE(cabecalho, 0) << paginas.at(0).toStdString();
    const QString primeira = linhas.at(cabecalho + 1);
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("R0001")));
    // Right-aligned amounts end where their caption ends.
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("1,50")));
    // Equal lengths show that the first amount ends in the same column as the right-aligned VALOR
    // caption.
    EXPECT_EQ(primeira.size(), linhas.at(cabecalho).size());
    // The total is 1.5 × (1 + … + 100) = 1.5 × 5050 = 7575, shown with the mask as 7.575,00 on the
    // last page.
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
    // The number 7575 appears once, as the summary total stored as a number; 1.5 appears once
    // because only row 1 has that amount.
    EXPECT_EQ(folha.count(QStringLiteral("<v>7575</v>")), 1);
    EXPECT_EQ(folha.count(QStringLiteral("<v>1.5</v>")), 1);
    // "LISTAGEM DE TESTE" is the first text: shared string 0, written once.
    EXPECT_EQ(folha.count(QRegularExpression(QStringLiteral("t=\"s\"><v>0</v>"))), 1);

    // RTF: a page break between pages, texts escaped, amounts on right tabs.
    const QString rtf = pasta.filePath("r.rtf");
    ASSERT_TRUE(exportRtf(documento, rtf));
    const QString conteudo = leTexto(rtf);
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("{\\rtf1")));
    // Two page breaks for three pages.
    EXPECT_EQ(conteudo.count(QStringLiteral("\\page\n")), 2);
    EXPECT_TRUE(conteudo.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("\\tqr")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("7.575,00")));

    // A missing folder makes exportText fail and set the error text.
    EXPECT_FALSE(exportText(documento, pasta.filePath("nao/existe/r.txt"), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

// Four label columns across one A4 band, each with a caption, a code field and a barcode; the
// drawing callback records the box it is given and writes BARRAS plus the code as text, so the PDF
// shows what was drawn.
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
    // The hook copies the first three codes into the barcodes and gives the fourth an empty code,
    // which must produce no drawing.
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
    // Boxes are placed from the left margin: 10 mm converted to pixels plus the second column's
    // offset of 184.
    EXPECT_DOUBLE_EQ(desenhados.at(1).left(), mmToPixels(10) + 184);
    EXPECT_DOUBLE_EQ(desenhados.at(1).width(), 161);
    EXPECT_DOUBLE_EQ(desenhados.at(1).height(), 17);
}

// With a PDF folder each print() call writes its own file named after the report title, and no
// dialog may appear; 50 rows take two pages (42 + 8).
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
    // Both prints of the same report must yield identical page texts, and the last page carries
    // the total 1.5 × 1275 = 1912,5, shown as 1.912,50.
    EXPECT_EQ(primeira, textoDasPaginasPdf(pdfs.at(1)));
    EXPECT_TRUE(primeira.last().contains(QStringLiteral("1.912,50")));
    EXPECT_EQ(respostas().exibidos().size(), 0);
}

TEST(RelatorioImpressaoTest, SemImpressoraAvisaComClareza) {
    // An empty PDF folder sends print() to a real printer; the test runs only where no default
    // printer exists, and expects a false result plus a message box that explains it.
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

    // The responder drives the preview while preview() is waiting on it: it navigates, zooms,
    // saves and prints, then rejects to close it.
    respostas().responde<ReportPreview>([&](ReportPreview& v) {
        EXPECT_TRUE(v.isMaximized());
        EXPECT_EQ(v.pageCaption(), QStringLiteral("Página 1 de 3"));
        // At the page's width: the page fills the view without a horizontal bar.
        auto* area = v.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // At the initial zoom the scaled page must be no wider than the viewport and wider than 85
        // % of it.
        const double largura = v.document().paperSize.width() * v.zoom();
        EXPECT_LE(largura, area->viewport()->width());
        EXPECT_GT(largura, area->viewport()->width() * 0.85);

        v.nextPage();
        EXPECT_EQ(v.pageCaption(), QStringLiteral("Página 2 de 3"));
        // lastPage then nextPage stays on page 3, and firstPage then previousPage stays on page 0,
        // so navigation stops at both ends.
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

        // Registered inside the preview responder because only saveReport below opens the file
        // dialog; with the text filter chosen, the saved file is expected at salvo plus ".txt".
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
    // Two form feeds mean the saved text holds the three pages that were rendered.
    EXPECT_EQ(texto.count(u'\f'), 2);
    // R9999 was added to the source after the preview opened, so neither the saved text nor the
    // printed PDF may contain it.
    EXPECT_FALSE(texto.contains(QStringLiteral("R9999")));
    const QStringList pdfs = destino.pdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QStringList impressas = textoDasPaginasPdf(pdfs.at(0));
    ASSERT_EQ(impressas.size(), 3);
    EXPECT_FALSE(impressas.join(QString()).contains(QStringLiteral("R9999")));
    EXPECT_TRUE(linhasSimples(impressas.last()).contains(QStringLiteral("TOTAL GERAL 7.575,00")));
}

// Tab walks every action of the preview, each caption naming its key; Enter
// or Space presses the focused one.
TEST(RelatorioVisualizacaoTest, TabPassaPorCadaAcaoQueMostraSuaTecla) {
    Listagem listagem(titulos(100));
    ReportPreview v(listagem.r.render());
    mostra(v);
    const auto botaoCom = [&v](const QString& inicio) -> QToolButton* {
        for (auto* b : v.findChildren<QToolButton*>())
            if (b->text().startsWith(inicio))
                return b;
        return nullptr;
    };
    QStringList alcancadas;
    // Tab is pressed 30 times, and each distinct tool button caption that takes focus is collected
    // once.
    for (int i = 0; i < 30; ++i) {
        pressiona(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* b = qobject_cast<QToolButton*>(QApplication::focusWidget());
            b && !alcancadas.contains(b->text()))
            alcancadas << b->text();
    }
    // On the first page "Primeira" and "Anterior" are disabled, out of the way.
    for (const char* acao :
         {"Próxima\nPgDn", "Última\nCtrl+End", "Imprimir\nCtrl+P", "Salvar\nCtrl+S", "Fechar\nEsc"})
        EXPECT_TRUE(alcancadas.contains(QString::fromUtf8(acao))) << acao;

    // Enter on the focused Próxima goes to page 1, which enables Anterior; Space on Anterior then
    // returns to page 0.
    QToolButton* proxima = botaoCom(QStringLiteral("Próxima"));
    proxima->setFocus(Qt::TabFocusReason);
    pressionaEnter(proxima);
    EXPECT_EQ(v.currentPage(), 1);
    QToolButton* anterior = botaoCom(QStringLiteral("Anterior"));
    ASSERT_TRUE(anterior->isEnabled());
    anterior->setFocus(Qt::TabFocusReason);
    pressiona(anterior, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(v.currentPage(), 0);
    QToolButton* fechar = botaoCom(QStringLiteral("Fechar"));
    fechar->setFocus(Qt::TabFocusReason);
    // Enter on Fechar must close the preview.
    pressionaEnter(fechar);
    EXPECT_FALSE(v.isVisible());
}

// The save dialog opens where the operator saved last, not in the home folder.
TEST(RelatorioVisualizacaoTest, SalvarAbreNaPastaUsadaPorUltimo) {
    QTemporaryDir pasta;
    Listagem listagem(titulos(5));
    ReportPreview visualizacao(listagem.r.render());
    // The first dialog must open in saveDialogFolder(); after a save into the temporary folder,
    // the second one must open there.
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

// Choosing an existing file must ask first; answering No must leave the old content as it was.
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
// cell holds ("0.3", "45356").
QMap<double, QString> formatosDasCelulas(const QString& xlsx) {
    QMap<double, QString> formatos;
    // Only number cells are kept, keyed by value, so two cells with the same value would collide;
    // the expected table uses distinct values.
    for (const CelulaPlanilha& celula : celulasDaPlanilha(xlsx))
        if (celula.numero)
            formatos[celula.valor] = celula.formato;
    return formatos;
}

} // namespace

// Covers a masked date, a null date, a line break inside a text, a text longer than a cell can
// hold, and amounts whose shown form is rounded.
TEST(RelatorioExportacaoTest, PlanilhaComDatasNumerosDaMascaraETextosCortados) {
    auto fonte = std::make_shared<MemorySource>(QStringList{"DATA", "NOME", "VALOR", "PRECO"});
    fonte->addRow({QDate(2024, 3, 5), QStringLiteral("RUA A\nAPTO 2"), 1.005, 20.0});
    // The second row's null date gives no number cell, and its sum is expected in the sheet as
    // 69.9, the figure the page shows with two decimals.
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
    // A label given a date directly; its cell is expected as a date with dd/mm/yy.
    r.addBand(BandType::Summary, 20).addLabel({0, 0, 80, 16}).setDate(QDate(2024, 12, 31));
    r.setSource(fonte);
    const Document documento = r.render();
    QTemporaryDir pasta;

    const QString xlsx = pasta.filePath("r.xlsx");
    QString erro;
    QString aviso;
    ASSERT_TRUE(exportXlsx(documento, xlsx, &erro, &aviso)) << erro.toStdString();
    // The export still succeeds, but aviso must report that a text was cut at 32.767 characters,
    // the cell limit checked further down.
    EXPECT_TRUE(aviso.contains(QStringLiteral("cortado"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("32.767"))) << aviso.toStdString();

    const QDate zero(1899, 12, 30); // the spreadsheet's day 0
    const QMap<double, QString> formatos = formatosDasCelulas(xlsx);
    // 1.005 shows as 1,01 with the mask, so the cell holds 1.01, not 1.005; the unmasked 20 and
    // 19.99 get "0" and "0.00" from their own decimals.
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
    // The line break becomes a single blank in the shared text.
    EXPECT_TRUE(textos.contains(QStringLiteral(">RUA A APTO 2<")));
    EXPECT_TRUE(textos.contains(QString(32767, u'x')));
    EXPECT_FALSE(textos.contains(QString(32768, u'x')));

    // Saved from the preview, the file is there and the user is told of the cut.
    ReportPreview previa(documento);
    QString mensagem;
    // saveTo must show the exporter's warning in a message box whose text contains aviso.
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

// A figure a report formats for a label (in a before-print hook, or its dialog
// setting a caption) keeps the value it shows: the spreadsheet gets a number
// with the mask's decimals or a date, the page the same text as ever. A text
// no formatter wrote, or a code padded with zeros, stays a text; a text cut on
// the page is whole in the sheet.
TEST(RelatorioExportacaoTest, PlanilhaGuardaOValorDoQueOsFormatadoresEscreveram) {
    auto fonte = std::make_shared<MemorySource>(
        QStringList{"VALOR", "DATA", "DATATEXTO", "VALORTEXTO", "CODIGO", "HIST"});
    fonte->addRow({1234.5, QDate(2025, 3, 3), "10/03/25", "25,90", "000123",
                   "HISTORICO LONGO QUE NAO CABE NA CAIXA"});
    Report r;
    r.setPaper(Paper::Letter, Orientation::Landscape);
    Band& pagina = r.addBand(BandType::PageHeader, 20);
    // In the page header: A1 gets a caption set later, and the date at left 190 falls in column C
    // (190 / 95 = 2).
    Label& saldo = pagina.addLabel({0, 0, 90, 16}).setAlignment(Align::Right);
    pagina.addSystemData({190, 0, 90, 16}, SystemData::Date);

    Band& detalhe = r.addBand(BandType::Detail, 20);
    const auto coluna = [](int i) { return QRectF(i * 95.0, 0, 90, 16); };
    Label& valor = detalhe.addLabel(coluna(0)).setAlignment(Align::Right);
    Label& comBrancos = detalhe.addLabel(coluna(1)).setAlignment(Align::Right);
    Label& data = detalhe.addLabel(coluna(2));
    detalhe.addField(coluna(3), QStringLiteral("DATATEXTO")).setMask(QStringLiteral("dd/MM/yy"));
    detalhe.addField(coluna(4), QStringLiteral("VALORTEXTO")).setMask(QStringLiteral("#,##0.00"));
    Label& codigo = detalhe.addLabel(coluna(5));
    detalhe.addField(coluna(6), QStringLiteral("CODIGO"));
    Label& fone = detalhe.addLabel(coluna(7));
    Label& digitado = detalhe.addLabel(coluna(8));
    // Clipped to 60 pixels, so the page shows only the start of the history while the sheet must
    // keep it whole.
    detalhe.addField({9 * 95.0, 0, 60, 16}, QStringLiteral("HIST")).setClipped();
    // Labels filled from NumberFormat or DateFormat are expected to become numbers or dates with
    // that mask; the literal phone and "12,50" strings stay texts, and the zero-padded code stays
    // a text too.
    detalhe.setBeforePrint([&](Band& b) {
        const double v = b.value(QStringLiteral("VALOR")).toDouble();
        valor.setText(NumberFormat::format(v, QStringLiteral("#,##0.00")));
        comBrancos.setText(QStringLiteral("     ") +
                           NumberFormat::format(v, QStringLiteral("##0.0")));
        data.setText(DateFormat::format(b.value(QStringLiteral("DATA")).toDate()));
        codigo.setText(NumberFormat::format(123, QStringLiteral("000000")));
        fone.setText(QStringLiteral("5555-1234"));
        digitado.setText(QStringLiteral("12,50"));
        return true;
    });
    r.setSource(fonte);
    // The dialog sets a caption after creating the report.
    saldo.setText(NumberFormat::format(70, QStringLiteral("0.00")));
    // A fixed print time makes the header date read 31/03/25.
    r.setPrintTime(QDateTime(QDate(2025, 3, 31), QTime(9, 30)));

    const Document documento = r.render();
    const QString pagina1 = documento.pageText(0);
    for (const char* texto : {"70,00", "31/03/25", "1.234,50", "1234,5", "03/03/25", "10/03/25",
                              "25,90", "000123", "5555-1234", "12,50"})
        EXPECT_TRUE(pagina1.contains(QString::fromLatin1(texto))) << texto;
    // The history's tail must be missing from the page because the field is clipped.
    EXPECT_FALSE(pagina1.contains(QStringLiteral("NA CAIXA"))) << "cortado na página";

    QTemporaryDir pasta;
    const QString xlsx = pasta.filePath("r.xlsx");
    ASSERT_TRUE(exportXlsx(documento, xlsx));
    QMap<QString, CelulaPlanilha> celulas;
    for (const CelulaPlanilha& c : celulasDaPlanilha(xlsx))
        celulas[c.endereco] = c;
    // A date cell holds the days since 30/12/1899.
    const auto diaDe = [](const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); };
    const struct {
        const char* endereco;
        const char* caso;
        bool numero;
        double valor;
        const char* formatoOuTexto;
    } casos[] = {
        {"A1", "legenda formatada pelo diálogo", true, 70, "0.00"},
        {"C1", "data da impressão", true, diaDe(QDate(2025, 3, 31)), "dd/mm/yy"},
        {"A2", "valor com milhar", true, 1234.5, "#,##0.00"},
        {"B2", "valor com brancos à esquerda", true, 1234.5, "##0.0"},
        {"C2", "data formatada", true, diaDe(QDate(2025, 3, 3)), "dd/mm/yy"},
        {"D2", "data guardada como texto, com máscara", true, diaDe(QDate(2025, 3, 10)),
         "dd/mm/yy"},
        {"E2", "valor guardado como texto, com máscara", true, 25.9, "#,##0.00"},
        {"F2", "código com zeros", false, 0, "000123"},
        {"G2", "código do campo", false, 0, "000123"},
        {"H2", "telefone", false, 0, "5555-1234"},
        {"I2", "texto que nenhum formatador escreveu", false, 0, "12,50"},
        {"J2", "texto cortado na página", false, 0, "HISTORICO LONGO QUE NAO CABE NA CAIXA"},
    };
    // SCOPED_TRACE names the case in any failure inside this iteration.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(celulas.contains(QString::fromLatin1(caso.endereco))) << caso.endereco;
        const CelulaPlanilha& c = celulas[QString::fromLatin1(caso.endereco)];
        EXPECT_EQ(c.numero, caso.numero) << c.texto.toStdString();
        if (caso.numero) {
            EXPECT_DOUBLE_EQ(c.valor, caso.valor);
            EXPECT_EQ(c.formato, QString::fromLatin1(caso.formatoOuTexto));
        } else {
            EXPECT_EQ(c.texto, QString::fromUtf8(caso.formatoOuTexto));
        }
    }

    // A text formatted before the report existed is only a text.
    const QString solto = NumberFormat::format(99.5, QStringLiteral("0.00"));
    Report outro;
    Label& rotulo = outro.addBand(BandType::Summary, 20).addLabel({0, 0, 90, 16});
    rotulo.setText(solto);
    const Document avulso = outro.render();
    ASSERT_FALSE(avulso.pages.empty());
    ASSERT_FALSE(avulso.pages.front().items.empty());
    // The text came from NumberFormat before this Report existed, so the rendered item must carry
    // no number.
    EXPECT_FALSE(avulso.pages.front().items.front().hasNumber);
}

// Two prints of the same rows a second apart differ only in the moment of
// printing, which the tests that compare two prints take out.
TEST(RelatorioImpressaoTest, DuasImpressoesIguaisForaOMomento) {
    // Renders the three-row listing with a date-time header set to the given time and returns the
    // first page's lines.
    const auto impressao = [](const QTime& hora) {
        Listagem listagem(titulos(3));
        listagem.r.addBand(BandType::PageHeader, 20)
            .addSystemData({400, 0, 150, 16}, SystemData::DateTime);
        listagem.r.setPrintTime(QDateTime(QDate::currentDate(), hora));
        return listagem.r.render().pageText(0).split(u'\n');
    };
    const QStringList primeira = impressao(QTime(1, 9, 42));
    const QStringList segunda = impressao(QTime(1, 9, 43));
    // The texts differ by the printed moment; with it removed by semMomentoDaImpressao they must
    // match, and 4,50 (1.5 × 3, the third row's amount) shows the rows are still there.
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(semMomentoDaImpressao(primeira), semMomentoDaImpressao(segunda));
    EXPECT_TRUE(semMomentoDaImpressao(primeira).join(u'\n').contains(QStringLiteral("4,50")));
}
