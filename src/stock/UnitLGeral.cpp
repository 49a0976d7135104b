/*
 * Lays out the general product listing: a page head from paginaDeEstoque, a bold column header, a
 * group header that breaks on CLASSE, and a detail band of three fields read straight from the
 * rows. No code runs per line, and there are no totals.
 */
#include "stock/UnitLGeral.h"

#include "stock/RelatorioEstoque.h"

using namespace report;

namespace {

constexpr double kCodigo = 0;
constexpr double kProduto = 120;
constexpr double kUnidade = 520;

} // namespace

TFormLGeral::TFormLGeral(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const PaginaEstoque pagina =
        paginaDeEstoque(r, QStringLiteral("Controle de Estoque - Listagem Geral dos Produtos"),
                        empresa, 9, 100, 14, true);
    const double largura = pagina.largura;
    const QFont& negrito = pagina.negrito;

    Band& colunas = r.addBand(BandType::ColumnHeader, 24);
    colunas.addLabel({kCodigo, 4, 100, 16}, QStringLiteral("CODIGO"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kProduto, 4, 380, 16}, QStringLiteral("PRODUTO")).setFont(negrito);
    colunas.addLabel({kUnidade, 4, 80, 16}, QStringLiteral("Unidade")).setFont(negrito);
    colunas.addHorizontalLine(0, 22, largura);

    // A new header prints each time CLASSE changes. Each group therefore appears as one block only
    // if the rows come sorted by group, as the listing dialog's ORDER BY CLASSE, codigo provides.
    Band& grupo = r.addGroupHeader(QStringLiteral("CLASSE"), 28);
    grupo.addLabel({kCodigo, 8, 130, 16}, QStringLiteral("CENTRO DE CUSTO : ")).setFont(negrito);
    grupo.addField({kCodigo + 130, 8, 100, 16}, QStringLiteral("CLASSE")).setFont(negrito);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    // Each field is clipped at its own width so a long code or name cannot spill into the next
    // column.
    detalhe.addField({kCodigo, 0, 100, 16}, QStringLiteral("CODIGO"))
        .setAlignment(Align::Right)
        .setClipped();
    detalhe.addField({kProduto, 0, 390, 16}, QStringLiteral("NOME")).setClipped();
    detalhe.addField({kUnidade, 0, 80, 16}, QStringLiteral("UNIDADE")).setClipped();

    r.setSource(std::move(linhas));
}
