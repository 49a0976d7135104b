/*
 * Exercises the report engine end to end: each test builds a Report from bands, fields, totals and
 * hooks, renders it, writes the result to a PDF in a temporary folder and reads the text or word
 * positions back through the fixture helpers. Row layout is checked as page text. Group breaks,
 * nested groups, a second section and hooks are checked as the ordered list of printed lines.
 * Paper sizes and margins are checked as point coordinates. The free helpers at the top turn a
 * rendered page into row codes or lines so that each test compares plain string lists.
 */
#include "ReportFixture.h"
#include "support/TextoPdf.h"

#include "platform/report/NumberFormat.h"
#include "platform/report/Report.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The row codes ("R0001") printed on a page.
QStringList codigosDaPagina(const QString& pagina) {
    QStringList codigos;
    // The \b on both sides keeps a code from matching inside a longer token, so "R00012" yields
    // nothing rather than "R0001"; the pattern is static so it is compiled once for all calls.
    static const QRegularExpression codigo(QStringLiteral("\\bR\\d{4}\\b"));
    for (auto it = codigo.globalMatch(pagina); it.hasNext();)
        codigos << it.next().captured(0);
    return codigos;
}

// Renders nothing itself: it writes the given document, extracts every page's text and returns the
// lines of one page, page 0 by default.
QStringList linhasDoRelatorio(const Document& documento, const QTemporaryDir& pasta,
                              int pagina = 0) {
    const QStringList paginas = textoDasPaginasPdf(gravaPdf(documento, pasta));
    // A page index past the end gives an empty list, so a test that expected text there fails with
    // a readable diff instead of an out-of-range access.
    if (pagina >= paginas.size())
        return {};
    return linhasSimples(paginas.at(pagina));
}

struct CasoPaginacao {
    // Number of data rows fed to the listing, each coded R0001, R0002 and so on in source order.
    int linhas;
    // Detail band height handed to the Listagem fixture, in the same units as the band heights
    // below (20 and 88 in the cases).
    double alturaDetalhe;
    // The vector's size is the expected page count and each entry is how many rows that page
    // holds; a 0 entry is a page that carries only the headers, footer and summary.
    std::vector<int> linhasPorPagina; // the summary lands on the last page
};

class PaginacaoTest : public ::testing::TestWithParam<CasoPaginacao> {};

