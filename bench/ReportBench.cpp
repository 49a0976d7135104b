// A 10,000-row listing grouped by day, with day and grand totals, rendered and
// written to PDF: the size of the largest listings the salon prints.

#include "platform/report/Exports.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace report;

namespace {

// Eight columns, matching the fields that declara places. Dates advance one day every 40 rows, so
// the 10,000 rows make 250 days of 40 titles, each due 30 days after issue. Codes cycle through
// 1000 to 1699 and names through 700 clients. Example: row 100 has VALOR 10.0 + 3 × 1.37 = 14.11.
std::shared_ptr<MemorySource> titulos(int quantidade) {
    auto fonte = std::make_shared<MemorySource>(QStringList{
        "DUPLICATA", "CODIGO", "CLIENTE", "EMISSAO", "VENCIMENTO", "VALOR", "JUROS", "TIPO"});
    fonte->reserve(quantidade);
    const QDate inicio(2024, 1, 1);
    for (int i = 0; i < quantidade; ++i)
        fonte->addRow({QStringLiteral("01-%1").arg(i, 6, 10, QLatin1Char('0')), 1000 + i % 700,
                       QStringLiteral("CLIENTE NUMERO %1 DA SILVA").arg(i % 700),
                       inicio.addDays(i / 40), inicio.addDays(i / 40 + 30), 10.0 + (i % 97) * 1.37,
                       (i % 5) * 0.5, QStringLiteral("%1").arg(i % 6 + 1)});
    return fonte;
}

// A title listing as the receivables reports draw it.
void declara(Report& r, std::shared_ptr<const ReportSource> fonte) {
    r.setTitle(QStringLiteral("Contas a Receber - Relatório de Titulos por Periodo"));
    r.setFont(reportFont(QStringLiteral("Arial"), 8));
    Band& topo = r.addBand(BandType::PageHeader, 70);
    topo.addLabel({0, 0, 500, 20}, r.title())
        .setFont(reportFont(QStringLiteral("Arial"), 12, true));
    topo.addLabel({0, 30, 60, 16}, QStringLiteral("EMPRESA"));
    topo.addLabel({70, 30, 300, 16}, QStringLiteral("SALAO MODELO LTDA"));
    topo.addLabel({0, 48, 60, 16}, QStringLiteral("PERIODO"));
    topo.addLabel({70, 48, 300, 16}, QStringLiteral("01/01/24 A 31/12/24"));
    topo.addSystemData({600, 0, 118, 16}, SystemData::Date).setAlignment(Align::Right);
    topo.addSystemData({600, 18, 118, 16}, SystemData::PageNumber)
        .setPrefix("Pagina ")
        .setAlignment(Align::Right);
    topo.addHorizontalLine(0, 68, 718);
    Band& colunas = r.addBand(BandType::ColumnHeader, 18);
    const QStringList titulos{"TITULO",     "CODIGO", "CLIENTE", "EMISSÃO",
                              "VENCIMENTO", "VALOR",  "JUROS",   "TIPO"};
    // These are the same left edges the detail fields use below, so each column title sits over
    // its values.
    const double x[] = {0, 90, 140, 330, 400, 480, 570, 660};
    for (int i = 0; i < titulos.size(); ++i)
        colunas.addLabel({x[i], 0, 80, 16}, titulos.at(i));
    // The rows arrive ordered by VENCIMENTO (it rises every 40 rows), so each due day is one
    // consecutive run of 40 rows under its own header.
    Band& grupo = r.addGroupHeader(QStringLiteral("VENCIMENTO"), 20);
    grupo.addLabel({0, 2, 140, 16}, QStringLiteral("DATA DO VENCIMENTO"));
    grupo.addField({150, 2, 100, 16}, QStringLiteral("VENCIMENTO"));
    Band& detalhe = r.addBand(BandType::Detail, 15);
    detalhe.addField({0, 0, 85, 14}, QStringLiteral("DUPLICATA"));
    detalhe.addField({90, 0, 45, 14}, QStringLiteral("CODIGO"));
    detalhe.addField({140, 0, 185, 14}, QStringLiteral("CLIENTE")).setClipped();
    detalhe.addField({330, 0, 65, 14}, QStringLiteral("EMISSAO"));
    detalhe.addField({400, 0, 75, 14}, QStringLiteral("VENCIMENTO"));
    detalhe.addField({480, 0, 80, 14}, QStringLiteral("VALOR"))
        .setMask("#,##0.00")
        .setAlignment(Align::Right);
    detalhe.addField({570, 0, 80, 14}, QStringLiteral("JUROS"))
        .setMask("#,##0.00")
        .setAlignment(Align::Right);
    detalhe.addField({660, 0, 40, 14}, QStringLiteral("TIPO"));
    // The same two totals are placed in the day footer and in the summary. Per the listing's
    // description, that gives a total per day and a grand total.
    Total& valor = r.addTotal(QStringLiteral("VALOR"));
    Total& juros = r.addTotal(QStringLiteral("JUROS"));
    Band& dia = r.addGroupFooter(20);
    dia.addLabel({330, 2, 140, 16}, QStringLiteral("TOTAL DO DIA"));
    dia.addTotal({480, 2, 80, 16}, valor);
    dia.addTotal({570, 2, 80, 16}, juros);
    Band& resumo = r.addBand(BandType::Summary, 24);
    resumo.addLabel({330, 4, 140, 16}, QStringLiteral("TOTAL GERAL"));
    resumo.addTotal({480, 4, 80, 16}, valor);
    resumo.addTotal({570, 4, 80, 16}, juros);
    r.setSource(std::move(fonte));
}

constexpr int kLinhas = 10000;

// The report is declared and filled once, outside the timed loop, so only render is measured. The
// page count goes through DoNotOptimize so the render's result is used.
void BM_Renderiza(benchmark::State& state) {
    Report r;
    declara(r, titulos(kLinhas));
    int paginas = 0;
    for (auto _ : state) {
        const Document documento = r.render();
        paginas = documento.pageCount();
        benchmark::DoNotOptimize(paginas);
    }
    state.counters["paginas"] = paginas;
}

// Rendering happens once before the loop, so only the PDF export is timed. It writes the same file
// on each pass.
void BM_GravaPdf(benchmark::State& state) {
    Report r;
    declara(r, titulos(kLinhas));
    const Document documento = r.render();
    // The folder and the PDF in it are removed when pasta goes out of scope at the end of the
    // function.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    for (auto _ : state)
        exportPdf(documento, arquivo);
    state.counters["paginas"] = documento.pageCount();
    // The size read is that of the file left by the last pass.
    state.counters["bytes"] = double(QFileInfo(arquivo).size());
}

// Render and PDF together, as a print to VELUNE_IMPRESSAO_PDF runs them.
void BM_RenderizaEGravaPdf(benchmark::State& state) {
    Report r;
    declara(r, titulos(kLinhas));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    int paginas = 0;
    for (auto _ : state) {
        const Document documento = r.render();
        paginas = documento.pageCount();
        exportPdf(documento, arquivo);
    }
    state.counters["paginas"] = paginas;
}

} // namespace

BENCHMARK(BM_Renderiza)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderizaEGravaPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Without a display the benchmarks run on the offscreen platform. A platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object comes before any benchmark, since the fonts and painting used by
    // render and export need a QGuiApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
