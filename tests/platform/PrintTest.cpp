/*
 * Tests the printing layer: Printers::resolve choosing an installed printer by name, PrintTarget
 * pointing a QPrinter at a PDF file, printTextLines laying out fixed-pitch lines, and RtfWriter
 * building an RTF document. Tests that expect PDFs create an ImpressaoEmPdf and inspect its
 * pasta() and pdfs(); one built from an empty QString is used where no PDF folder is wanted.
 * Printed output is read back with linhasDoPdf and paginasDoPdf, the RTF with linhasDoRtf.
 */
#include "platform/print/PrintTarget.h"
#include "platform/print/Printers.h"
#include "platform/print/RtfWriter.h"
#include "platform/print/TextPrinter.h"
#include "support/ImpressaoQt.h"
#include "support/LeitorRtf.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the resolve table: the requested name, the installed list, the system default and the
// name resolve must return; descricao labels a failing row.
struct CasoImpressora {
    const char* descricao;
    QString pedida;
    QStringList instaladas;
    QString padrao;
    QString esperada;
};

TEST(PrintersTest, EncontraPeloNomeSemDiferencaDeCaixaOuCaiNaPadrao) {
    const QStringList duas = {QStringLiteral("Bematech MP-4200"), QStringLiteral("Laser Sala")};
    // Matching ignores case but not surrounding blanks, so " Laser Sala " falls back to the
    // default; an unknown name also gets the default, and with nothing installed and no default
    // the result is empty.
    const CasoImpressora casos[] = {
        {"nome exato", QStringLiteral("Laser Sala"), duas, QStringLiteral("Bematech MP-4200"),
         QStringLiteral("Laser Sala")},
        {"outra caixa", QStringLiteral("LASER sala"), duas, QStringLiteral("Bematech MP-4200"),
         QStringLiteral("Laser Sala")},
        {"brancos em volta não acham", QStringLiteral(" Laser Sala "), duas,
         QStringLiteral("Bematech MP-4200"), QStringLiteral("Bematech MP-4200")},
        {"nome desconhecido", QStringLiteral("VI - Video (Visualiza)"), duas,
         QStringLiteral("Laser Sala"), QStringLiteral("Laser Sala")},
        {"sem impressora alguma", QStringLiteral("Laser Sala"), {}, QString(), QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Printers::resolve(caso.pedida, caso.instaladas, caso.padrao), caso.esperada)
            << caso.descricao;
}

// With an empty PDF folder configurePrinterOutput returns an empty path and leaves the output
// format as it was, yet still sets the job's document name.
TEST(PrintTargetTest, SemAVariavelNaoMexeNaImpressora) {
    ImpressaoEmPdf semPdf{QString()};
    QPrinter printer;
    const auto formato = printer.outputFormat();
    EXPECT_TRUE(PrintTarget::configurePrinterOutput(printer, QStringLiteral("Cupom")).isEmpty());
    EXPECT_EQ(printer.outputFormat(), formato);
    EXPECT_EQ(printer.docName(), QStringLiteral("Cupom"));
}

// Two jobs with the same title must not share a file: once the first file exists, the second call
// has to return a different path, while the first printer is switched to PDF output on its own
// path inside the folder.
TEST(PrintTargetTest, CadaTrabalhoGanhaSeuArquivo) {
    ImpressaoEmPdf pdf;
    QPrinter a, b;
    const QString arquivoA = PrintTarget::configurePrinterOutput(a, QStringLiteral("Cupom"));
    QFile(arquivoA).open(QIODevice::WriteOnly); // the first job has written its file
    const QString arquivoB = PrintTarget::configurePrinterOutput(b, QStringLiteral("Cupom"));
    EXPECT_TRUE(arquivoA.startsWith(pdf.pasta()));
    EXPECT_TRUE(arquivoA.endsWith(QStringLiteral(".pdf")));
    EXPECT_NE(arquivoA, arquivoB);
    EXPECT_EQ(a.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(a.outputFileName(), arquivoA);
}

// The file keeps the job's title, accents and blanks included; only what a file
// name cannot hold is replaced.
TEST(PrintTargetTest, ArquivoGuardaOTituloDoTrabalho) {
    // Slashes and control characters become underscores, an empty title falls back to "impressao",
    // and a title of only blanks and a slash keeps just "_"; only the start of the name up to the
    // "-" is checked.
    ImpressaoEmPdf pdf;
    const struct {
        QString trabalho;
        QString inicio;
    } casos[] = {
        {QStringLiteral("Reimpressão do Cupom de Venda"),
         QStringLiteral("Reimpressão do Cupom de Venda-")},
        {QStringLiteral("Cupom 000042 - JOÃO ANTÔNIO"),
         QStringLiteral("Cupom 000042 - JOÃO ANTÔNIO-")},
        {QStringLiteral("Vendas 01/03 a 31/03"), QStringLiteral("Vendas 01_03 a 31_03-")},
        {QStringLiteral("Linha\tcom\ncontrole"), QStringLiteral("Linha_com_controle-")},
        {QStringLiteral(" / "), QStringLiteral("_-")},
        {QString(), QStringLiteral("impressao-")},
    };
    for (const auto& caso : casos) {
        QPrinter printer;
        const QString arquivo = PrintTarget::configurePrinterOutput(printer, caso.trabalho);
        EXPECT_EQ(QFileInfo(arquivo).path(), QDir(pdf.pasta()).path());
        EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(caso.inicio)) << arquivo.toStdString();
        QFile escrito(arquivo);
        // Opening the file for writing proves the produced name is valid on this file system.
        EXPECT_TRUE(escrito.open(QIODevice::WriteOnly)) << arquivo.toStdString();
    }
}

// fixedPitchFont must resolve to a monospaced family; a size of 0 is expected to give 7 points.
TEST(TextPrinterTest, FonteDePassoFixo) {
    const QFont fonte = fixedPitchFont(10);
    EXPECT_TRUE(QFontInfo(fonte).fixedPitch()) << fonte.family().toStdString();
    EXPECT_EQ(fonte.pointSize(), 10);
    EXPECT_EQ(fixedPitchFont(0).pointSize(), 7);
}

TEST(TextPrinterTest, LinhasSaemNoPdfComColunasEAcentos) {
    ImpressaoEmPdf pdf;
    const QStringList linhas = {
        QStringLiteral("             Controle: 0042"),
        QStringLiteral("Salão Beleza Pura"),
        QStringLiteral("Descricao           Valor Qtdes Total"),
        QStringLiteral("Escova Progress   35,00    1,0    35,00"),
        QString(),
        QStringLiteral("    OBRIGADO — ÇÃÉÍÓÚ"),
    };
    // The job holds the lines, the point size, a printer name and the title; with a PDF folder the
    // output must land in exactly one file there.
    const PrintOutcome saida =
        printTextLines({linhas, 8, QStringLiteral("Qualquer"), QStringLiteral("Cupom")});
    ASSERT_TRUE(saida.ok) << saida.error.toStdString();
    ASSERT_EQ(pdf.pdfs(), QStringList{saida.pdfFile});
    // Lines are read back by column position using the character width of the same 8-point font,
    // so leading blanks, the empty line and the accented capitals must come back exactly.
    EXPECT_EQ(linhasDoPdf(saida.pdfFile, larguraDaColuna(fixedPitchFont(8))), linhas);
    EXPECT_EQ(paginasDoPdf(saida.pdfFile), 1);
}

// 150 lines at 12 points need at least three pages; blank lines from the read-back are removed,
// and then no line may be lost or repeated across page breaks.
TEST(TextPrinterTest, PaginaCheiaComecaOutraSemPerderLinhas) {
    ImpressaoEmPdf pdf;
    QStringList linhas;
    for (int i = 1; i <= 150; ++i)
        linhas.append(QStringLiteral("linha %1").arg(i, 3, 10, QLatin1Char('0')));
    const PrintOutcome saida = printTextLines({linhas, 12, QString(), QStringLiteral("Relatorio")});
    ASSERT_TRUE(saida.ok) << saida.error.toStdString();
    EXPECT_GE(paginasDoPdf(saida.pdfFile), 3);
    QStringList lidas = linhasDoPdf(saida.pdfFile, larguraDaColuna(fixedPitchFont(12)));
    lidas.removeAll(QString());
    EXPECT_EQ(lidas, linhas);
}

TEST(TextPrinterTest, FalhaVoltaComoErroParaQuemChamou) {
    // A PDF folder below a plain file cannot be made: the job cannot start.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("arquivo"));
    QFile(arquivo).open(QIODevice::WriteOnly);
    // The folder path lies below a regular file, so it cannot be created, and the outcome must
    // carry ok false with a non-empty message.
    ImpressaoEmPdf pdf(arquivo + QStringLiteral("/pdf"));
    const PrintOutcome saida =
        printTextLines({{QStringLiteral("x")}, 8, QString(), QStringLiteral("Cupom")});
    EXPECT_FALSE(saida.ok);
    EXPECT_FALSE(saida.error.isEmpty());
}

// Meaningful only on a machine without printers, so it skips elsewhere; with no PDF folder the job
// must fail with the fixed message instead of reporting success.
TEST(TextPrinterTest, SemImpressoraInstaladaNaoFingeQueImprimiu) {
    if (!Printers::installedNames().isEmpty())
        GTEST_SKIP() << "esta estação tem impressoras";
    ImpressaoEmPdf semPdf{QString()};
    const PrintOutcome saida = printTextLines(
        {{QStringLiteral("x")}, 8, QStringLiteral("Laser"), QStringLiteral("Cupom")});
    EXPECT_FALSE(saida.ok);
    EXPECT_EQ(saida.error, QStringLiteral("Nenhuma impressora instalada nesta estação."));
}

TEST(RtfWriterTest, DocumentoGuardaAsLinhasComAcentosEBrancos) {
    // The lines mix blanks at both ends, RTF special characters ({, } and backslash), an empty
    // line, a leading digit and a character outside the Basic Multilingual Plane, all of which
    // must come back unchanged.
    const QStringList linhas = {
        QStringLiteral("             Controle: 0042"),
        QStringLiteral("Salão de Beleza Ação & Cia {filial} C:\\dados"),
        QString(),
        QStringLiteral("12345 começa com número"),
        QStringLiteral("Emoji 😀 fica inteiro"),
        QStringLiteral("  VOLTE SEMPRE.. "),
    };
    RtfWriter rtf(QStringLiteral("DejaVu Sans Mono"), 8);
    rtf.addLines(linhas);
    const QByteArray documento = rtf.document();
    EXPECT_TRUE(documento.startsWith("{\\rtf1"));
    // Only ASCII goes into the file: every accent is a Unicode escape.
    for (const char c : documento)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(linhasDoRtf(documento), linhas);

    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("cupom.doc"));
    // save must write the same bytes that document() returned.
    ASSERT_TRUE(rtf.save(caminho));
    QFile lido(caminho);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), documento);

    QString erro;
    // A path inside missing folders makes save fail and fill the optional error string.
    EXPECT_FALSE(rtf.save(dir.filePath(QStringLiteral("nao/existe/cupom.doc")), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

} // namespace
