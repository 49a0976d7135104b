/*
 * Provides the pieces the stock listings share: the group table for their group boxes and a
 * standard page header with the company block.
 */
#include "stock/RelatorioEstoque.h"

#include "data/UnitLogon.h"
#include "platform/db/Table.h"
#include "platform/report/Fonts.h"

using namespace report;

Table* tabelaDeGrupos(QObject* dono) {
    // Created with dono as its QObject parent, so it is freed along with the dialog.
    auto* tabela = new Table(LOGON->Logon, QStringLiteral("TIPOS"), dono);
    tabela->setReadOnly(true);
    tabela->setSortFields(QStringLiteral("CODIGO"));
    return tabela;
}

PaginaEstoque paginaDeEstoque(Report& r, const QString& titulo, const DadosEmpresa& empresa,
                              int letra, double altura, int letraDoTitulo, bool dataEHora) {
    const double largura = preparaPagina(r, titulo, Paper::Letter, letra);
    Band& pagina = r.addBand(BandType::PageHeader, altura);
    // With date and time, the title is narrowed by 200 pixels to leave room for the "DATA" caption
    // and the value at the right. Otherwise tituloEData lays out the title and the date.
    if (dataEHora) {
        pagina.addLabel({0, 0, largura - 200, 26}, titulo)
            .setFont(reportFont(QStringLiteral("Arial"), letraDoTitulo, true));
        pagina.addLabel({largura - 140, 2, 36, 16}, QStringLiteral("DATA"))
            .setFont(reportFont(QStringLiteral("Arial"), letra, true));
        pagina.addSystemData({largura - 100, 2, 100, 16}, SystemData::DateTime)
            .setAlignment(Align::Right);
    } else {
        tituloEData(pagina, largura, titulo, letraDoTitulo, 26);
    }
    // The company block starts at y 36; its returned height gives the first free line. For
    // example, a 48-pixel block gives 84.
    const double abaixo = 36 + blocoEmpresa(pagina, 36, empresa, true);
    // With the default height of 100, the rule sits at y 96.
    pagina.addHorizontalLine(0, altura - 4, largura).setPenWidth(1.5);
    return {pagina, largura, abaixo, reportFont(QStringLiteral("Arial"), letra, true)};
}
