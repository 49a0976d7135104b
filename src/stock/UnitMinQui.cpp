/*
 * Lays out the minimum stock report: a page head, a column header built from a table of titles, a
 * group header that breaks on CLASSE, and a detail band. The text columns are plain fields read
 * from the rows. The three number labels are filled before each line prints, from ESTGERAL, MINIMO
 * and CUSTO, so quantities show one decimal and the cost two. A rule to the right of each line
 * leaves room to write by hand.
 */
#include "stock/UnitMinQui.h"

#include "core/Numeros.h"
#include "stock/RelatorioEstoque.h"

using namespace report;

namespace {

// Left edges of the columns. Each column's width stops 5 short of the next edge; for example, the
// product runs 95 to 315 and the unit starts at 320. The three number columns share kNumero.
constexpr double kCodigo = 0;
constexpr double kProduto = 95;
constexpr double kUnidade = 320;
constexpr double kFornecedor = 355;
constexpr double kAtual = 425;
constexpr double kMinimo = 490;
constexpr double kCusto = 555;
constexpr double kNumero = 60;

} // namespace

TFormMinQui::TFormMinQui(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const PaginaEstoque pagina =
        paginaDeEstoque(r, QStringLiteral("Controle de Estoque - Estoque Minimo"), empresa, 8);
    const double largura = pagina.largura;
    const QFont& negrito = pagina.negrito;

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    // One entry per title, in column order. The widths match the detail fields below, so titles
    // and values line up.
    const struct {
        double x;
        double largura;
        const char* texto;
        Align alinhamento;
    } titulos[] = {
        {kCodigo, 90, "CODIGO", Align::Left},     {kProduto, 220, "PRODUTO", Align::Left},
        {kUnidade, 30, "Und", Align::Left},       {kFornecedor, 65, "FORNECEDOR", Align::Left},
        {kAtual, kNumero, "ATUAL", Align::Right}, {kMinimo, kNumero, "MINIMO", Align::Right},
        {kCusto, kNumero, "CUSTO", Align::Right},
    };
    for (const auto& t : titulos)
        colunas.addLabel({t.x, 3, t.largura, 16}, QString::fromLatin1(t.texto))
            .setFont(negrito)
            .setAlignment(t.alinhamento);
    colunas.addHorizontalLine(0, 20, largura);

    // A new header prints whenever CLASSE changes, so the rows must come sorted by group for each
    // group to head a single block.
    Band& grupo = r.addGroupHeader(QStringLiteral("CLASSE"), 26);
    grupo.addLabel({kCodigo, 7, 130, 16}, QStringLiteral("CENTRO DE CUSTO : ")).setFont(negrito);
    grupo.addField({kCodigo + 130, 7, 100, 16}, QStringLiteral("CLASSE")).setFont(negrito);

    Band& detalhe = r.addBand(BandType::Detail, 18);
    detalhe.addField({kCodigo, 0, 90, 15}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto, 0, 220, 15}, QStringLiteral("NOME")).setClipped();
    detalhe.addField({kUnidade, 0, 30, 15}, QStringLiteral("UNIDADE")).setClipped();
    detalhe.addField({kFornecedor, 0, 65, 15}, QStringLiteral("FORNECEDOR")).setClipped();
    Label& atual = detalhe.addLabel({kAtual, 0, kNumero, 15});
    Label& minimo = detalhe.addLabel({kMinimo, 0, kNumero, 15});
    Label& custo = detalhe.addLabel({kCusto, 0, kNumero, 15});
    for (Label* l : {&atual, &minimo, &custo})
        l->setAlignment(Align::Right);
    // Where the owner writes the quantity to order.
    detalhe.addHorizontalLine(kCusto + kNumero + 10, 14, largura - kCusto - kNumero - 10);
    detalhe.setBeforePrint([&atual, &minimo, &custo](Band& banda) {
        const auto mascara = [&banda](const char* mascara, const char* campo) {
            return formataMascara(QString::fromLatin1(mascara),
                                  banda.value(QString::fromLatin1(campo)).toDouble());
        };
        atual.setText(mascara("##,##0.0", "ESTGERAL"));
        minimo.setText(mascara("##,##0.0", "MINIMO"));
        custo.setText(mascara("##,##0.00", "CUSTO"));
        return true;
    });

    r.setSource(std::move(linhas));
}
