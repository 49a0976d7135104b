/*
 * Lays out the kit listing on the report page: a page header with the title, the company's data
 * and the column captions between two rules, a detail band of one row per kit, and a summary band
 * with a closing rule. The detail fields read CODIGO, NOME and VALOT from the rows handed in,
 * which are attached last.
 */
#include "registers/UnitImpKits.h"

#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the columns, in report pixels; VALOR ends at the right margin.
constexpr double kCodigo = 0;
// CODIGO fields are 105 wide and clipped, so a long code stops before the description at 110.
constexpr double kDescricao = 110;

} // namespace

TFormImpKits::TFormImpKits(std::shared_ptr<const ReportSource> linhas,
                           const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    // preparaPagina returns the usable width, from which the right-hand columns are placed.
    const double largura = preparaPagina(
        r, QStringLiteral("RELATÓRIO DE KITS - LISTAGEM GERAL DOS KITS"), Paper::Letter, 9);
    // VALOR is 100 wide, so starting 100 before the width makes it end at the right margin; with a
    // width of 700 it spans 600 to 700.
    const double valor = largura - 100;
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);
    const QFont texto = reportFont(QStringLiteral("Arial"), 9);

    Band& pagina = r.addBand(BandType::PageHeader, 124);
    pagina
        .addLabel({0, 0, largura, 24},
                  QStringLiteral("RELATÓRIO DE KITS - LISTAGEM GERAL DOS KITS"))
        .setFont(reportFont(QStringLiteral("Arial"), 13, true));
    // The company block: the state stands beside the city, without a caption.
    const double direita = largura * 0.58;
    // Each pair is a bold caption, 6 short of the indent, and a 300-wide value starting at x plus
    // the indent.
    const auto par = [&](double x, double y, double recuo, const QString& nome,
                         const QString& dado) {
        pagina.addLabel({x, y, recuo - 6, 16}, nome).setFont(negrito);
        pagina.addLabel({x + recuo, y, 300, 16}, dado).setFont(texto);
    };
    par(0, 36, 90, QStringLiteral("EMPRESA"), empresa.empresa);
    par(0, 54, 90, QStringLiteral("ENDEREÇO"), empresa.endereco);
    par(0, 72, 90, QStringLiteral("CIDADE"), empresa.cidade);
    pagina.addLabel({300, 72, 40, 16}, empresa.estado).setFont(texto);
    par(direita, 36, 64, QStringLiteral("CNPJ"), empresa.cnpj);
    pagina.addHorizontalLine(0, 96, largura).setPenWidth(1.5);
    pagina.addLabel({kCodigo, 102, 100, 16}, QStringLiteral("CODIGO")).setFont(negrito);
    pagina.addLabel({kDescricao, 102, 400, 16}, QStringLiteral("DESCRIÇÃO")).setFont(negrito);
    pagina.addLabel({valor, 102, 100, 16}, QStringLiteral("VALOR"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    pagina.addHorizontalLine(0, 120, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCodigo, 0, 105, 16}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kDescricao, 0, 400, 16}, QStringLiteral("NOME")).setClipped();
    // The mask gives prices two decimals, and the right alignment lines them up under VALOR.
    detalhe.addField({valor, 0, 100, 16}, QStringLiteral("VALOT"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);

    Band& fim = r.addBand(BandType::Summary, 8);
    fim.addHorizontalLine(0, 4, largura);

    // The source is attached after the bands, whose fields name its columns.
    r.setSource(std::move(linhas));
}
