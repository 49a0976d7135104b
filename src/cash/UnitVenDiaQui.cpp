/*
 * Lays out the sale report in its constructor. The page header holds the title, the company block
 * and an empty cash caption. A column header and a detail band show note, date, client and value
 * for each row. A summary band shows the sum of VALOR. The row source is attached last. The caller
 * fills QRLabelCaixa after construction, because the report does not know the cash number.
 */
#include "cash/UnitVenDiaQui.h"

#include "core/Datas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns, in report pixels.
constexpr double kNota = 0;
constexpr double kData = 90;
constexpr double kCliente = 180;
constexpr double kValor = 560; // right-aligned up to + 100

} // namespace

TFormVenDiaQui::TFormVenDiaQui(std::shared_ptr<const ReportSource> linhas,
                               const DadosEmpresa& empresa) {
    // A reference to the window's own report, so every band added here belongs to QuickRep1.
    Report& r = QuickRep1;
    // The usable page width it returns is the length of the full-width rules below.
    const double largura = preparaPagina(r, QStringLiteral("RELATÓRIO DE VENDA"), Paper::Letter, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 104);
    tituloEData(pagina, largura, QStringLiteral("RELATÓRIO DE VENDA"), 14);
    // The caption sits 4 px under the company block, which starts at 30. A 50 px block puts it at
    // y 84, so its 16 px end at 100, where the rule is drawn.
    const double y = 30 + blocoEmpresa(pagina, 30, empresa, EstadoNoBloco::SemLegenda) + 4;
    QRLabelCaixa = &pagina.addLabel({0, y, 400, 16}).setFont(negrito);
    pagina.addHorizontalLine(0, 100, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kNota, 3, 80, 16}, QStringLiteral("NOTA")).setFont(negrito);
    colunas.addLabel({kData, 3, 80, 16}, QStringLiteral("DATA")).setFont(negrito);
    colunas.addLabel({kCliente, 3, 360, 16}, QStringLiteral("CLIENTE")).setFont(negrito);
    colunas.addLabel({kValor, 3, 100, 16}, QStringLiteral("VALOR"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kNota, 0, 80, 16}, QStringLiteral("NOTA")).setClipped();
    // A plain label, not a field: the before-print hook fills it for each row.
    Label& data = detalhe.addLabel({kData, 0, 80, 16});
    detalhe.addField({kCliente, 0, 370, 16}, QStringLiteral("CLIENTE")).setClipped();
    detalhe.addField({kValor, 0, 100, 16}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);
    // The hook runs before each detail band is printed. It reads the row's DATA through the band
    // and writes into the label captured by reference. Returning true lets the band print.
    detalhe.setBeforePrint([&data](Band& banda) {
        const QDate dia = banda.value(QStringLiteral("DATA")).toDate();
        // A date cell in the spreadsheet; the placeholder when there is none.
        if (dia.isValid())
            data.setDate(dia);
        else
            data.setText(kDataEmBranco);
        return true;
    });

    // The total accumulates VALOR over every row printed. The summary band shows it once, after
    // the last row.
    const Total& total = r.addTotal(QStringLiteral("VALOR"));
    Band& resumo = r.addBand(BandType::Summary, 26);
    resumo.addHorizontalLine(kValor, 2, 100);
    resumo.addLabel({kCliente, 6, 200, 16}, QStringLiteral("Total")).setFont(negrito);
    resumo.addTotal({kValor, 6, 100, 16}, total)
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // The rows are attached only after every band and the total exist.
    r.setSource(std::move(linhas));
}
