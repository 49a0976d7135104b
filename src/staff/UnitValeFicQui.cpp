/*
 * Builds the card report in code: a page header with the company and professional labels the
 * dialog fills in, a column header, a detail band, and a summary band. The running balance m_saldo
 * starts from the opening balance passed in. It is reset to that value at every rendering start,
 * each detail row adds debit minus credit before it prints, and the summary prints whatever value
 * is left. The labels captured by reference in the callbacks belong to the report's bands, which
 * live as long as QuickRep1.
 */
#include "staff/UnitValeFicQui.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns in report pixels. The three amount columns are kLarguraValor wide:
// debit 330–430, credit 440–540, balance 560–660.
constexpr double kData = 0;
constexpr double kHistorico = 80;
constexpr double kDebito = 330; // right-aligned amounts, 100 wide each
constexpr double kCredito = 440;
constexpr double kSaldo = 560;
constexpr double kLarguraValor = 100;

} // namespace

TFormValeFicQui::TFormValeFicQui(std::shared_ptr<const ReportSource> linhas, double saldoAnterior)
    : m_saldoAnterior(saldoAnterior), m_saldo(saldoAnterior) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Ficha de Controle de Funcionário"), Paper::Letter, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 84);
    pagina.addLabel({0, 0, largura, 24}, QStringLiteral("Ficha de Controle de Funcionário"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    pagina.addLabel({0, 32, 84, 16}, QStringLiteral("EMPRESA")).setFont(negrito);
    QRLabelEmpresa = &pagina.addLabel({90, 32, 380, 16});
    // Placed from the right edge: the "DATA" caption at largura-190, and the date and time 145
    // wide, ending exactly at largura.
    pagina.addLabel({largura - 190, 32, 40, 16}, QStringLiteral("DATA")).setFont(negrito);
    pagina.addSystemData({largura - 145, 32, 145, 16}, SystemData::DateTime)
        .setAlignment(Align::Right);
    pagina.addLabel({0, 52, 84, 16}, QStringLiteral("Funcionario")).setFont(negrito);
    QRLabelFuncionario = &pagina.addLabel({90, 52, 380, 16});
    pagina.addHorizontalLine(0, 80, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    colunas.addLabel({kData, 2, 70, 16}, QStringLiteral("Data")).setFont(negrito);
    colunas.addLabel({kHistorico, 2, 240, 16}, QStringLiteral("Historico")).setFont(negrito);
    colunas.addLabel({kDebito, 2, kLarguraValor, 16}, QStringLiteral("Débito"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kCredito, 2, kLarguraValor, 16}, QStringLiteral("Crédito"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kSaldo, 2, kLarguraValor, 16}, QStringLiteral("Saldo"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 16);
    Label& data = detalhe.addLabel({kData, 0, 70, 16});
    detalhe.addField({kHistorico, 0, 240, 16}, QStringLiteral("hist")).setClipped();
    Label& debito = detalhe.addLabel({kDebito, 0, kLarguraValor, 16}).setAlignment(Align::Right);
    Label& credito = detalhe.addLabel({kCredito, 0, kLarguraValor, 16}).setAlignment(Align::Right);
    Label& saldo = detalhe.addLabel({kSaldo, 0, kLarguraValor, 16}).setAlignment(Align::Right);

    // Every rendering (the preview printing, an export) runs the balance from
    // the same start.
    r.onStart([this] { m_saldo = m_saldoAnterior; });
    // Example: with an opening balance of 70, a row with debit 50 shows 120, and a following row
    // with credit 120 shows 0.
    detalhe.setBeforePrint([this, &data, &debito, &credito, &saldo](Band& banda) {
        const QDate dia = banda.value(QStringLiteral("Data")).toDate();
        data.setText(formataDataOuEmBranco(dia));
        const double d = banda.value(QStringLiteral("debito")).toDouble();
        const double c = banda.value(QStringLiteral("credito")).toDouble();
        // Debit minus credit, so a positive balance is what the professional still owes.
        m_saldo += d - c;
        debito.setText(formataMascara(QStringLiteral("##0.00"), d));
        credito.setText(formataMascara(QStringLiteral("##0.00"), c));
        saldo.setText(formataMascara(QStringLiteral("##0.00"), m_saldo));
        return true;
    });

    Band& resumo = r.addBand(BandType::Summary, 26);
    // A short rule over the balance column only, marking the total below it.
    resumo.addHorizontalLine(kSaldo, 2, kLarguraValor);
    resumo.addLabel({kHistorico, 6, 200, 16}, QStringLiteral("Total")).setFont(negrito);
    Label& total =
        resumo.addLabel({kSaldo, 6, kLarguraValor, 16}).setFont(negrito).setAlignment(Align::Right);
    resumo.setBeforePrint([this, &total](Band&) {
        // With no rows in the period, no detail runs and the total equals the opening balance.
        total.setText(formataMascara(QStringLiteral("#0.00"), m_saldo));
        return true;
    });

    r.setSource(std::move(linhas));
}
