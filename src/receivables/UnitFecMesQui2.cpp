/*
 * Lays out a landscape report fed by the ReportSource it is given. It has a page header, one
 * detail line per cash row, and a summary line of column totals. Shared position constants keep
 * each method column's caption, field and total aligned at kFormas + i*kLarguraForma. Before each
 * page, legendaDaForma refills the header captions from the formas dataset. The detail line's
 * total and the grand total both come from somaDaLinha over fields f1 to f8.
 */
#include "receivables/UnitFecMesQui2.h"

#include "core/Rotinas.h"
#include "platform/db/Dataset.h"
#include "platform/report/Fonts.h"

#include <array>

using namespace report;

namespace {

constexpr double kCaixa = 0;
constexpr double kData = 64;
constexpr double kFormas = 140; // left edge of the first method column
constexpr double kLarguraForma = 88;
// kTotal = 140 + 8*88 + 6 = 850. The eighth method column ends at 844, so the total column starts
// 6 points after it.
constexpr double kTotal = kFormas + 8 * kLarguraForma + 6;
constexpr double kLarguraTotal = 110;

// Returns "f1" to "f8", the field names TFormFecMes gives TabRela.
QString campoForma(int coluna) {
    return QStringLiteral("f%1").arg(coluna);
}

// Adds fields f1 to f8 of one row, without rounding. It serves both the detail line's total and,
// through r.addTotal, the summary's grand total.
double somaDaLinha(const Row& linha) {
    double soma = 0;
    for (int i = 1; i <= 8; ++i)
        soma += linha.value(campoForma(i)).toDouble();
    return soma;
}

} // namespace

// Column 8 is always "Outros" and never looks up formas. For other columns, when formas is closed
// or no row has the column number under CD, the caption is the code alone. Otherwise the first ten
// characters of NOME follow the code with no space between them.
QString legendaDaForma(const Dataset& formas, int coluna) {
    if (coluna == 8)
        return QStringLiteral("Outros");
    const QString codigo = FormataDireita(QStringLiteral("00"), 2, coluna);
    const int linha = formas.isOpen() ? formas.findRow(QStringLiteral("CD"), coluna) : -1;
    if (linha < 0)
        return codigo;
    return codigo + formas.valueAt(linha, QStringLiteral("NOME")).toString().left(10);
}

TFormFecMesQui2::TFormFecMesQui2(std::shared_ptr<const ReportSource> linhas, const Dataset& formas,
                                 const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    r.setTitle(QStringLiteral("RELATÓRIO DE VENDAS - POR PERIODO DE CAIXA"));
    r.setPaper(Paper::Letter, Orientation::Landscape);
    r.setMargins(12, 12, 12, 12);
    r.setFont(reportFont(QStringLiteral("Arial"), 8));
    const double largura = r.bandWidth();
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);

    Band& pagina = r.addBand(BandType::PageHeader, 126);
    QRLabelPeriodo = &tituloEmpresaELegenda(
        pagina, largura, QStringLiteral("RELATÓRIO DE VENDAS - POR PERIODO DE CAIXA"), empresa, 500,
        QStringLiteral("QRLabelPeriodo"));
    // The column captions go on the same band, just below the rule.
    const double yColunas = pagina.height() + 2;
    pagina.addLabel({kCaixa, yColunas, 60, 14}, QStringLiteral("CAIXA")).setFont(negrito);
    pagina.addLabel({kData, yColunas, 70, 14}, QStringLiteral("DATA")).setFont(negrito);
    // The label pointers are kept so the beforePrint closure can reset the captions on every page.
    // formas is captured by reference, so the dataset must outlive the report.
    std::array<Label*, 8> legendas{};
    for (int i = 0; i < 8; ++i)
        legendas[size_t(i)] =
            &pagina.addLabel({kFormas + i * kLarguraForma, yColunas, kLarguraForma - 4, 14})
                 .setFont(negrito)
                 .setAlignment(Align::Right)
                 .setClipped();
    pagina.addLabel({kTotal, yColunas, kLarguraTotal, 14}, QStringLiteral("Total da Venda"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    pagina.addHorizontalLine(0, yColunas + 17, largura);
    pagina.setHeight(yColunas + 20);
    // A method created or renamed while the report is open shows on the next page.
    pagina.setBeforePrint([legendas, &formas](Band&) {
        for (int i = 0; i < 8; ++i)
            legendas[size_t(i)]->setText(legendaDaForma(formas, i + 1));
        return true;
    });

    Band& detalhe = r.addBand(BandType::Detail, 15);
    detalhe.addField({kCaixa, 0, 60, 14}, QStringLiteral("Caixa"));
    detalhe.addField({kData, 0, 70, 14}, QStringLiteral("Data"))
        .setMask(QStringLiteral("dd/MM/yy"));
    for (int i = 0; i < 8; ++i)
        detalhe.addField({kFormas + i * kLarguraForma, 0, kLarguraForma - 4, 14}, campoForma(i + 1))
            .setMask(QStringLiteral("0.00"))
            .setAlignment(Align::Right);
    Label& totalDaLinha =
        detalhe.addLabel({kTotal, 0, kLarguraTotal, 14}).setAlignment(Align::Right);
    // For each detail row, the total label is recomputed from the row the band is printing. It
    // shows the sum of that row's eight columns.
    detalhe.setBeforePrint([&totalDaLinha](Band& banda) {
        totalDaLinha.setNumber(somaDaLinha(banda.row()), QStringLiteral("0.00"));
        return true;
    });

    Band& resumo = r.addBand(BandType::Summary, 26);
    // The rule starts at the first method column and runs to the right edge, so it sits over the
    // totals only.
    resumo.addHorizontalLine(kFormas, 2, largura - kFormas);
    resumo.addLabel({kData, 6, 70, 14}, QStringLiteral("Total")).setFont(negrito);
    for (int i = 0; i < 8; ++i)
        resumo
            .addTotal({kFormas + i * kLarguraForma, 6, kLarguraForma - 4, 14},
                      r.addTotal(campoForma(i + 1)))
            .setMask(QStringLiteral("0.00"))
            .setAlignment(Align::Right)
            .setFont(negrito);
    // The grand total accumulates somaDaLinha for every row, so it equals the eight column totals
    // added together.
    resumo.addTotal({kTotal, 6, kLarguraTotal, 14}, r.addTotal(somaDaLinha))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    r.setSource(std::move(linhas));
}
