/*
 * monta builds a client statement from a Medidas: the title, margins, font size, printed width and
 * six column edges. It then sets up a page header with the title, company (QRLabel52), print date
 * and client (QRLabel53), a caption row, and one detail line per source row. In each detail line
 * the two dates are formatted as the row prints, and the three amounts are masked numbers.
 * TFormRelREmiQui supplies the Letter-page measures.
 */
#include "receivables/UnitRelREmiQui.h"

#include "core/Datas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

void RelatorioExtrato::monta(std::shared_ptr<const ReportSource> linhas, const Medidas& m) {
    Report& r = QuickRep1;
    r.setTitle(m.titulo);
    r.setPaper(Paper::Letter);
    r.setMargins(m.margemLateralMm, 10, m.margemLateralMm, 10);
    r.setFont(reportFont(QStringLiteral("Arial"), m.letra));
    // A width of 0 means the band's full width.
    const double largura = m.largura > 0 ? m.largura : r.bandWidth();
    const QFont negrito = reportFont(QStringLiteral("Arial"), m.letra, true);
    // The line height is twice the point size, so 9 pt gives 18 px lines and 6.5 pt gives 13 px.
    const double linha = m.letra * 2;
    // A column's width runs to the next column's left edge less a 4 px gap, and the last column
    // runs to the strip's edge. On the Letter page, Historico is 330 − 74 − 4 = 252 px wide.
    auto ate = [&](int coluna) {
        const double fim = coluna + 1 < 6 ? m.colunas[coluna + 1] : largura;
        return fim - m.colunas[coluna] - 4;
    };

    // The header is four lines plus 8 px: 8 + 4 × 18 = 80 px at 9 pt.
    Band& pagina = r.addBand(BandType::PageHeader, 8 + 4 * linha);
    pagina.addLabel({0, 0, largura, linha + 4}, m.titulo)
        .setFont(reportFont(QStringLiteral("Arial"), m.letra + 3, true))
        .setClipped();
    // The caption column is seven times the point size: 63 px at 9 pt.
    const double rotulo = m.letra * 7;
    pagina.addLabel({0, linha + 6, rotulo, linha}, QStringLiteral("EMPRESA")).setFont(negrito);
    // The company name fills the line up to the 80 px the date keeps at the right.
    QRLabel52 = &pagina.addLabel({rotulo, linha + 6, largura - rotulo - 80, linha})
                     .setClipped()
                     .setName(QStringLiteral("QRLabel52"));
    pagina.addSystemData({largura - 80, linha + 6, 80, linha}, SystemData::Date)
        .setAlignment(Align::Right);
    pagina.addLabel({0, 2 * linha + 6, rotulo, linha}, QStringLiteral("CLIENTE")).setFont(negrito);
    QRLabel53 = &pagina.addLabel({rotulo, 2 * linha + 6, largura - rotulo, linha})
                     .setClipped()
                     .setName(QStringLiteral("QRLabel53"));
    pagina.addHorizontalLine(0, 3 * linha + 10, largura).setPenWidth(1.5);

    const QStringList titulos = {QStringLiteral("Data"),       QStringLiteral("Historico"),
                                 QStringLiteral("Vencimento"), QStringLiteral("Débito"),
                                 QStringLiteral("Crédito"),    m.ultimaColuna};
    Band& colunas = r.addBand(BandType::ColumnHeader, linha + 4);
    for (int c = 0; c < 6; ++c)
        colunas.addLabel({m.colunas[c], 1, ate(c), linha}, titulos[c])
            .setFont(negrito)
            .setAlignment(c >= 3 ? Align::Right : Align::Left);
    colunas.addHorizontalLine(0, linha + 3, largura);

    Band& detalhe = r.addBand(BandType::Detail, linha);
    // Both dates are plain labels, not fields, because their text is set for each row in the
    // band's before-print step.
    Label& data = detalhe.addLabel({m.colunas[0], 0, ate(0), linha});
    detalhe.addField({m.colunas[1], 0, ate(1), linha}, QStringLiteral("Historico")).setClipped();
    Label& vencimento = detalhe.addLabel({m.colunas[2], 0, ate(2), linha});
    const char* valores[] = {"Valor", "Custo", "Juros"};
    // Columns 3, 4 and 5 take Valor, Custo and Juros (debit, credit, balance) through c − 3,
    // printed with the 0.00 mask.
    for (int c = 3; c < 6; ++c)
        detalhe.addField({m.colunas[c], 0, ate(c), linha}, QString::fromLatin1(valores[c - 3]))
            .setMask(QStringLiteral("0.00"))
            .setAlignment(Align::Right);
    // A date column shows its date, or the placeholder where the row has none.
    detalhe.setBeforePrint([&data, &vencimento](Band& banda) {
        for (auto [rotulo, campo] :
             {std::pair{&data, "DATA"}, std::pair{&vencimento, "Vencimento"}}) {
            // A missing or non-date value gives a null QDate, which is what the placeholder is
            // for.
            const QDate dia = banda.value(QString::fromLatin1(campo)).toDate();
            rotulo->setText(formataDataOuEmBranco(dia));
        }
        return true;
    });

    // An empty summary band one line tall ends the statement.
    r.addBand(BandType::Summary, linha);
    r.setSource(std::move(linhas));
}

TFormRelREmiQui::TFormRelREmiQui(std::shared_ptr<const ReportSource> linhas) {
    Medidas m;
    m.titulo = QStringLiteral("Contas a Receber - Relatório de Conta Corrente - Cliente");
    m.ultimaColuna = QStringLiteral("Saldo Devedor");
    m.margemLateralMm = 10;
    m.letra = 9;
    // These are the left edges of the six columns on Letter. The balance column runs from 630 px
    // to the band's width.
    const double colunas[6] = {0, 74, 330, 410, 520, 630};
    std::copy(std::begin(colunas), std::end(colunas), m.colunas);
    monta(std::move(linhas), m);
}
