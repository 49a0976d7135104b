/*
 * Builds the full-page cash movement report. linhasDeVenda turns the movement's sale lines into an
 * in-memory row set with a computed TOTAL, and the constructor lays out the report over those
 * rows. After the detail lines come a group footer summing TOTAL, a subdetail listing the payment
 * methods from the movement, and a summary of seven figures computed by MovimentoCaixa. Only the
 * sale lines come through the row source. The payment rows and the summary values are copied out
 * of the movement while the constructor runs.
 */
#include "cash/UnitfecQui80.h"

#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

#include <iterator>

using namespace report;

namespace {

// Left edges of the columns, in report pixels.
constexpr double kNota = 0;
constexpr double kCodigo = 64;
constexpr double kProduto = 164;
constexpr double kVendedor = 380;
constexpr double kQuant = 420;    // right-aligned up to kQuant + 60
constexpr double kUnitario = 484; // up to + 76
// The right edges line up with the header: a quantity ends at 480, a unit price at 560 and a line
// total at 650.
constexpr double kTotal = 564;    // up to + 86
constexpr double kComanda = 660;

// The summary: captions on the left of the value column.
constexpr double kRotuloTotais = 380;
// The summary's values share the line-total column, so they end at the same 650 edge as the sale
// lines.
constexpr double kValorTotais = 564;

} // namespace

std::shared_ptr<MemorySource> linhasDeVenda(const MovimentoCaixa& movimento) {
    // The column names fix the order that every addRow below must follow, value by value.
    auto linhas = std::make_shared<MemorySource>(
        QStringList{QStringLiteral("NFISCAL"), QStringLiteral("CODIGO"), QStringLiteral("PRODUTO"),
                    QStringLiteral("VENDEDOR"), QStringLiteral("SAIDA"), QStringLiteral("VALOR"),
                    QStringLiteral("TOTAL"), QStringLiteral("COMANDA")});
    linhas->reserve(int(movimento.vendas.size()));
    for (const LinhaVendaCaixa& venda : movimento.vendas)
        linhas->addRow({venda.nfiscal, venda.codigo, venda.produto, venda.vendedor, venda.saida,
                        venda.valor, venda.saida * venda.valor, venda.comanda});
    return linhas;
}

