/*
 * Builds the letter-size "Ficha de Movimento" report from rows already selected: a page header
 * with the title, the print date and time, the company block and a client label left without text
 * here, a column header, one detail line per row, and a summary with the total of "Saldo". The
 * detail line's three amounts are written per row by the band's before-print hook from the "custo"
 * and "sai" fields. The same saldo() function feeds both the "Saldo" column and the report total,
 * so the total adds the products that were printed.
 */
#include "receivables/UnitFicCliQui.h"

#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

using namespace report;

namespace {

// X positions of the columns; the headings and the detail items share them so each heading sits
// over its values. Each amount column is kLargura wide: 420 + 84 = 504 ends before kSaida at 510,
// and 510 + 84 = 594 ends before kSaldo at 600.
constexpr double kCaixa = 0;
constexpr double kData = 60;
constexpr double kProduto = 130;
constexpr double kValor = 420;
constexpr double kSaida = 510;
constexpr double kSaldo = 600;
constexpr double kLargura = 84; // the three amounts, right-aligned

// One row's "Saldo" is its unit cost times the quantity out: custo 2.50 and sai 4 give 10.00.
double saldo(const Row& linha) {
    return linha.value(QStringLiteral("custo")).toDouble() *
           linha.value(QStringLiteral("sai")).toDouble();
}

} // namespace

TFormFicCliQui::TFormFicCliQui(std::shared_ptr<const ReportSource> linhas,
                               const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    // The width returned here right-aligns the date block and sets the length of the rule lines.
    const double largura = preparaPagina(r, QStringLiteral("Ficha de Movimento"), Paper::Letter, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 130);
    pagina
        .addLabel({0, 0, largura - 200, 26},
                  QStringLiteral("Controle de Estoque - Movimento por Cliente"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    pagina.addLabel({largura - 190, 2, 40, 16}, QStringLiteral("DATA")).setFont(negrito);
    pagina.addSystemData({largura - 145, 2, 145, 16}, SystemData::DateTime)
        .setAlignment(Align::Right);
    const double y = 32 + blocoEmpresa(pagina, 32, empresa, true) + 6;
    pagina.addLabel({0, y, 84, 16}, QStringLiteral("PRODUTO")).setFont(negrito);
    // The label is kept as a member so the client's code and name can be set on it after
    // construction.
    QRLabelCliente = &pagina.addLabel({90, y, 500, 16})
                          .setFont(negrito)
                          .setName(QStringLiteral("QRLabelCliente"));
    pagina.addHorizontalLine(0, y + 22, largura).setPenWidth(1.5);
    pagina.setHeight(y + 26);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kCaixa, 3, 55, 16}, QStringLiteral("Caixa")).setFont(negrito);
    colunas.addLabel({kData, 3, 65, 16}, QStringLiteral("Data")).setFont(negrito);
    colunas.addLabel({kProduto, 3, 280, 16}, QStringLiteral("Produto")).setFont(negrito);
    for (const auto& [x, texto] :
         {std::pair{kValor, "Valor"}, {kSaida, "Saida"}, {kSaldo, "Saldo"}})
        colunas.addLabel({x, 3, kLargura, 16}, QString::fromLatin1(texto))
            .setFont(negrito)
            .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCaixa, 0, 55, 16}, QStringLiteral("Unidade")).setClipped();
    // The copied rows keep the date as text; the mask makes it a date in exports.
    detalhe.addField({kData, 0, 65, 16}, QStringLiteral("Data"))
        .setMask(QStringLiteral("dd/MM/yy"))
        .setClipped();
    detalhe.addField({kProduto, 0, 285, 16}, QStringLiteral("Nome")).setClipped();
    // The amounts are plain labels rather than fields because their text is computed for each row
    // by the hook below.
    Label& valor = detalhe.addLabel({kValor, 0, kLargura, 16}).setAlignment(Align::Right);
    Label& saida = detalhe.addLabel({kSaida, 0, kLargura, 16}).setAlignment(Align::Right);
    Label& saldoDaLinha = detalhe.addLabel({kSaldo, 0, kLargura, 16}).setAlignment(Align::Right);
    // Runs before each detail line, reads the band's current row and writes the three amounts into
    // the captured labels; it returns true for every row.
    detalhe.setBeforePrint([&valor, &saida, &saldoDaLinha](Band& banda) {
        const Row linha = banda.row();
        valor.setText(FormataDireita(QStringLiteral("##,##0.00"), 12,
                                     linha.value(QStringLiteral("custo")).toDouble()));
        // The quantity is shown with one decimal and the money columns with two, each formatted to
        // width 12.
        saida.setText(FormataDireita(QStringLiteral("##,##0.0"), 12,
                                     linha.value(QStringLiteral("sai")).toDouble()));
        saldoDaLinha.setText(FormataDireita(QStringLiteral("##,##0.00"), 12, saldo(linha)));
        return true;
    });

    Band& resumo = r.addBand(BandType::Summary, 26);
    resumo.addHorizontalLine(kSaldo, 2, kLargura);
    resumo.addLabel({kSaida, 6, kLargura, 16}, QStringLiteral("Total"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    // The total is computed with saldo(), so rows printed as 10.00 and 5.50 total 15.50, the sum
    // of the column above it.
    resumo.addTotal({kSaldo, 6, kLargura, 16}, r.addTotal(saldo))
        .setMask(QStringLiteral("##,##0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // The rows are handed over after every band is built; the report now holds its share of them.
    r.setSource(std::move(linhas));
}
