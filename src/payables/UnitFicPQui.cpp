/*
 * Lays out the A4 ledger card report. The page header carries bold captions with empty company,
 * supplier and period labels, which the caller fills. A column header follows, then a detail band
 * with one line per ledger row, and a closing rule. The detail band's before-print hook places
 * each row's VALOR in the debit or the credit column according to its DC mark. The rows come from
 * the source passed to the constructor, which is set once all the bands are added.
 */
#include "payables/UnitFicPQui.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the columns, shared by the column header and the detail band so each caption sits
// over its values; both money columns are kLargura wide and right aligned.
constexpr double kData = 0;
constexpr double kHistorico = 90;
constexpr double kDebito = 420;
constexpr double kCredito = 540;
constexpr double kLargura = 100;

QString quantia(double valor) {
    return formataMascara(QStringLiteral("#,##0.00"), valor);
}

} // namespace

TFormFicPQui::TFormFicPQui(std::shared_ptr<const ReportSource> linhas) {
    Report& r = QuickRep1;
    // preparaPagina gives back the printable width, which every horizontal rule spans.
    const double largura =
        preparaPagina(r, QStringLiteral("Contas a Pagar - Ficha de conta Corrente"), Paper::A4, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 100);
    tituloEData(pagina, largura, QStringLiteral("Contas a Pagar - Ficha de conta Corrente"), 13);
    // Adds a bold caption at x 0 and an empty value label at x 96 on line y, and returns the value
    // label for the caller to fill. The three lines at 32, 50 and 68 stack 18 units apart, above
    // the rule at 96.
    const auto par = [&](double y, const QString& rotulo) {
        pagina.addLabel({0, y, 90, 16}, rotulo).setFont(negrito);
        return &pagina.addLabel({96, y, 500, 16});
    };
    QRLabel52 = par(32, QStringLiteral("EMPRESA"));
    QRLabelFornecedor = par(50, QStringLiteral("FORNECEDOR"));
    QRLabel53 = par(68, QStringLiteral("PERIODO"));
    pagina.addHorizontalLine(0, 96, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kData, 3, 80, 16}, QStringLiteral("DATA")).setFont(negrito);
    colunas.addLabel({kHistorico, 3, 300, 16}, QStringLiteral("HISTORICO")).setFont(negrito);
    colunas.addLabel({kDebito, 3, kLargura, 16}, QStringLiteral("DEBITO"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kCredito, 3, kLargura, 16}, QStringLiteral("CREDITO"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kData, 0, 80, 16}, QStringLiteral("DATA"))
        .setMask(QStringLiteral("dd/MM/yy"));
    detalhe.addField({kHistorico, 0, 300, 16}, QStringLiteral("DUPLICATA")).setClipped();
    Label& debito = detalhe.addLabel({kDebito, 0, kLargura, 16}).setAlignment(Align::Right);
    Label& credito = detalhe.addLabel({kCredito, 0, kLargura, 16}).setAlignment(Align::Right);
    // Runs before each detail line. A row whose DC is exactly "D" puts VALOR under DEBITO; any
    // other mark, an empty one included, puts it under CREDITO. The other column gets quantia(0),
    // not an empty text. For example, DC "C" with VALOR 150 prints 0 as the debit and 150 as the
    // credit. Returning true lets the line print.
    detalhe.setBeforePrint([&debito, &credito](Band& banda) {
        const double valor = banda.value(QStringLiteral("VALOR")).toDouble();
        const bool eDebito = banda.value(QStringLiteral("DC")).toString() == QLatin1String("D");
        debito.setText(quantia(eDebito ? valor : 0));
        credito.setText(quantia(eDebito ? 0 : valor));
        return true;
    });

    r.addBand(BandType::Summary, 8).addHorizontalLine(0, 2, largura);
    r.setSource(std::move(linhas));
}