TFormfecQui80::TFormfecQui80(std::shared_ptr<const ReportSource> linhas,
                             const MovimentoCaixa& movimento, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Movimento do Caixa - Não Fiscal"), Paper::Letter, 8, 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);

    Band& pagina = r.addBand(BandType::PageHeader, 112);
    tituloEData(pagina, largura, QStringLiteral("Movimento do Caixa - Não Fiscal"), 14);
    // altura is the height the company block took. The cash caption goes 4 px below where the
    // block ends, 30 + altura.
    const double altura = blocoEmpresa(pagina, 30, empresa, EstadoNoBloco::SemLegenda);
    pagina
        .addLabel({0, 34 + altura, 500, 16},
                  QStringLiteral("Caixa...:") +
                      FormataDireita(QStringLiteral("0000000"), 7, movimento.caixa) +
                      QStringLiteral(" Data..:") + movimento.data)
        .setFont(negrito);
    // The rule sits at a fixed y of 108, near the bottom of the 112 px header, whatever the
    // caption's position.
    pagina.addHorizontalLine(0, 108, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    // Every column caption gets the same top, height and bold font. Only position, width, text and
    // alignment vary.
    auto titulo = [&](double x, double w, const QString& texto, Align alinhamento) {
        colunas.addLabel({x, 2, w, 16}, texto).setFont(negrito).setAlignment(alinhamento);
    };
    titulo(kNota, 60, QStringLiteral("NOTA"), Align::Left);
    titulo(kCodigo, 96, QStringLiteral("COD PROD"), Align::Left);
    titulo(kProduto, 210, QStringLiteral("PRODUTO"), Align::Left);
    titulo(kVendedor, 40, QStringLiteral("Vend"), Align::Left);
    titulo(kQuant, 60, QStringLiteral("QUANT"), Align::Right);
    titulo(kUnitario, 76, QStringLiteral("VLR UNIT."), Align::Right);
    titulo(kTotal, 86, QStringLiteral("VLR TOTAL"), Align::Right);
    titulo(kComanda, 60, QStringLiteral("OrdServ"), Align::Left);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 15);
    detalhe.addField({kNota, 0, 60, 14}, QStringLiteral("NFISCAL")).setClipped();
    detalhe.addField({kCodigo, 0, 96, 14}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto, 0, 210, 14}, QStringLiteral("PRODUTO")).setClipped();
    detalhe.addField({kVendedor, 0, 40, 14}, QStringLiteral("VENDEDOR")).setClipped();
    // Quantities show one decimal, and prices and totals two, with thousands separators.
    detalhe.addField({kQuant, 0, 60, 14}, QStringLiteral("SAIDA"))
        .setMask(QStringLiteral("#,##0.0"))
        .setAlignment(Align::Right);
    detalhe.addField({kUnitario, 0, 76, 14}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("#,##0.00"))
        .setAlignment(Align::Right);
    detalhe.addField({kTotal, 0, 86, 14}, QStringLiteral("TOTAL"))
        .setMask(QStringLiteral("#,##0.00"))
        .setAlignment(Align::Right);
    detalhe.addField({kComanda, 0, 60, 14}, QStringLiteral("COMANDA")).setClipped();

    // The total of the sale lines, under them.
    const Total& totalLinhas = r.addTotal(QStringLiteral("TOTAL"));
    // The group footer prints once under the sale lines. The total it shows comes from
    // totalLinhas.
    Band& rodapeLinhas = r.addGroupFooter(24);
    rodapeLinhas.addHorizontalLine(kTotal, 2, 86);
    rodapeLinhas.addLabel({kUnitario, 5, 76, 16}, QStringLiteral("Total")).setFont(negrito);
    rodapeLinhas.addTotal({kTotal, 5, 86, 16}, totalLinhas)
        .setMask(QStringLiteral("#,##0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // Every payment method with its sum, zeros included.
    auto formas = std::make_shared<MemorySource>(
        QStringList{QStringLiteral("NOME"), QStringLiteral("VALOR")});
    // One row per entry of movimento.formas, in the movement's order.
    for (const SomaFormaPagamento& forma : movimento.formas)
        formas->addRow({forma.nome, forma.valor});
    // The subdetail runs over its own row set, separate from the sale lines the report is driven
    // by.
    SubDetail& metodos = r.addSubDetail(formas);
    Band& cabecalhoMetodos = metodos.addHeader(26);
    cabecalhoMetodos.addLabel({kRotuloTotais, 8, 180, 16}, QStringLiteral("Tipo de Pagamento"))
        .setFont(negrito);
    cabecalhoMetodos.addLabel({kValorTotais, 8, 86, 16}, QStringLiteral("Valor"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    Band& metodo = metodos.addDetail(15);
    metodo.addField({kRotuloTotais, 0, 180, 14}, QStringLiteral("NOME")).setClipped();
    // A plain "0.00" mask, without the thousands separator the sale columns use.
    metodo.addField({kValorTotais, 0, 86, 14}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);

    // The summary is driven by this table. Its row count sets the band's height and the loop's
    // rows, so adding a pair adds a line.
    const struct {
        QString rotulo;
        double valor;
    } totais[] = {
        {QStringLiteral("Total da Venda"), movimento.totalVenda()},
        {QStringLiteral("Fundo de Reserva"), movimento.abertura},
        {QStringLiteral("Total C/Reserva"), movimento.totalComReserva()},
        {QStringLiteral("Total Desconto (-)"), movimento.descontos},
        {QStringLiteral("Total Rec C/Receber"), movimento.totalRecebimentos()},
        {QStringLiteral("Total Despesas Gerais"), movimento.totalDespesas()},
        {QStringLiteral("Total Geral"), movimento.totalGeral()},
    };
    constexpr double kLinha = 17;
    // With seven pairs the band is 14 + 17 × 7 = 133 px tall.
    Band& resumo = r.addBand(BandType::Summary, 14 + kLinha * std::size(totais));
    // The rule spans from the captions' left edge at 380 to the end of the value column, at 564 +
    // 86 = 650, a width of 270.
    resumo.addHorizontalLine(kRotuloTotais, 6, kValorTotais + 86 - kRotuloTotais);
    // The rows start at y 10 and step by 17: 10, 27, …, 112. The last one ends at 128, inside the
    // 133 px band.
    double y = 10;
    for (const auto& total : totais) {
        resumo.addLabel({kRotuloTotais, y, 180, 16}, total.rotulo).setFont(negrito);
        // The values are fixed numbers set at construction, not fields, since no row set carries
        // them.
        resumo.addLabel({kValorTotais, y, 86, 16})
            .setNumber(total.valor, QStringLiteral("0.00"))
            .setAlignment(Align::Right);
        y += kLinha;
    }

    // The sale lines are attached last, after the bands, the total and the subdetail exist.
    r.setSource(std::move(linhas));
}