TEST_P(PaginacaoTest, LinhasVezesAlturaDaoPaginasComCabecalhosRepetidos) {
    const CasoPaginacao caso = GetParam();
    Listagem listagem(titulos(caso.linhas), caso.alturaDetalhe);
    QTemporaryDir pasta;
    const QStringList paginas = textoDasPaginasPdf(gravaPdf(listagem.r.render(), pasta));

    // Checked first and fatal, because the loop indexes linhasPorPagina by page number and would
    // read past it if the counts differed.
    ASSERT_EQ(paginas.size(), qsizetype(caso.linhasPorPagina.size()));
    // Running row number shared across pages, so the codes expected on page p continue where page
    // p-1 stopped.
    int proxima = 1;
    for (int p = 0; p < paginas.size(); ++p) {
        const QString& pagina = paginas.at(p);
        SCOPED_TRACE("pagina " + std::to_string(p + 1));
        EXPECT_TRUE(pagina.contains(QStringLiteral("LISTAGEM DE TESTE")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Pagina: %1").arg(p + 1)));
        EXPECT_TRUE(linhasSimples(pagina).contains(QStringLiteral("CODIGO NOME VALOR")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("RODAPE")));
        // The first-page band appears on page 1 only and the summary on the last page only,
        // whatever the page count.
        EXPECT_EQ(pagina.contains(QStringLiteral("PRIMEIRA FOLHA")), p == 0);
        EXPECT_EQ(pagina.contains(QStringLiteral("TOTAL GERAL")), p == paginas.size() - 1);

        // Every row once, in order, on the page the heights put it.
        QStringList esperados;
        // For 43 the arg call pads to width 4 with '0' in base 10, giving "R0043".
        for (int i = 0; i < caso.linhasPorPagina[size_t(p)]; ++i)
            esperados << QStringLiteral("R%1").arg(proxima++, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(codigosDaPagina(pagina), esperados);
    }
    // Guards the sum of linhasPorPagina: with {42, 44, 14} it is 100, matching the 100 rows
    // rendered.
    EXPECT_EQ(proxima - 1, caso.linhas);
}

// {19, 88} puts 9 rows on page 1 and 10 on page 2, then the summary alone on page 3; {0, 20} gives
// a single page with headers and the zero summary.
INSTANTIATE_TEST_SUITE_P(
    Relatorio, PaginacaoTest,
    ::testing::Values(CasoPaginacao{100, 20, {42, 44, 14}},
                      // The rows fill the first page: the summary takes a page of its own.
                      CasoPaginacao{42, 20, {42, 0}}, CasoPaginacao{19, 88, {9, 10, 0}},
                      CasoPaginacao{0, 20, {0}}));

// Groups of GRUPO with a footer total and a grand total.
struct RelatorioAgrupado {
    // One Total feeds both the group footer and the summary; the tests expect it to show the
    // current group's sum in the footer and the sum of all rows in the summary.
    Report r;
    explicit RelatorioAgrupado(std::shared_ptr<const ReportSource> fonte) {
        r.addBand(BandType::PageHeader, 24).addLabel({0, 0, 300, 16}, QStringLiteral("POR GRUPO"));
        Band& colunas = r.addBand(BandType::ColumnHeader, 20);
        colunas.addLabel({0, 0, 100, 16}, QStringLiteral("GRUPO"));
        colunas.addLabel({300, 0, 100, 16}, QStringLiteral("VALOR")).setAlignment(Align::Right);
        // The header prints whenever the GRUPO value differs from the previous row's, so rows must
        // arrive already ordered by group.
        Band& cabecalho = r.addGroupHeader(QStringLiteral("GRUPO"), 20);
        cabecalho.addLabel({0, 0, 60, 16}, QStringLiteral("GRUPO:"));
        cabecalho.addField({60, 0, 100, 16}, QStringLiteral("GRUPO"));
        Band& detalhe = r.addBand(BandType::Detail, 18);
        detalhe.addField({0, 0, 100, 16}, QStringLiteral("GRUPO"));
        detalhe.addField({300, 0, 100, 16}, QStringLiteral("VALOR"))
            .setMask(QStringLiteral("#,##0.00"))
            .setAlignment(Align::Right);
        Total& total = r.addTotal(QStringLiteral("VALOR"));
        Band& rodape = r.addGroupFooter(20);
        rodape.addLabel({0, 0, 200, 16}, QStringLiteral("TOTAL DO GRUPO"));
        rodape.addTotal({300, 0, 100, 16}, total);
        Band& resumo = r.addBand(BandType::Summary, 20);
        resumo.addLabel({0, 0, 200, 16}, QStringLiteral("TOTAL GERAL"));
        resumo.addTotal({300, 0, 100, 16}, total);
        r.setSource(std::move(fonte));
    }
};

// Rows are added in the order given, which is the order they print in; the group tests rely on
// this for their break points.
std::shared_ptr<MemorySource> valoresPorGrupo(const QList<QPair<QString, double>>& linhas) {
    auto fonte = std::make_shared<MemorySource>(
        QStringList{QStringLiteral("GRUPO"), QStringLiteral("VALOR")});
    for (const auto& [grupo, valor] : linhas)
        fonte->addRow({grupo, valor});
    return fonte;
}

// Expected sums: A is 10 + 20 = 30, B is 5, C is 1 + 2 + 3.25 = 6.25, and the grand total is 30 +
// 5 + 6.25 = 41.25.
TEST(RelatorioGruposTest, RodapeMostraSoOTotalDoSeuGrupo) {
    RelatorioAgrupado relatorio(
        valoresPorGrupo({{"A", 10}, {"A", 20}, {"B", 5}, {"C", 1}, {"C", 2}, {"C", 3.25}}));
    QTemporaryDir pasta;
    EXPECT_EQ(linhasDoRelatorio(relatorio.r.render(), pasta),
              (QStringList{"POR GRUPO", "GRUPO VALOR", "GRUPO: A", "A 10,00", "A 20,00",
                           "TOTAL DO GRUPO 30,00", "GRUPO: B", "B 5,00", "TOTAL DO GRUPO 5,00",
                           "GRUPO: C", "C 1,00", "C 2,00", "C 3,25", "TOTAL DO GRUPO 6,25",
                           "TOTAL GERAL 41,25"}));
}

// With no rows no group header or footer is printed, yet the page, column and summary bands still
// appear and the total shows 0,00 on one page.
TEST(RelatorioGruposTest, FonteVaziaImprimeCabecalhosETotaisZerados) {
    RelatorioAgrupado relatorio(valoresPorGrupo({}));
    QTemporaryDir pasta;
    const Document documento = relatorio.r.render();
    EXPECT_EQ(documento.pageCount(), 1);
    EXPECT_EQ(linhasDoRelatorio(documento, pasta),
              (QStringList{"POR GRUPO", "GRUPO VALOR", "TOTAL GERAL 0,00"}));

    // Without any source at all, too.
    Listagem semFonte(nullptr);
    // Listagem was built with a null source here, which must render like an empty one rather than
    // fail.
    const QStringList linhas = linhasDoRelatorio(semFonte.r.render(), pasta);
    EXPECT_TRUE(linhas.contains(QStringLiteral("CODIGO NOME VALOR")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("TOTAL GERAL 0,00")));
}

TEST(RelatorioGruposTest, GrupoInternoRecomecaQuandoOExternoMuda) {
    auto fonte = std::make_shared<MemorySource>(
        QStringList{QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("VALOR")});
    fonte->addRow({2024, 1, 10.0});
    fonte->addRow({2024, 1, 5.0});
    fonte->addRow({2024, 2, 7.0});
    // The month key 2 equals the previous row's, so the MES header reprints only because the outer
    // ANO group broke; an inner group must restart whenever an outer one changes.
    fonte->addRow({2025, 2, 1.0}); // same month key, another year
    Report r;
    // Group headers nest in the order added: ANO is outer, MES inner.
    Band& ano = r.addGroupHeader(QStringLiteral("ANO"), 18);
    ano.addLabel({0, 0, 40, 16}, QStringLiteral("ANO"));
    ano.addField({40, 0, 60, 16}, QStringLiteral("ANO"));
    Band& mes = r.addGroupHeader(QStringLiteral("MES"), 18);
    mes.addLabel({20, 0, 40, 16}, QStringLiteral("MES"));
    mes.addField({60, 0, 40, 16}, QStringLiteral("MES"));
    // The lines themselves are not printed; they still count.
    r.addBand(BandType::Detail, 18).setEnabled(false);
    Total& total = r.addTotal(QStringLiteral("VALOR"));
    // Footers pair from the inside out: the first footer added closes MES and the second closes
    // ANO, giving 10 + 5 = 15 and 7 for 2024's months, 22 for the year, 1 for 2025 and 23 overall.
    Band& fimMes = r.addGroupFooter(18);
    fimMes.addLabel({20, 0, 100, 16}, QStringLiteral("TOTAL MES"));
    fimMes.addTotal({200, 0, 100, 16}, total);
    Band& fimAno = r.addGroupFooter(18);
    fimAno.addLabel({0, 0, 100, 16}, QStringLiteral("TOTAL ANO"));
    fimAno.addTotal({200, 0, 100, 16}, total);
    Band& resumo = r.addBand(BandType::Summary, 18);
    resumo.addLabel({0, 0, 100, 16}, QStringLiteral("TOTAL GERAL"));
    resumo.addTotal({200, 0, 100, 16}, total);
    r.setSource(fonte);

    QTemporaryDir pasta;
    EXPECT_EQ(linhasDoRelatorio(r.render(), pasta),
              (QStringList{"ANO 2024", "MES 1", "TOTAL MES 15,00", "MES 2", "TOTAL MES 7,00",
                           "TOTAL ANO 22,00", "ANO 2025", "MES 2", "TOTAL MES 1,00",
                           "TOTAL ANO 1,00", "TOTAL GERAL 23,00"}));
}

TEST(RelatorioRenderizacaoTest, SegundaRenderizacaoDaOsMesmosTextos) {
    Listagem listagem(titulos(100));
    // A hook that keeps its own sum, reset where every rendering starts.
    double somaDoGancho = 0;
    // Without this reset the second render would start from the first one's sum and print twice
    // the total, breaking the equality checked below.
    listagem.r.onStart([&] { somaDoGancho = 0; });
    listagem.detalhe->setBeforePrint([&](Band& b) {
        somaDoGancho += toAmount(b.value(QStringLiteral("VALOR")));
        return true;
    });
    Band& extra = listagem.r.addBand(BandType::Summary, 20);
    Label& soma = extra.addLabel({0, 0, 300, 16});
    extra.setBeforePrint([&](Band&) {
        soma.setText(QStringLiteral("SOMA DO GANCHO ") + formatNumber(somaDoGancho, "#,##0.00"));
        return true;
    });

    QTemporaryDir pasta;
    // Distinct file names keep the two renders from overwriting each other in the shared folder,
    // so both texts can be compared.
    const QStringList primeira = textoDasPaginasPdf(gravaPdf(listagem.r.render(), pasta, "1.pdf"));
    const QStringList segunda = textoDasPaginasPdf(gravaPdf(listagem.r.render(), pasta, "2.pdf"));
    ASSERT_EQ(primeira.size(), 3);
    // Whole-text equality shows the engine keeps no leftover state between renders: totals, page
    // numbers and hook output all restart.
    EXPECT_EQ(primeira, segunda);
    const QStringList ultima = linhasSimples(segunda.last());
    EXPECT_TRUE(ultima.contains(QStringLiteral("TOTAL GERAL 7.575,00")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("SOMA DO GANCHO 7.575,00")));
}

TEST(RelatorioGanchosTest, GanchoDefineTextoPulaFaixaEMudaAltura) {
    auto fonte = valoresPorGrupo({{"A", 10}, {"B", -4}, {"C", 2}, {"D", 3}});
    Report r;
    Band& detalhe = r.addBand(BandType::Detail, 20);
    Label& descricao = detalhe.addLabel({0, 0, 200, 16});
    Label& valor = detalhe.addLabel({300, 0, 100, 16}).setAlignment(Align::Right);
    Total& total = r.addTotal(QStringLiteral("VALOR"));
    // The hook runs per row before the band prints; returning false drops the row from both the
    // page and the total, so B's -4 leaves A + C + D = 10 + 2 + 3 = 15.
    detalhe.setBeforePrint([&](Band& b) {
        const double v = b.value(QStringLiteral("VALOR")).toDouble();
        if (v < 0)
            return false; // neither printed nor summed
        descricao.setText(QStringLiteral("LINHA ") + b.value(QStringLiteral("GRUPO")).toString());
        valor.setNumber(v, QStringLiteral("#,##0.00"));
        // Height is set on every row, not just C, so rows after C print at 20 again and D's
        // 15-point gap to the summary holds.
        b.setHeight(b.value(QStringLiteral("GRUPO")) == QStringLiteral("C") ? 60 : 20);
        return true;
    });
    Band& resumo = r.addBand(BandType::Summary, 20);
    Label& totalGeral = resumo.addLabel({0, 0, 300, 16});
    resumo.setBeforePrint([&](Band& b) {
        // The summary asks the band for the total's value at print time instead of using a field
        // bound to the total.
        totalGeral.setText(QStringLiteral("TOTAL ") + formatNumber(b.total(total), "#,##0.00"));
        return true;
    });
    r.setSource(fonte);

    QTemporaryDir pasta;
    const Document documento = r.render();
    EXPECT_EQ(linhasDoRelatorio(documento, pasta),
              (QStringList{"LINHA A 10,00", "LINHA C 2,00", "LINHA D 3,00", "TOTAL 15,00"}));

    // Row C took 60 pixels (45 points), the others 20 (15 points).
    const auto palavras = palavrasDoPdf(pasta.filePath("relatorio.pdf"));
    auto topo = [&](const QString& texto) {
        for (const PalavraPdf& p : palavras)
            if (p.texto == texto)
                return p.y;
        return -1.0;
    };
    // Band heights are in pixels at 96 per inch while PDF positions are in points, so 20 pixels is
    // 15 points and 60 is 45; skipped row B takes no space.
    EXPECT_NEAR(topo("C") - topo("A"), 15.0, 0.5);
    EXPECT_NEAR(topo("D") - topo("C"), 45.0, 0.5);
    EXPECT_NEAR(topo("TOTAL") - topo("D"), 15.0, 0.5);
}

TEST(RelatorioSegundaSecaoTest, LinhasPropriasDepoisDasLinhasEAntesDoResumo) {
    Report r;
    Band& detalhe = r.addBand(BandType::Detail, 18);
    detalhe.addField({0, 0, 100, 16}, QStringLiteral("GRUPO"));
    detalhe.addField({300, 0, 100, 16}, QStringLiteral("VALOR"))
        .setMask("#,##0.00")
        .setAlignment(Align::Right);
    Total& linhas = r.addTotal(QStringLiteral("VALOR"));

    auto formas = std::make_shared<MemorySource>(QStringList{"NOME", "VALOR"});
    formas->addRow({"DINHEIRO", 50.0});
    formas->addRow({"CARTAO", 80.0});
    // The second section runs its own source after the main rows and before the summary; its
    // header can still show a main-section total, here 1.5 + 2.5 = 4.00.
    SubDetail& secao = r.addSubDetail(formas);
    Band& cabecalho = secao.addHeader(36);
    cabecalho.addLabel({0, 0, 100, 16}, QStringLiteral("Total"));
    cabecalho.addTotal({300, 0, 100, 16}, linhas);
    cabecalho.addLabel({0, 18, 200, 16}, QStringLiteral("Tipo de Pagamento"));
    cabecalho.addLabel({300, 18, 100, 16}, QStringLiteral("Valor")).setAlignment(Align::Right);
    Band& forma = secao.addDetail(18);
    forma.addField({0, 0, 200, 16}, QStringLiteral("NOME"));
    // Mask "0.00" has no grouping but still prints the decimal comma, so 50.0 comes out as 50,00.
    forma.addField({300, 0, 100, 16}, QStringLiteral("VALOR"))
        .setMask("0.00")
        .setAlignment(Align::Right);
    // This total sums only the section's rows, 50 + 80 = 130, and the summary reads it instead of
    // the main total.
    Total& vendas = secao.addTotal(QStringLiteral("VALOR"));
    Band& resumo = r.addBand(BandType::Summary, 18);
    resumo.addLabel({0, 0, 200, 16}, QStringLiteral("Total da Venda"));
    resumo.addTotal({300, 0, 100, 16}, vendas);
    r.setSource(valoresPorGrupo({{"X", 1.5}, {"Y", 2.5}}));

    QTemporaryDir pasta;
    EXPECT_EQ(linhasDoRelatorio(r.render(), pasta),
              (QStringList{"X 1,50", "Y 2,50", "Total 4,00", "Tipo de Pagamento Valor",
                           "DINHEIRO 50,00", "CARTAO 80,00", "Total da Venda 130,00"}));
}

struct CasoPapel {
    Paper papel;
    Orientation orientacao;
    // 612 by 792 is 8.5 by 11 inches at 72 points per inch; the A4 values are 210 by 297 mm
    // converted the same way.
    double largura; // points
    double altura;
};

class PapelTest : public ::testing::TestWithParam<CasoPapel> {};

TEST_P(PapelTest, TamanhoEMargensEmMilimetros) {
    const CasoPapel caso = GetParam();
    Report r;
    r.setPaper(caso.papel, caso.orientacao);
    // The checks below read the first argument as the left margin, the second as the top and 10 mm
    // as the bottom.
    r.setMargins(25, 15, 10, 10);
    Band& faixa = r.addBand(BandType::PageHeader, 20);
    faixa.addLabel({0, 0, 90, 16}, QStringLiteral("MARGEM"));
    // x = 96 pixels is one inch, so this label must sit exactly 72 points right of MARGEM.
    faixa.addLabel({96, 0, 90, 16}, QStringLiteral("POLEGADA"));
    r.addBand(BandType::PageFooter, 20).addLabel({0, 0, 90, 16}, QStringLiteral("FIM"));

    QTemporaryDir pasta;
    const QString pdf = gravaPdf(r.render(), pasta);
    const QSizeF tamanho = tamanhoDaPaginaPdf(pdf);
    EXPECT_NEAR(tamanho.width(), caso.largura, 0.5);
    EXPECT_NEAR(tamanho.height(), caso.altura, 0.5);

    // Points per millimetre, about 2.835, so the 25 mm left margin is about 70.9 points.
    const double mm = 72.0 / 25.4;
    for (const PalavraPdf& p : palavrasDoPdf(pdf)) {
        if (p.texto == "MARGEM") {
            EXPECT_NEAR(p.x, 25 * mm, 1.0);
            EXPECT_NEAR(p.y, 15 * mm, 2.0);
        } else if (p.texto == "POLEGADA") {
            EXPECT_NEAR(p.x, 25 * mm + 72, 1.0);
        } else if (p.texto == "FIM") {
            // The page footer's band ends at the bottom margin.
            EXPECT_NEAR(p.y, caso.altura - 10 * mm - 15, 2.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Relatorio, PapelTest,
    ::testing::Values(CasoPapel{Paper::Letter, Orientation::Portrait, 612, 792},
                      CasoPapel{Paper::Letter, Orientation::Landscape, 792, 612},
                      CasoPapel{Paper::A4, Orientation::Portrait, 595.28, 841.89},
                      CasoPapel{Paper::A4, Orientation::Landscape, 841.89, 595.28}));

TEST(RelatorioElementosTest, DadosDoSistemaMascarasEModosDeTexto) {
    auto fonte = std::make_shared<MemorySource>(QStringList{"DATA", "VALOR", "QTD", "OBS"});
    fonte->addRow({QDate(2024, 2, 29), 1234567.891, 3, QStringLiteral("abc")});
    Report r;
    // A fixed print time makes the date and time fields deterministic: 5 March 2024 prints as
    // 05/03/24 14:07:09.
    r.setPrintTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    Band& topo = r.addBand(BandType::PageHeader, 60);
    topo.addSystemData({0, 0, 100, 16}, SystemData::Date);
    topo.addSystemData({200, 0, 100, 16}, SystemData::Time);
    topo.addSystemData({400, 0, 200, 16}, SystemData::DateTime).setPrefix("EM ");
    topo.addSystemData({0, 20, 100, 16}, SystemData::PageNumber).setPrefix("Folha ");
    Band& detalhe = r.addBand(BandType::Detail, 20);
    detalhe.addField({0, 0, 100, 16}, "DATA");
    detalhe.addField({120, 0, 60, 16}, "DATA").setMask("dd/MM/yy");
    detalhe.addField({200, 0, 150, 16}, "VALOR").setMask("#,##0.00");
    detalhe.addField({360, 0, 100, 16}, "QTD").setMask("##,##0.0");
    // Since the field prints nothing, the detail line below has exactly four words.
    detalhe.addField({480, 0, 100, 16}, "SEMCAMPO"); // an unknown field prints nothing
    Band& textos = r.addBand(BandType::Detail, 20);
    // Clipped labels 40 pixels wide cannot hold the alphabet; the test allows 3 to 8 visible
    // characters rather than an exact count, since it depends on the font.
    textos.addLabel({0, 0, 40, 16}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").setClipped();
    textos.addLabel({200, 0, 40, 16}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
        .setClipped()
        .setAlignment(Align::Right);
    Band& memo = r.addBand(BandType::Detail, 20);
    // Stretch lets the band grow past its 20 pixels so all wrapped lines of the 120-pixel memo
    // print instead of being cut.
    memo.addMemo({0, 0, 120, 16}, "primeira segunda terceira quarta quinta sexta").setStretch();
    r.addBand(BandType::Summary, 20).addLabel({0, 0, 200, 16}, "DEPOIS ENDEREÇO ÇÃO");
    r.setSource(fonte);

    QTemporaryDir pasta;
    const QStringList linhas = linhasDoRelatorio(r.render(), pasta);
    ASSERT_GE(linhas.size(), 6);
    EXPECT_EQ(linhas.at(0), QStringLiteral("05/03/24 14:07:09 EM 05/03/24 14:07:09"));
    EXPECT_EQ(linhas.at(1), QStringLiteral("Folha 1"));
    // The unmasked date prints in full, 1234567.891 rounds to 1.234.567,89 with dot grouping, and
    // 3 with mask ##,##0.0 becomes 3,0.
    EXPECT_EQ(linhas.at(2), QStringLiteral("29/02/2024 29/02/24 1.234.567,89 3,0"));
    // Cut at the box: the start, or the end of a right-aligned text.
    const QStringList cortados = linhas.at(3).split(u' ');
    ASSERT_EQ(cortados.size(), 2);
    EXPECT_TRUE(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").startsWith(cortados.at(0)));
    EXPECT_TRUE(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").endsWith(cortados.at(1)));
    EXPECT_GE(cortados.at(0).size(), 3);
    EXPECT_LE(cortados.at(0).size(), 8);
    // The memo wraps on blanks and its band grows to hold every line.
    const QStringList resto = linhas.mid(4);
    // Joining the remaining lines with spaces checks the memo text and the accented summary in
    // order without depending on where the wraps fall; the size check then confirms it really
    // wrapped.
    EXPECT_EQ(resto.join(u' '),
              QStringLiteral("primeira segunda terceira quarta quinta sexta DEPOIS ENDEREÇO ÇÃO"));
    EXPECT_GE(resto.size(), 4);
}

} // namespace
