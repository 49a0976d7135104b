/*
 * Builds the sale price table on Letter paper with 12-unit margins. A page header carries the
 * title, the date and the company block, followed by bold column headers. The product rows are
 * grouped under a "CENTRO DE CUSTO : " line for each CLASSE. Only row fields are printed, with no
 * computed text and no totals.
 */
#include "stock/UnitVenQui.h"

#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the columns, in report pixels; VENDA ends at the right margin.
constexpr double kCodigo = 0;
// The product name box is 400 wide, which ends it at 510, just before the unit column at 520.
constexpr double kProduto = 110;
constexpr double kUnidade = 520;

} // namespace

TFormVenQui::TFormVenQui(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    r.setTitle(QStringLiteral("Controle de Estoque - Tabela de Venda"));
    r.setPaper(Paper::Letter);
    r.setMargins(12, 12, 12, 12);
    r.setFont(reportFont(QStringLiteral("Arial"), 9));
    const double largura = r.bandWidth();
    // The VENDA boxes are 100 wide, matching this 100 offset.
    const double venda = largura - 100;
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    // The 100-high header holds the title and date, the company block from 36, and a 1.5-wide rule
    // at 96.
    Band& pagina = r.addBand(BandType::PageHeader, 100);
    tituloEData(pagina, largura, QStringLiteral("Controle de Estoque - Tabela de Venda"), 15, 26);
    blocoEmpresa(pagina, 36, empresa, true);
    pagina.addHorizontalLine(0, 96, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 24);
    colunas.addLabel({kCodigo, 4, 100, 16}, QStringLiteral("CODIGO")).setFont(negrito);
    colunas.addLabel({kProduto, 4, 400, 16}, QStringLiteral("PRODUTO")).setFont(negrito);
    colunas.addLabel({kUnidade, 4, 60, 16}, QStringLiteral("Und")).setFont(negrito);
    colunas.addLabel({venda, 4, 100, 16}, QStringLiteral("VENDA"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 22, largura);

    // The group changes whenever CLASSE changes, so rows must arrive sorted by CLASSE.
    Band& grupo = r.addGroupHeader(QStringLiteral("CLASSE"), 28);
    grupo.addLabel({kCodigo, 8, 130, 16}, QStringLiteral("CENTRO DE CUSTO : ")).setFont(negrito);
    // The group code starts at 130, right after the 130-wide label.
    grupo.addField({kCodigo + 130, 8, 100, 16}, QStringLiteral("CLASSE")).setFont(negrito);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCodigo, 0, 105, 16}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto, 0, 400, 16}, QStringLiteral("NOME")).setClipped();
    detalhe.addField({kUnidade, 0, 60, 16}, QStringLiteral("UNIDADE")).setClipped();
    // The value as its plain number ("19,99", "20"), as the list has always shown it.
    detalhe.addField({venda, 0, 100, 16}, QStringLiteral("VALOR")).setAlignment(Align::Right);

    // The source is set after every band that reads its fields exists.
    r.setSource(std::move(linhas));
}
