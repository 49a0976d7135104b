/*
 * Lays out the commission report on QuickRep1 in four bands: a page header with the title, the
 * company block and labels the caller fills (period, professional, card discount), a column
 * header, a detail band and a summary band. For each row the detail band builds an ItemComissao
 * and passes it, with the commission parameters, to calculaLinhaComissao. The formatted texts it
 * returns fill the row, and its printed values are added into m_totais. The summary band prints
 * those totals, and onStart zeroes them so a second rendering does not add the rows twice. The row
 * source is attached last.
 */
#include "staff/UnitComissaoQui.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges and widths of the columns, in report pixels.
struct Coluna {
    double x;
    double largura;
};
// Columns run left to right with gaps of 0 to 6 pixels; the last one ends at 640 + 62 = 702
// pixels.
constexpr Coluna kData{0, 52};
constexpr Coluna kNota{54, 44};
constexpr Coluna kComanda{100, 44};
constexpr Coluna kCliente{146, 196};
constexpr Coluna kValor{342, 58};
constexpr Coluna kCusto{404, 54};
constexpr Coluna kTipo{464, 68};
constexpr Coluna kLiquido{532, 62};
constexpr Coluna kPercentual{596, 40};
constexpr Coluna kComissao{640, 62};

// Builds a column's cell at height y inside its band; the default height of 14 fits the 15-pixel
// detail band, e.g. em(kValor, 6) is {342, 6, 58, 14}.
QRectF em(const Coluna& c, double y, double altura = 14) {
    return {c.x, y, c.largura, altura};
}

} // namespace

