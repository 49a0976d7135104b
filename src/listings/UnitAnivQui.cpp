/*
 * Lays out the birthday report on QuickRep1. It has a page header with title, date, time and the
 * company block, a bold caption band, and a detail band whose four fields read Codigo, Nome,
 * Classe and Historico from each row. The column constants are shared by captions and fields, so
 * moving one edge moves both.
 */
#include "listings/UnitAnivQui.h"

#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the four columns in report units. Each width ends before the next edge: 0+70 = 70
// < 80, 80+240 = 320 < 330, 330+160 = 490 < 500.
constexpr double kCodigo = 0;
constexpr double kNome = 80;
constexpr double kTelefone = 330;
constexpr double kNascimento = 500;

} // namespace

TFormAnivQui::TFormAnivQui(std::shared_ptr<const ReportSource> linhas,
                           const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Listagem Aniversariantes do mês"), Paper::A4, 9, 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& pagina = r.addBand(BandType::PageHeader, 104);
    tituloComData(pagina, largura, QStringLiteral("Listagem Aniversariantes do mês"), 14, negrito);
    // The time is placed in the last 100 units of the width preparaPagina returned, right-aligned,
    // so it follows the paper and margins.
    pagina.addSystemData({largura - 100, 16, 100, 14}, SystemData::Time).setAlignment(Align::Right);
    blocoEmpresa(pagina, 34, empresa, true);
    // The thick rule sits at 100, just inside the header's height of 104.
    pagina.addHorizontalLine(0, 100, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kCodigo, 3, 70, 16}, QStringLiteral("CODIGO")).setFont(negrito);
    colunas.addLabel({kNome, 3, 240, 16}, QStringLiteral("NOME DO CLIENTE")).setFont(negrito);
    colunas.addLabel({kTelefone, 3, 160, 16}, QStringLiteral("TELEFONE")).setFont(negrito);
    colunas.addLabel({kNascimento, 3, 200, 16}, QStringLiteral("NASCIMENTO")).setFont(negrito);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCodigo, 0, 70, 16}, QStringLiteral("Codigo"));
    // Clipping cuts a long name at its 240 units instead of letting it run into the phone column.
    detalhe.addField({kNome, 0, 240, 16}, QStringLiteral("Nome")).setClipped();
    detalhe.addField({kTelefone, 0, 160, 16}, QStringLiteral("Classe")).setClipped();
    detalhe.addField({kNascimento, 0, 200, 16}, QStringLiteral("Historico"));

    r.setSource(std::move(linhas));
}
