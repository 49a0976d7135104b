/*
 * Lays out the report of clients who stopped coming. paginaDeListagem supplies the page and its
 * header; this adds a caption band and a five-column detail band. Four columns are fields read
 * from each row by name. The date is a plain label that a before-print hook fills for every row.
 */
#include "listings/UnitImpRet.h"

#include "core/Datas.h"
#include "listings/ListagemPessoas.h"
#include "platform/report/Fonts.h"

#include <QDate>

using namespace report;

namespace {

constexpr double kData = 0;
constexpr double kCliente = 62;
constexpr double kFone = 228;
constexpr double kServico = 340;
// The e-mail column starts at 480 and takes whatever width remains, so it grows or shrinks with
// the page.
constexpr double kEmail = 480;

} // namespace

TFormImpRet::TFormImpRet(std::shared_ptr<const ReportSource> linhas, const QString& empresa) {
    Report& r = QuickRep1;
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);
    paginaDeListagem(r, QStringLiteral("Listegem Retorno de Clientes"), empresa, negrito);
    // The width is read only after paginaDeListagem has set the paper and margins it depends on.
    const double largura = r.bandWidth();

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    colunas.addLabel({kData, 2, 60, 15}, QStringLiteral("Data Serv")).setFont(negrito);
    colunas.addLabel({kCliente, 2, 160, 15}, QStringLiteral("Cliente")).setFont(negrito);
    colunas.addLabel({kFone, 2, 110, 15}, QStringLiteral("Fone")).setFont(negrito);
    colunas.addLabel({kServico, 2, 136, 15}, QStringLiteral("Servico")).setFont(negrito);
    colunas.addLabel({kEmail, 2, largura - kEmail, 15}, QStringLiteral("E-mail")).setFont(negrito);
    colunas.addHorizontalLine(0, 19, largura);

    Band& detalhe = r.addBand(BandType::Detail, 15);
    // The label is captured by reference by the hook below, which rewrites its text before each
    // row prints.
    Label& data = detalhe.addLabel({kData, 0, 60, 14});
    detalhe.addField({kCliente, 0, 162, 14}, QStringLiteral("Cliente")).setClipped();
    detalhe.addField({kFone, 0, 110, 14}, QStringLiteral("Fone")).setClipped();
    detalhe.addField({kServico, 0, 136, 14}, QStringLiteral("servico")).setClipped();
    // The whole address: a cut one is of no use to mail.
    detalhe.addField({kEmail, 0, largura - kEmail, 14}, QStringLiteral("Email"));
    // The date goes through formataData instead of the field's own formatting. Returning true lets
    // every row print.
    detalhe.setBeforePrint([&data](Band& banda) {
        data.setText(formataData(banda.value(QStringLiteral("Data")).toDate()));
        return true;
    });

    r.setSource(std::move(linhas));
}
