/*
 * Lays out the printed agenda of one day on an A4 page. A title band carries the heading, the
 * company's name, address and city/state, plus a caption label left empty for the caller to fill.
 * A column header band repeats the column titles on each page, and a detail band prints one row of
 * the source per booking. Labels and fields share the same left edges, so titles and values line
 * up. The row source is attached last.
 */
#include "agenda/UnitAgeImp.h"

#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Left edges of the columns, in report pixels.
constexpr double kData = 0;
// Each column title and its detail field start at the same left edge. Fields are 5 px wider than
// their titles, and the last column runs to the page width.
constexpr double kHora = 80;
constexpr double kAtendente = 140;
constexpr double kServico = 310;
constexpr double kCliente = 480;

} // namespace

TFormAgeImp::TFormAgeImp(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    // The width returned here sizes the full-width labels, the rules and the client column.
    const double largura =
        preparaPagina(r, QStringLiteral("Agenda Velune Salão de Beleza"), Paper::A4, 9);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);
    const QFont texto = reportFont(QStringLiteral("Arial"), 9);

    Band& titulo = r.addBand(BandType::Title, 124);
    titulo.addLabel({0, 0, largura, 26}, QStringLiteral("Agenda Velune Salão de Beleza"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    // Puts a bold caption in an 80 px column, and its value from 84 px to the right edge, on the
    // same line y.
    const auto par = [&](double y, const QString& nome, const QString& dado) {
        titulo.addLabel({0, y, 80, 16}, nome).setFont(negrito);
        titulo.addLabel({84, y, largura - 84, 16}, dado).setFont(texto);
    };
    par(34, QStringLiteral("Empresa"), empresa.empresa);
    par(52, QStringLiteral("Endereço"), empresa.endereco);
    par(70, QStringLiteral("Cidade/Uf"), empresa.cidade + QStringLiteral(" - ") + empresa.estado);
    // Left without text. The caller sets the caption after construction, as ImprimirClick does
    // with "Agenda para : " and the day.
    QRLabelTitulo = &titulo.addLabel({0, 96, largura, 20});
    QRLabelTitulo->setFont(reportFont(QStringLiteral("Arial"), 11, true));
    // The column titles again on every page.
    Band& colunas = r.addBand(BandType::ColumnHeader, 24);
    colunas.addHorizontalLine(0, 0, largura);
    colunas.addLabel({kData, 4, 70, 16}, QStringLiteral("Data")).setFont(negrito);
    colunas.addLabel({kHora, 4, 50, 16}, QStringLiteral("Hora")).setFont(negrito);
    colunas.addLabel({kAtendente, 4, 160, 16}, QStringLiteral("Atendente")).setFont(negrito);
    colunas.addLabel({kServico, 4, 160, 16}, QStringLiteral("Serviço")).setFont(negrito);
    colunas.addLabel({kCliente, 4, largura - kCliente, 16}, QStringLiteral("Cliente"))
        .setFont(negrito);
    colunas.addHorizontalLine(0, 22, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    // DATA is stored as its "dd/mm/yy" text; the mask makes it a date in exports.
    detalhe.addField({kData, 0, 75, 16}, QStringLiteral("DATA"))
        .setMask(QStringLiteral("dd/MM/yy"))
        .setClipped();
    detalhe.addField({kHora, 0, 55, 16}, QStringLiteral("HORA")).setClipped();
    detalhe.addField({kAtendente, 0, 165, 16}, QStringLiteral("NOMEATEN")).setClipped();
    detalhe.addField({kServico, 0, 165, 16}, QStringLiteral("SERVICO")).setClipped();
    detalhe.addField({kCliente, 0, largura - kCliente, 16}, QStringLiteral("NOMECLI")).setClipped();

    // The rows are attached after every band is declared.
    r.setSource(std::move(linhas));
}
