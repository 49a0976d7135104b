/*
 * Builds the title-listing report on letter paper. A page header shows the title, the company line
 * and a rule. A column header follows, then a group header carrying the date of layout.campoGrupo.
 * Detail rows format their dates and amounts in a before-print handler. A group footer and a
 * summary band show totals of Valor and Juros. The row source is attached last, after every band
 * exists.
 */
#include "receivables/ListagemTitulos.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns, in report pixels; VALOR and JUROS are
// right-aligned in their boxes.
constexpr double kTitulo = 0;
constexpr double kCodigo = 112;
constexpr double kNome = 158;
constexpr double kEmissao = 330;
constexpr double kVencimento = 386;
constexpr double kBaixa = 470;
constexpr double kValor = 524;
// The boxes do not touch: Valor ends at 604 before Juros starts at 606, and Juros ends at 676
// before Tipo starts at 686.
constexpr double kLarguraValor = 80;
constexpr double kJuros = 606;
constexpr double kLarguraJuros = 70;
constexpr double kTipo = 686;

QString dataOu(const QVariant& valor, const QString& vazio) {
    const QDate data = valor.toDate();
    // A value that is not a valid date prints the given placeholder instead.
    return data.isValid() ? formataData(data) : vazio;
}

QString quantia(const QVariant& valor) {
    // A null or unreadable amount counts 0.
    return formataMascara(QStringLiteral("#,##0.00"), valor.toDouble());
}

} // namespace

ListagemTitulos::ListagemTitulos(std::shared_ptr<const ReportSource> linhas,
                                 const LayoutTitulos& layout) {
    Report& r = QuickRep1;
    // largura, the usable width that preparaPagina returns, sizes the title label and the
    // full-width rules.
    const double largura = preparaPagina(r, layout.titulo, Paper::Letter, 8);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);

    Band& pagina = r.addBand(BandType::PageHeader, 78);
    // The printing date stands on the company's line.
    pagina.addLabel({0, 0, largura, 24}, layout.titulo)
        .setFont(reportFont(QStringLiteral("Arial"), 13, true));
    // The two labels from linhaEmpresa are kept in members.
    const LegendasEmpresa legendas = linhaEmpresa(pagina, 32, layout.rotuloPeriodo);
    QRLabel52 = legendas.QRLabel52;
    QRLabel53 = legendas.QRLabel53;
    pagina.addHorizontalLine(0, 74, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    // Every column heading sits at y 3 with height 14, in bold, in the same x and width as its
    // column.
    const auto coluna = [&](double x, double w, const QString& texto, Align alinhamento) {
        colunas.addLabel({x, 3, w, 14}, texto).setFont(negrito).setAlignment(alinhamento);
    };
    coluna(kTitulo, 108, QStringLiteral("TITULO"), Align::Left);
    coluna(kCodigo, 45, QStringLiteral("CODIGO"), Align::Left);
    coluna(kNome, 165, layout.colunaNome, Align::Left);
    coluna(kEmissao, 60, QStringLiteral("EMISSÃO"), Align::Left);
    coluna(kVencimento, 70, QStringLiteral("VENCIMENTO"), Align::Left);
    coluna(kBaixa, 56, QStringLiteral("BAIXA"), Align::Left);
    coluna(kValor, kLarguraValor, QStringLiteral("VALOR"), Align::Right);
    coluna(kJuros, kLarguraJuros, QStringLiteral("JUROS"), Align::Right);
    coluna(kTipo, 40, QStringLiteral("TIPO"), Align::Left);
    colunas.addHorizontalLine(0, 19, largura);

    Band& grupo = r.addGroupHeader(layout.campoGrupo, 20);
    grupo.addLabel({kTitulo, 4, 140, 14}, layout.legendaGrupo).setFont(negrito);
    Label& dataDoGrupo = grupo.addLabel({kTitulo + 145, 4, 80, 14}).setFont(negrito);
    const QString campoGrupo = layout.campoGrupo;
    // campoGrupo is copied because layout is only a reference valid during the constructor; the
    // label is held by reference to the band's own object.
    grupo.setBeforePrint([&dataDoGrupo, campoGrupo](Band& banda) {
        // Shows nothing when the group field is not a date.
        dataDoGrupo.setText(dataOu(banda.value(campoGrupo), QString()));
        return true;
    });

    Band& detalhe = r.addBand(BandType::Detail, 15);
    // The title number prints whole, all 15 characters of it.
    detalhe.addField({kTitulo, 0, 108, 14}, QStringLiteral("Duplicata"));
    // Codigo, the name and Tipo are clipped to their boxes, unlike the title number.
    detalhe.addField({kCodigo, 0, 45, 14}, QStringLiteral("Codigo")).setClipped();
    detalhe.addField({kNome, 0, 165, 14}, layout.campoNome).setClipped();
    Label& emissao = detalhe.addLabel({kEmissao, 0, 60, 14});
    Label& vencimento = detalhe.addLabel({kVencimento, 0, 70, 14});
    Label& baixa = detalhe.addLabel({kBaixa, 0, 56, 14});
    Label& valor = detalhe.addLabel({kValor, 0, kLarguraValor, 14}).setAlignment(Align::Right);
    Label& juros = detalhe.addLabel({kJuros, 0, kLarguraJuros, 14}).setAlignment(Align::Right);
    detalhe.addField({kTipo, 0, 40, 14}, QStringLiteral("Tipo")).setClipped();
    // [=] copies the whole LayoutTitulos into the handler, so its placeholder texts outlive the
    // constructor; the labels are taken by reference.
    detalhe.setBeforePrint([=, &emissao, &vencimento, &baixa, &valor, &juros](Band& banda) {
        // An empty emission prints layout.semEmissao, and empty due or settlement dates print
        // layout.semData.
        emissao.setText(dataOu(banda.value(QStringLiteral("Emissao")), layout.semEmissao));
        vencimento.setText(dataOu(banda.value(QStringLiteral("Vencimento")), layout.semData));
        baixa.setText(dataOu(banda.value(QStringLiteral("baixa")), layout.semData));
        valor.setText(quantia(banda.value(QStringLiteral("Valor"))));
        juros.setText(quantia(banda.value(QStringLiteral("Juros"))));
        return true;
    });

    // One pair of totals serves both the group footer and the summary band.
    const Total& totalValor = r.addTotal(QStringLiteral("Valor"));
    const Total& totalJuros = r.addTotal(QStringLiteral("Juros"));
    const auto totais = [&](Band& banda, const QString& legenda) {
        // The rule spans both amount columns: 606 + 70 - 524 gives 152.
        banda.addHorizontalLine(kValor, 1, kJuros + kLarguraJuros - kValor);
        banda.addLabel({kNome, 4, 175, 14}, legenda).setFont(negrito);
        banda.addTotal({kValor, 4, kLarguraValor, 14}, totalValor)
            .setAlignment(Align::Right)
            .setFont(negrito);
        banda.addTotal({kJuros, 4, kLarguraJuros, 14}, totalJuros)
            .setAlignment(Align::Right)
            .setFont(negrito);
    };
    totais(r.addGroupFooter(22), QStringLiteral("TOTAL DO DIA"));
    totais(r.addBand(BandType::Summary, 24), QStringLiteral("TOTAL GERAL"));

    // The source is moved in last, after every band and total is set up.
    r.setSource(std::move(linhas));
}
