/*
 * Lays out the ledger-row listings for entries or exits and supplies their selection.
 * montaListagemMovimento builds the page through paginaDeEstoque and adds the period line, the
 * column headers and a detail band; the history and quantity of each row are computed just before
 * it prints. ListagemMovimento chooses the title, the quantity column and an optional history
 * formatter. sqlMovimento returns the statement's pieces, with the quantity column as the only
 * part that changes.
 */
#include "stock/ListagemMovimento.h"

#include "core/Numeros.h"
#include "stock/RelatorioEstoque.h"

using namespace report;

namespace {

// Left edges of the columns, in report pixels; the quantity ends at the right margin.
constexpr double kCodigo = 0;
constexpr double kData = 110;
constexpr double kProduto = 180;
constexpr double kHistorico = 420;

} // namespace

void montaListagemMovimento(Report& r, const DadosEmpresa& empresa,
                            const ListagemMovimento& listagem) {
    // Eight-point type and a page header 122 pixels high, leaving room for the period line under
    // the company block.
    const PaginaEstoque pagina = paginaDeEstoque(r, listagem.titulo, empresa, 8, 122);
    const double largura = pagina.largura;
    // The quantity takes the last 80 pixels; the history runs from kHistorico up to 4 pixels
    // before it.
    const double quantidade = largura - 80;
    const QFont& negrito = pagina.negrito;
    const double y = pagina.abaixoDaEmpresa;
    pagina.banda.addLabel({0, y + 2, 90, 16}, QStringLiteral("PERIODO DE")).setFont(negrito);
    pagina.banda.addLabel({90, y + 2, 300, 16}, listagem.periodo);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kCodigo, 3, 100, 16}, QStringLiteral("CODIGO"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kData, 3, 60, 16}, QStringLiteral("DATA")).setFont(negrito);
    colunas.addLabel({kProduto, 3, 230, 16}, QStringLiteral("PRODUTO")).setFont(negrito);
    colunas.addLabel({kHistorico, 3, 200, 16}, QStringLiteral("Historico")).setFont(negrito);
    colunas.addLabel({quantidade, 3, 80, 16}, listagem.tituloQuantidade)
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 20, largura);

    Band& detalhe = r.addBand(BandType::Detail, 16);
    detalhe.addField({kCodigo, 0, 100, 15}, QStringLiteral("CODIGO"))
        .setAlignment(Align::Right)
        .setClipped();
    detalhe.addField({kData, 0, 60, 15}, QStringLiteral("DATA"))
        .setMask(QStringLiteral("dd/MM/yy"));
    detalhe.addField({kProduto, 0, 230, 15}, QStringLiteral("NOME")).setClipped();
    Label& historico = detalhe.addLabel({kHistorico, 0, quantidade - kHistorico - 4, 15});
    historico.setClipped();
    Label& valor = detalhe.addLabel({quantidade, 0, 80, 15});
    valor.setAlignment(Align::Right);
    // Copied so the band's callback keeps its own column name and formatter instead of referring
    // back to listagem after this call returns.
    const QString campo = listagem.campoQuantidade;
    const auto textoHistorico = listagem.historico;
    detalhe.setBeforePrint([&historico, &valor, campo, textoHistorico](Band& banda) {
        const Row linha = banda.row();
        // Without a formatter, HISTORICO is printed as stored.
        historico.setText(textoHistorico ? textoHistorico(linha)
                                         : linha.value(QStringLiteral("HISTORICO")).toString());
        // Reads whichever column campoQuantidade names, such as ENTRADA or SAIDA.
        valor.setText(formataMascara(QStringLiteral("##,##0.0"), linha.value(campo).toDouble()));
        return true;
    });
}

QStringList sqlMovimento(const QString& quantidade) {
    return {
        QStringLiteral("Select E.ID, E.codigo, E.DATA, E.entrada, E.saida, E.valor, "
                       "E.nfiscal, E.historico,"),
        // "+ 0": the first product of the code is sorted out of its few rows,
        // not found by walking the primary key from the first product on.
        QStringLiteral("(SELECT FIRST 1 P.NOME FROM PRODUTOS P WHERE P.CODIGO = E.CODIGO "
                       "ORDER BY P.ID + 0) AS NOME"),
        QStringLiteral("from EstFic E"),
        QStringLiteral("where E.data >= :INICIO and E.data <= :FIM and E.%1 <> 0").arg(quantidade)};
}
