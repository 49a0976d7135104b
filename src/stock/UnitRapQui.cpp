/*
 * Builds the stock-on-hand report on the shared stock page layout: a column header, a group header
 * for each CLASSE, one detail line per product, a footer per group and a closing summary. The
 * detail line's text is filled by a before-print callback from the row's ESTGERAL and its unit
 * value, which is VALOR for sale or CUSTO for cost. The footer and the summary both print one
 * Total whose per-row formula matches the one the detail line uses. The bands hold the labels that
 * the callbacks reference, and the source is set only once every band exists.
 */
#include "stock/UnitRapQui.h"

#include "core/Numeros.h"
#include "stock/RelatorioEstoque.h"

using namespace report;

namespace {

// Left edges of the fixed columns. TOTAL has no constant because its position comes from the page
// width.
constexpr double kCodigo = 0;
constexpr double kProduto = 100;
constexpr double kFornecedor = 370;
constexpr double kAtual = 440;
constexpr double kValor = 520;

double numero(const Row& linha, const char* campo) {
    return linha.value(QString::fromLatin1(campo)).toDouble();
}

} // namespace

// Sale and cost use different masks. Cost allows one more integer digit before the mask widens.
QString TFormRapQui::textoUnitario(const Row& linha, Valor valor) {
    return valor == Valor::Venda
               ? formataMascara(QStringLiteral("###0.00"), numero(linha, "VALOR"))
               : formataMascara(QStringLiteral("####0.00"), numero(linha, "CUSTO"));
}

// For example, a unit value of 3.456 becomes 3.46 here, matching the printed text.
double TFormRapQui::valorUnitario(const Row& linha, Valor valor) {
    // The total multiplies the stock by the unit value as printed, to the cent:
    // rounded as the mask rounds it, without formatting and reading it back.
    return arredondaCentavos(numero(linha, valor == Valor::Venda ? "VALOR" : "CUSTO"));
}

// Every band and label is added to QuickRep1, which keeps them for printing. The callbacks below
// therefore hold references into it.
TFormRapQui::TFormRapQui(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa,
                         Valor valor, const QHash<int, QString>& nomesDosGrupos) {
    Report& r = QuickRep1;
    const PaginaEstoque pagina = paginaDeEstoque(
        r, QStringLiteral("Controle de Estoque - Estoque "), empresa, 8, 100, 14, true);
    const double largura = pagina.largura;
    // The TOTAL boxes are 90 wide, so starting 90 before the band width puts their right edge on
    // the band's right edge.
    const double total = largura - 90;
    const QFont& negrito = pagina.negrito;

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    // Each column header is one entry: position, width, text and alignment. Only the value
    // column's title changes with the report kind.
    const struct {
        double x;
        double largura;
        QString texto;
        Align alinhamento;
    } titulos[] = {
        {kCodigo, 95, QStringLiteral("CODIGO"), Align::Left},
        {kProduto, 260, QStringLiteral("PRODUTO"), Align::Left},
        {kFornecedor, 70, QStringLiteral("FORNECEDOR"), Align::Left},
        {kAtual, 70, QStringLiteral("ATUAL"), Align::Right},
        {kValor, 80, valor == Valor::Venda ? QStringLiteral("VENDA") : QStringLiteral("CUSTO"),
         Align::Right},
        {total, 90, QStringLiteral("TOTAL"), Align::Right},
    };
    for (const auto& t : titulos)
        colunas.addLabel({t.x, 3, t.largura, 16}, t.texto)
            .setFont(negrito)
            .setAlignment(t.alinhamento);
    colunas.addHorizontalLine(0, 20, largura);

    // A new group starts whenever CLASSE changes, so the rows must come sorted by group.
    Band& grupo = r.addGroupHeader(QStringLiteral("CLASSE"), 26);
    Label& nomeGrupo = grupo.addLabel({kCodigo, 7, 500, 16});
    nomeGrupo.setFont(negrito);
    // The name map is captured by value because the constructor's reference argument is gone by
    // the time bands print. A code missing from the map gives an empty name. For example, CLASSE 3
    // named BEBIDAS prints "GRUPO/FAMILIA: 3  BEBIDAS".
    grupo.setBeforePrint([&nomeGrupo, nomesDosGrupos](Band& banda) {
        const int codigo = banda.value(QStringLiteral("CLASSE")).toInt();
        nomeGrupo.setText(QStringLiteral("GRUPO/FAMILIA: ") +
                          banda.value(QStringLiteral("CLASSE")).toString() + QStringLiteral("  ") +
                          nomesDosGrupos.value(codigo));
        return true;
    });

    Band& detalhe = r.addBand(BandType::Detail, 16);
    detalhe.addField({kCodigo, 0, 95, 15}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto, 0, 260, 15}, QStringLiteral("NOME")).setClipped();
    detalhe.addField({kFornecedor, 0, 70, 15}, QStringLiteral("FORNECEDOR")).setClipped();
    Label& atual = detalhe.addLabel({kAtual, 0, 70, 15});
    Label& unitario = detalhe.addLabel({kValor, 0, 80, 15});
    Label& linhaTotal = detalhe.addLabel({total, 0, 90, 15});
    for (Label* l : {&atual, &unitario, &linhaTotal})
        l->setAlignment(Align::Right);
    // For example, ESTGERAL 10 and a unit value of 3.456 print 10.0, 3.46 and 34.60.
    detalhe.setBeforePrint([&atual, &unitario, &linhaTotal, valor](Band& banda) {
        const Row linha = banda.row();
        const double estoque = numero(linha, "ESTGERAL");
        const double unidade = valorUnitario(linha, valor);
        atual.setText(formataMascara(QStringLiteral("###0.0"), estoque));
        unitario.setText(textoUnitario(linha, valor));
        linhaTotal.setText(formataMascara(QStringLiteral("##,##0.00"), estoque * unidade));
        return true;
    });

    // The per-row product uses the cent-rounded unit value, the same one the detail line
    // multiplies. The footer and summary totals therefore add up the printed line totals exactly.
    const Total& soma = r.addTotal([valor](const Row& linha) {
        return numero(linha, "ESTGERAL") * valorUnitario(linha, valor);
    });
    Band& rodape = r.addGroupFooter(24);
    rodape.addHorizontalLine(total, 2, 90);
    rodape.addLabel({kAtual, 5, 150, 16}, QStringLiteral("TOTAL ")).setFont(negrito);
    rodape.addTotal({total, 5, 90, 16}, soma)
        .setMask(QStringLiteral("##,##0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    Band& resumo = r.addBand(BandType::Summary, 28);
    resumo.addHorizontalLine(0, 2, largura);
    resumo.addLabel({kAtual, 8, 150, 16}, QStringLiteral("TOTAL GERAL")).setFont(negrito);
    resumo.addTotal({total, 8, 90, 16}, soma)
        .setMask(QStringLiteral("##,##0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // The source is set last, after the bands and totals that read its rows are in place.
    r.setSource(std::move(linhas));
}
