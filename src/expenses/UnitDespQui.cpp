/*
 * Builds the expenses report in the constructor, on the letter page set up by preparaPagina. The
 * page header holds the title and the company line, whose two labels linhaEmpresa returns and
 * which are kept as QRLabel52 and QRLabel53. Rows are grouped on CAIXA. Each detail row prints the
 * date, the clipped history and the value. A single Total over VALOR feeds both the group footer
 * and the closing summary. The rows come from linhas, attached once every band exists.
 */
#include "expenses/UnitDespQui.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns, in report pixels; the value ends at kValor + 110.
constexpr double kData = 0;
constexpr double kHistorico = 100;
constexpr double kValor = 560;

QString valor(double v) {
    return formataMascara(QStringLiteral("#,##0.00"), v);
}

} // namespace

TFormDespQui::TFormDespQui(std::shared_ptr<const ReportSource> linhas) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Controle de Despesas"), Paper::Letter, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 80);
    pagina.addLabel({0, 0, 400, 24}, QStringLiteral("Controle de Despesas"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    const LegendasEmpresa legendas = linhaEmpresa(pagina, 32, QStringLiteral("PERIODO"));
    QRLabel52 = legendas.QRLabel52;
    QRLabel53 = legendas.QRLabel53;
    pagina.addHorizontalLine(0, 76, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kData, 3, 90, 16}, QStringLiteral("Data")).setFont(negrito);
    colunas.addLabel({kHistorico, 3, 400, 16}, QStringLiteral("Histórico")).setFont(negrito);
    colunas.addLabel({kValor, 3, 110, 16}, QStringLiteral("VALOR"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 21, largura);

    Band& grupo = r.addGroupHeader(QStringLiteral("CAIXA"), 24);
    grupo.addLabel({kData, 5, 60, 16}, QStringLiteral("CAIXA")).setFont(negrito);
    // The cash number sits 60 pixels right of its caption, within the date column.
    grupo.addField({kData + 60, 5, 100, 16}, QStringLiteral("CAIXA")).setFont(negrito);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    Label& data = detalhe.addLabel({kData, 0, 90, 16});
    detalhe.addField({kHistorico, 0, 440, 16}, QStringLiteral("HISTORICO")).setClipped();
    Label& valorDaLinha = detalhe.addLabel({kValor, 0, 110, 16}).setAlignment(Align::Right);
    // Date and value are formatted here, before printing, instead of being bound as fields, so
    // they follow formataData and the money mask.
    detalhe.setBeforePrint([&data, &valorDaLinha](Band& banda) {
        data.setText(formataData(banda.value(QStringLiteral("DATA")).toDate()));
        valorDaLinha.setText(valor(banda.value(QStringLiteral("VALOR")).toDouble()));
        return true;
    });

    // The same Total is read by banda.total() in the footer, per CAIXA group, and in the summary,
    // for the whole report.
    const Total& total = r.addTotal(QStringLiteral("VALOR"));
    Band& rodape = r.addGroupFooter(26);
    rodape.addHorizontalLine(kValor, 2, 110);
    rodape.addLabel({kHistorico, 6, 200, 16}, QStringLiteral("TOTAL DO DIA")).setFont(negrito);
    Label& doDia =
        rodape.addLabel({kValor, 6, 110, 16}).setAlignment(Align::Right).setFont(negrito);
    rodape.setBeforePrint([&doDia, &total](Band& banda) {
        doDia.setText(valor(banda.total(total)));
        return true;
    });

    Band& resumo = r.addBand(BandType::Summary, 30);
    resumo.addHorizontalLine(0, 2, largura).setPenWidth(1.5);
    resumo.addLabel({kHistorico, 8, 200, 16}, QStringLiteral("TOTAL GERAL")).setFont(negrito);
    Label& geral =
        resumo.addLabel({kValor, 8, 110, 16}).setAlignment(Align::Right).setFont(negrito);
    resumo.setBeforePrint([&geral, &total](Band& banda) {
        geral.setText(valor(banda.total(total)));
        return true;
    });

    // The source is set only after every band and total has been added.
    r.setSource(std::move(linhas));
}
