/*
 * Lays out the debtor-clients report on a Letter page at 9 pt, one line per source row, and fills
 * the source last. The page header holds the title, the EMPRESA caption with the empty label
 * QRLabel52 beside it, and the print date. Below come the column captions, a detail band reading
 * CODIGO, NOME, LIMITE (shown as the balance) and FAX (shown as the phone), and a summary band
 * with the grand total of LIMITE.
 */
#include "receivables/UnitRelRBaiQui.h"

#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the columns, in report pixels.
constexpr double kCodigo = 0;
constexpr double kCliente = 80;
constexpr double kSaldo = 400; // right-aligned up to + 110
constexpr double kTelefone = 540;

} // namespace

TFormRelRBaiQui::TFormRelRBaiQui(std::shared_ptr<const ReportSource> linhas) {
    Report& r = QuickRep1;
    // The width returned here is what the title, the rule lines, the date and the phone column
    // stretch to.
    const double largura = preparaPagina(
        r, QStringLiteral("Contas a Receber - Relatório de clientes em débito"), Paper::Letter, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 62);
    pagina
        .addLabel({0, 0, largura, 24},
                  QStringLiteral("Contas a Receber - Relatório de clientes em débito"))
        .setFont(reportFont(QStringLiteral("Arial"), 13, true));
    pagina.addLabel({0, 32, 84, 16}, QStringLiteral("EMPRESA")).setFont(negrito);
    QRLabel52 = &pagina.addLabel({90, 32, 400, 16}).setName(QStringLiteral("QRLabel52"));
    // The date takes the last 120 px of the header line, right-aligned.
    pagina.addSystemData({largura - 120, 32, 120, 16}, SystemData::Date).setAlignment(Align::Right);
    pagina.addHorizontalLine(0, 58, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kCodigo, 3, 76, 16}, QStringLiteral("CODIGO")).setFont(negrito);
    colunas.addLabel({kCliente, 3, 300, 16}, QStringLiteral("CLIENTE")).setFont(negrito);
    colunas.addLabel({kSaldo, 3, 110, 16}, QStringLiteral("SALDO DEVEDOR"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    // The phone column runs from its left edge to the band's width, so it widens or narrows with
    // the page.
    colunas.addLabel({kTelefone, 3, largura - kTelefone, 16}, QStringLiteral("Telefone"))
        .setFont(negrito);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCodigo, 0, 76, 16}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kCliente, 0, 310, 16}, QStringLiteral("NOME")).setClipped();
    // The balance as its plain number ("30", "-12,5"), as the listing has always shown it.
    detalhe.addField({kSaldo, 0, 110, 16}, QStringLiteral("LIMITE")).setAlignment(Align::Right);
    detalhe.addField({kTelefone, 0, largura - kTelefone, 16}, QStringLiteral("FAX")).setClipped();

    // The total of LIMITE is registered before the summary band so the band can read it when it
    // prints.
    const Total& total = r.addTotal(QStringLiteral("LIMITE"));
    Band& resumo = r.addBand(BandType::Summary, 26);
    resumo.addHorizontalLine(kSaldo, 2, 110);
    resumo.addLabel({kCliente, 6, 200, 16}, QStringLiteral("TOTAL GERAL")).setFont(negrito);
    // The label starts 40 px left of the balance column and is 150 px wide: 360 + 150 = 510 = 400
    // + 110, the same right edge as the balances above it.
    Label& soma =
        resumo.addLabel({kSaldo - 40, 6, 150, 16}).setFont(negrito).setAlignment(Align::Right);
    // The label and total are held by reference from the report. Just before the summary prints,
    // the sum is written with thousands separators and two decimals, and true lets the band print.
    resumo.setBeforePrint([&soma, &total](Band& banda) {
        soma.setNumber(banda.total(total), QStringLiteral("#,##0.00"));
        return true;
    });

    r.setSource(std::move(linhas));
}