TFormcomissaoQui::TFormcomissaoQui(std::shared_ptr<const ReportSource> linhas,
                                   const DadosEmpresa& empresa,
                                   const ParametrosComissao& parametros) {
    Report& r = QuickRep1;
    // The returned width anchors every right-hand position below: the discount label at 0.58 of
    // it, and the rules and summary line at its right end.
    const double largura = preparaPagina(r, QStringLiteral("Relatorio Comissão"), Paper::Letter, 8);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);
    const QFont rotulo = reportFont(QStringLiteral("Arial"), 9, true);
    const QFont texto = reportFont(QStringLiteral("Arial"), 9);

    Band& pagina = r.addBand(BandType::PageHeader, 150);
    tituloEData(pagina, largura, QStringLiteral("RELATÓRIO DE VENDA - COMISSÃO SOBRE SERVIÇO"), 13);
    // The value blocoEmpresa returns is added to its starting height of 32, so the period label
    // sits 4 pixels below however tall the company block came out.
    double y = 32 + blocoEmpresa(pagina, 32, empresa, EstadoNoBloco::SemLegenda) + 4;
    QRLabelPeriodo = &pagina.addLabel({0, y, 400, 16}).setFont(rotulo);
    y += 18;
    pagina.addLabel({0, y, 84, 16}, QStringLiteral("ATENDENTE")).setFont(rotulo);
    QRLabelAtendente = &pagina.addLabel({90, y, 260, 16}).setFont(texto);
    pagina.addLabel({largura * 0.58, y, 90, 16}, QStringLiteral("Desc p/cartão ")).setFont(rotulo);
    QRLabelDesconto = &pagina.addLabel({largura * 0.58 + 94, y, 80, 16}).setFont(texto);
    // The rule stays at 146 in the 150-pixel band whatever height the company block took.
    pagina.addHorizontalLine(0, 146, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    auto titulo = [&](const Coluna& c, const QString& legenda, Align alinhamento) {
        colunas.addLabel(em(c, 3), legenda).setFont(negrito).setAlignment(alinhamento);
    };
    titulo(kData, QStringLiteral("DATA"), Align::Left);
    titulo(kNota, QStringLiteral("Nota"), Align::Left);
    titulo(kComanda, QStringLiteral("O.Serv"), Align::Left);
    titulo(kCliente, QStringLiteral("CLIENTE/SERVIÇO"), Align::Left);
    titulo(kValor, QStringLiteral("VALOR"), Align::Right);
    titulo(kCusto, QStringLiteral("PRODUTO"), Align::Right);
    titulo(kTipo, QStringLiteral("TIPO/PAG"), Align::Left);
    titulo(kLiquido, QStringLiteral("VLR LIQ"), Align::Right);
    titulo(kPercentual, QStringLiteral("COM%"), Align::Right);
    titulo(kComissao, QStringLiteral("COMISSÃO"), Align::Right);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 15);
    // Date and client/service are labels filled per row by the callback, while CONTROLE and
    // COMANDA are fields the band reads straight from the row; clipping keeps long text inside its
    // column.
    Label& data = detalhe.addLabel(em(kData, 0)).setClipped();
    detalhe.addField(em(kNota, 0), QStringLiteral("CONTROLE")).setClipped();
    detalhe.addField(em(kComanda, 0), QStringLiteral("COMANDA")).setClipped();
    Label& cliente = detalhe.addLabel(em(kCliente, 0)).setClipped();
    Label& valor = detalhe.addLabel(em(kValor, 0)).setAlignment(Align::Right);
    Label& custo = detalhe.addLabel(em(kCusto, 0)).setAlignment(Align::Right);
    Label& tipo = detalhe.addLabel(em(kTipo, 0)).setClipped();
    Label& liquido = detalhe.addLabel(em(kLiquido, 0)).setAlignment(Align::Right);
    Label& percentual = detalhe.addLabel(em(kPercentual, 0)).setAlignment(Align::Right);
    Label& comissao = detalhe.addLabel(em(kComissao, 0)).setAlignment(Align::Right);

    // The totals add what each line printed; a second rendering (the preview
    // printing, an export) starts them again.
    r.onStart([this] { m_totais = {}; });
    // The [=] capture copies parametros into the lambda, so the callback keeps its own parameters
    // after the constructor returns.
    detalhe.setBeforePrint([=, this, &data, &cliente, &valor, &custo, &tipo, &liquido, &percentual,
                            &comissao](Band& banda) {
        const QDate dia = banda.value(QStringLiteral("DATA")).toDate();
        data.setText(formataDataOuEmBranco(dia));
        // Client and service are each cut to 15 characters, e.g. "MARIA APARECIDA SILVA" and
        // "CORTE" print as "MARIA APARECIDA/CORTE".
        cliente.setText(banda.value(QStringLiteral("NomeCliente")).toString().left(15) +
                        QLatin1Char('/') +
                        banda.value(QStringLiteral("SERVICONOME")).toString().left(15));

        // The commission math lives in calculaLinhaComissao; VALOR and COMISSAO are passed as raw
        // variants, while TIPO and CUSTO are converted here, so a null in either becomes 0.
        ItemComissao item;
        item.tipo = banda.value(QStringLiteral("TIPO")).toInt();
        item.valor = banda.value(QStringLiteral("VALOR"));
        item.custo = banda.value(QStringLiteral("CUSTO")).toDouble();
        item.comissao = banda.value(QStringLiteral("COMISSAO"));
        const LinhaComissao linha = calculaLinhaComissao(item, parametros);
        // Value, net and commission are trimmed before printing; cost, kind and percent are
        // printed as returned.
        valor.setText(linha.valor.trimmed());
        custo.setText(linha.custo);
        tipo.setText(linha.tipoPagamento);
        liquido.setText(linha.liquido.trimmed());
        percentual.setText(linha.percentual);
        comissao.setText(linha.comissao.trimmed());

        // The totals add the printed amounts rather than the raw fields, so each total matches the
        // sum of its column as printed.
        m_totais.valor += linha.valorImpresso;
        m_totais.liquido += linha.liquidoImpresso;
        m_totais.comissao += linha.comissaoImpressa;
        return true;
    });

    Band& resumo = r.addBand(BandType::Summary, 96);
    // The line starts at the value column (342) and runs to the right margin, over the totals
    // only.
    resumo.addHorizontalLine(kValor.x, 2, largura - kValor.x);
    resumo.addLabel(em(kCliente, 6), QStringLiteral("Total")).setFont(negrito);
    Label& totalValor = resumo.addLabel(em(kValor, 6)).setFont(negrito).setAlignment(Align::Right);
    Label& totalLiquido =
        resumo.addLabel(em(kLiquido, 6)).setFont(negrito).setAlignment(Align::Right);
    Label& totalComissao =
        resumo.addLabel(em(kComissao, 6)).setFont(negrito).setAlignment(Align::Right);
    // Nothing in this constructor sets QRLabelAluguel, QRLabelFuncionario or QRLabelSaldo; they
    // print whatever text they hold when the summary prints.
    resumo.addLabel({0, 32, 240, 16}, QStringLiteral("Taxas de Aluguel Material/espaço"))
        .setFont(rotulo);
    QRLabelAluguel = &resumo.addLabel({250, 32, 90, 16}).setFont(texto).setAlignment(Align::Right);
    resumo.addLabel({0, 54, 240, 16}, QStringLiteral("Débitos do Funcionário")).setFont(rotulo);
    QRLabelFuncionario = &resumo.addLabel({0, 72, 240, 16}).setFont(texto);
    QRLabelSaldo = &resumo.addLabel({250, 72, 90, 16}).setFont(texto).setAlignment(Align::Right);
    // Totals use the mask "0.00".
    resumo.setBeforePrint([this, &totalValor, &totalLiquido, &totalComissao](Band&) {
        const QString mascara = QStringLiteral("0.00");
        totalValor.setText(formataMascara(mascara, m_totais.valor));
        totalLiquido.setText(formataMascara(mascara, m_totais.liquido));
        totalComissao.setText(formataMascara(mascara, m_totais.comissao));
        return true;
    });

    // The source is set after every band and callback is in place.
    r.setSource(std::move(linhas));
}
