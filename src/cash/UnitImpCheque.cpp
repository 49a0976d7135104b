/*
 * Lays out the cheque list report in its constructor: a page header with the title, the date and
 * the company block, then a column header, then a detail band bound to the source columns, and
 * finally a summary with the value and interest totals. The column edges in the anonymous
 * namespace are shared by the titles, the fields and the summary, so the three stay aligned. The
 * row source is attached last, after every band exists.
 */
#include "cash/UnitImpCheque.h"

#include "core/Datas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns, in report pixels; amounts are right-aligned.
constexpr double kBanco = 0;
constexpr double kConta = 48;
constexpr double kCheque = 130;
constexpr double kCodCli = 212;
constexpr double kEmitente = 266;
constexpr double kValor = 480; // 70 wide
constexpr double kJuros = 556; // 60 wide
constexpr double kVencimento = 630;

} // namespace

TFormImpCheque::TFormImpCheque(std::shared_ptr<const ReportSource> linhas,
                               const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    // preparaPagina returns the printable width, which places the right-hand date and sets the
    // length of the full-width rules.
    const double largura =
        preparaPagina(r, QStringLiteral("CONTROLE DE CHEQUES / CLIENTES"), Paper::A4, 9, 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 110);
    pagina.addLabel({0, 0, largura - 200, 24}, QStringLiteral("CONTROLE DE CHEQUES / CLIENTES"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    pagina.addLabel({largura - 190, 4, 40, 16}, QStringLiteral("DATA")).setFont(negrito);
    // The date box ends exactly at the right margin: it starts at largura - 145 and is 145 wide.
    pagina.addSystemData({largura - 145, 4, 145, 16}, SystemData::DateTime)
        .setAlignment(Align::Right);
    blocoEmpresa(pagina, 32, empresa, true);
    pagina.addHorizontalLine(0, 104, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    // Each entry gives a title the same x and width as its detail field below, for example
    // Emitente at 266 and 200 wide in both bands.
    const struct {
        double x;
        double largura;
        const char* titulo;
        Align alinhamento;
    } titulos[] = {
        {kBanco, 44, "Banco", Align::Right},       {kConta, 78, "Conta", Align::Right},
        {kCheque, 78, "Cheque", Align::Right},     {kCodCli, 50, "Cod Cli", Align::Right},
        {kEmitente, 200, "Emitente", Align::Left}, {kValor, 70, "Valor", Align::Right},
        {kJuros, 60, "Juros", Align::Right},       {kVencimento, 80, "Vencimento", Align::Left},
    };
    for (const auto& t : titulos)
        colunas.addLabel({t.x, 2, t.largura, 16}, QString::fromUtf8(t.titulo))
            .setFont(negrito)
            .setAlignment(t.alinhamento);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 16);
    // Mask "0" prints bank, account and cheque as whole numbers; CODCLI has no mask and prints as
    // the source gives it.
    const QString inteiro = QStringLiteral("0");
    detalhe.addField({kBanco, 0, 44, 16}, QStringLiteral("BANCO"))
        .setMask(inteiro)
        .setAlignment(Align::Right);
    detalhe.addField({kConta, 0, 78, 16}, QStringLiteral("CONTA"))
        .setMask(inteiro)
        .setAlignment(Align::Right);
    detalhe.addField({kCheque, 0, 78, 16}, QStringLiteral("CHEQUE"))
        .setMask(inteiro)
        .setAlignment(Align::Right);
    detalhe.addField({kCodCli, 0, 50, 16}, QStringLiteral("CODCLI")).setAlignment(Align::Right);
    // The issuer name is clipped to its 200-pixel box, which ends at 466, short of Valor at 480.
    detalhe.addField({kEmitente, 0, 200, 16}, QStringLiteral("NOMEEMITENTE")).setClipped();
    detalhe.addField({kValor, 0, 70, 16}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);
    detalhe.addField({kJuros, 0, 60, 16}, QStringLiteral("JUROS"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);
    // VENCIMENTO is not a bound field. A plain label is set before each detail row prints, so
    // formataDataOuEmBranco decides how the date looks, including an empty date.
    Label& vencimento = detalhe.addLabel({kVencimento, 0, 80, 16});
    detalhe.setBeforePrint([&vencimento](Band& banda) {
        const QDate dia = banda.value(QStringLiteral("VENCIMENTO")).toDate();
        vencimento.setText(formataDataOuEmBranco(dia));
        return true;
    });

    // The report's totals start at zero at every rendering.
    const Total& valor = r.addTotal(QStringLiteral("VALOR"));
    const Total& juros = r.addTotal(QStringLiteral("JUROS"));
    Band& resumo = r.addBand(BandType::Summary, 26);
    // The rule spans the Valor and Juros columns: from 480 for 556 + 60 - 480 = 136 pixels.
    resumo.addHorizontalLine(kValor, 2, kJuros + 60 - kValor);
    resumo.addLabel({kEmitente, 6, 200, 16}, QStringLiteral("Total")).setFont(negrito);
    resumo.addTotal({kValor, 6, 70, 16}, valor)
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);
    resumo.addTotal({kJuros, 6, 60, 16}, juros)
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // The shared row source is handed to the report only after all the bands and totals are
    // defined.
    r.setSource(std::move(linhas));
}
