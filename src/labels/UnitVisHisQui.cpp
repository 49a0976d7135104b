/*
 * Lays out the A4 return listing in three bands. The title band holds the date and the company,
 * the column header has seven captions over a rule, and the detail takes two lines per booking.
 * Each field starts at a column edge below and is as wide as the gap to the next edge. The e-mail
 * line sits under the service and runs to the right margin. The two dates are labels, not fields,
 * and the detail's before-print handler fills them from DATA and VALIDADE through formataData.
 */
#include "labels/UnitVisHisQui.h"

#include "core/Datas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

// Left edges of the columns, in report pixels: a name cut to 15 capitals takes
// about 108 of them.
constexpr double kData = 0;
constexpr double kRetorno = 54;
constexpr double kAtendente = 108;
constexpr double kCliente = 222;
constexpr double kFone = 334;
constexpr double kServico = 424;
constexpr double kObservacao = 570;

} // namespace

TFormVisHistQui::TFormVisHistQui(std::shared_ptr<const ReportSource> linhas,
                                 const QString& empresa) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Listegem Retorno de Clientes"), Paper::A4, 8, 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);

    Band& titulo = r.addBand(BandType::Title, 58);
    tituloComData(titulo, largura, QStringLiteral("Listegem Retorno de Clientes"), 14, negrito);
    linhaDaEmpresa(titulo, 34, empresa, negrito);

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    const std::pair<double, const char*> titulos[] = {
        {kData, "Data Serv"},       {kRetorno, "Retorno"}, {kAtendente, "Atend."},
        {kCliente, "Cliente"},      {kFone, "Fone"},       {kServico, "Servico"},
        {kObservacao, "Observação"}};
    for (const auto& [x, texto] : titulos)
        colunas.addLabel({x, 2, 100, 15}, QString::fromUtf8(texto)).setFont(negrito);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 30);
    Label& data = detalhe.addLabel({kData, 0, kRetorno - kData, 14});
    Label& retorno = detalhe.addLabel({kRetorno, 0, kAtendente - kRetorno, 14});
    detalhe.addField({kAtendente, 0, kCliente - kAtendente, 14}, QStringLiteral("FUNCIONARIO"));
    detalhe.addField({kCliente, 0, kFone - kCliente, 14}, QStringLiteral("NOME"));
    detalhe.addField({kFone, 0, kServico - kFone, 14}, QStringLiteral("FONE")).setClipped();
    // 144 wide, from 424 to 568, so the service ends just before the note column at 570.
    detalhe.addField({kServico, 0, 144, 14}, QStringLiteral("SERVICO"));
    // Width largura minus 570: the note runs to the right margin.
    detalhe.addField({kObservacao, 0, largura - kObservacao, 14}, QStringLiteral("OBS1"));
    // Second line of the detail, at y 14: EMAIL starts under the service and spans the rest of the
    // row.
    detalhe.addField({kServico, 14, largura - kServico, 14}, QStringLiteral("EMAIL"));
    detalhe.addHorizontalLine(0, 29, largura).setPenWidth(0.3);
    // Runs for each row before it prints; the handler captures the two date labels by reference
    // and rewrites their text from the row's values.
    detalhe.setBeforePrint([&data, &retorno](Band& banda) {
        data.setText(formataData(banda.value(QStringLiteral("DATA")).toDate()));
        retorno.setText(formataData(banda.value(QStringLiteral("VALIDADE")).toDate()));
        return true;
    });

    r.setSource(std::move(linhas));
}
