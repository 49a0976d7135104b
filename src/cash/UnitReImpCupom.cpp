/*
 * Rebuilds the receipt of one sale from the ledger and shows it as a report preview.
 * reimprimeCupom drives the whole path. leCupom reads the lines of one cash and note from ESTFIC
 * into a CupomVenda, and the company row is read from EMPRESA. TFormReImpCupom then lays out the
 * receipt on a window held on the stack, and its report is previewed. A DatabaseError anywhere
 * along the path shows its message and ends the path.
 */
#include "cash/UnitReImpCupom.h"

#include "core/Consultas.h"
#include "core/Datas.h"
#include "core/Numeros.h"
#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/report/Fonts.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/ErrorBox.h"

#include <optional>

using namespace report;

namespace {

const QString kNaoEncontrado = QStringLiteral("Nao Encontrado...");

// Left edges of the columns, in report pixels.
constexpr double kCodigo = 0;
constexpr double kProduto = 110;
constexpr double kQuant = 430; // right-aligned up to + 60
constexpr double kValor = 500; // up to + 80
constexpr double kTotal = 590; // up to + 90

} // namespace

double CupomVenda::total() const {
    double soma = 0;
    for (const LinhaCupom& linha : linhas)
        soma += linha.quantidade * linha.valor;
    return arredondaCentavos(soma);
}

// The given data and cliente are returned unchanged unless the ledger has rows; in that case both
// come from the first row.
CupomVenda leCupom(Connection& conexao, const QString& caixa, const QString& nota,
                   const QString& data, const QString& cliente) {
    CupomVenda cupom{caixa, nota, data, cliente, {}};
    const std::optional<qint64> numeroCaixa = values::parseInteger(caixa);
    const std::optional<qint64> numeroNota = values::parseInteger(nota);
    // When caixa or nota cannot be read by parseInteger, no query runs and the cupom comes back
    // with no lines.
    if (!numeroCaixa || !numeroNota)
        return cupom;

    Query q(conexao);
    q.setSql(QStringLiteral("SELECT CODIGO, DATA, SAIDA, VALOR, CLIENTE, HISTORICO FROM ESTFIC "
                            "WHERE CAIXA = :CAIXA AND NFISCAL = :NOTA ORDER BY ID"));
    q.setParam(QStringLiteral("CAIXA"), *numeroCaixa);
    q.setParam(QStringLiteral("NOTA"), *numeroNota);
    // In code order as the ledger component delivers them: the line without a
    // code (the composition's) first.
    q.setSortFields(QStringLiteral("CODIGO"));
    q.open();
    // No matching rows: the cupom keeps the caller's data and cliente and has no lines.
    if (q.isEmpty())
        return cupom;

    // Only the first row's DATA and CLIENTE are used, for the whole receipt.
    q.first();
    cupom.data = formataData(q.fieldByName(QStringLiteral("DATA")).asDate());
    const Field& codigoCliente = q.fieldByName(QStringLiteral("CLIENTE"));
    const QString nomeCliente =
        codigoCliente.isNull()
            ? QString()
            : nomePorCodigo(conexao, QStringLiteral("CLIENTES"), codigoCliente.value())
                  .value_or(QString());
    // A null CLIENTE, a code missing from CLIENTES, or an empty name all become kNaoEncontrado.
    cupom.cliente = nomeCliente.isEmpty() ? kNaoEncontrado : nomeCliente;

    for (; !q.eof(); q.next()) {
        LinhaCupom linha;
        linha.codigo = q.fieldByName(QStringLiteral("CODIGO")).asString();
        // A blank code marks a line whose text comes from HISTORICO. The product lookup uses the
        // trimmed code, but linha.codigo keeps it as stored. A code missing from PRODUTOS leaves
        // the name empty.
        linha.produto =
            linha.codigo.trimmed().isEmpty()
                ? q.fieldByName(QStringLiteral("HISTORICO")).asString()
                : nomePorCodigo(conexao, QStringLiteral("PRODUTOS"), linha.codigo.trimmed())
                      .value_or(QString());
        linha.quantidade = q.fieldByName(QStringLiteral("SAIDA")).asFloat();
        linha.valor = q.fieldByName(QStringLiteral("VALOR")).asFloat();
        cupom.linhas.append(linha);
    }
    return cupom;
}

TFormReImpCupom::TFormReImpCupom(const CupomVenda& cupom, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const double largura =
        preparaPagina(r, QStringLiteral("Reimpressão do Cupom de Venda"), Paper::A4, 9, 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 9, true);

    Band& titulo = r.addBand(BandType::Title, 146);
    titulo.addLabel({0, 0, 500, 24}, QStringLiteral("Reimpressão do Cupom de Venda"))
        .setFont(reportFont(QStringLiteral("Arial"), 14, true));
    // The return value of blocoEmpresa is added to its start at 32, plus a 6-pixel gap, to give
    // the top of the caption rows.
    const double y = 32 + blocoEmpresa(titulo, 32, empresa, true) + 6;
    // Each call places a bold 70-wide caption at x and a 300-wide value label 76 pixels to its
    // right, on rows 18 pixels apart. It returns the value label; for example CLIENTE sits at 240
    // and its value at 316, one row down.
    auto par = [&](double x, double linha, const QString& rotulo) {
        titulo.addLabel({x, y + linha * 18, 70, 16}, rotulo).setFont(negrito);
        return &titulo.addLabel({x + 76, y + linha * 18, 300, 16});
    };
    QRLabelCaixa = par(0, 0, QStringLiteral("Caixa"));
    QRLabelNota = par(240, 0, QStringLiteral("Cupom"));
    QRLabelData = par(0, 1, QStringLiteral("DATA"));
    QRLabelCliente = par(240, 1, QStringLiteral("CLIENTE"));
    QRLabelCaixa->setText(cupom.caixa);
    QRLabelNota->setText(cupom.nota);
    QRLabelData->setText(cupom.data);
    QRLabelCliente->setText(cupom.cliente);
    titulo.addHorizontalLine(0, 142, largura).setPenWidth(1.5);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kCodigo, 3, 100, 16}, QStringLiteral("CODIGO")).setFont(negrito);
    colunas.addLabel({kProduto, 3, 300, 16}, QStringLiteral("PRODUTO")).setFont(negrito);
    colunas.addLabel({kQuant, 3, 60, 16}, QStringLiteral("QUANT"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kValor, 3, 80, 16}, QStringLiteral("VALOR"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kTotal, 3, 90, 16}, QStringLiteral("TOTAL"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 21, largura);

    Band& detalhe = r.addBand(BandType::Detail, 17);
    detalhe.addField({kCodigo, 0, 105, 16}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto, 0, 315, 16}, QStringLiteral("PRODUTO")).setClipped();
    detalhe.addField({kQuant, 0, 60, 16}, QStringLiteral("SAIDA")).setAlignment(Align::Right);
    detalhe.addField({kValor, 0, 80, 16}, QStringLiteral("VALOR"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);
    detalhe.addField({kTotal, 0, 90, 16}, QStringLiteral("TOTAL"))
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right);

    const Total& total = r.addTotal(QStringLiteral("TOTAL"));
    Band& resumo = r.addBand(BandType::Summary, 26);
    resumo.addHorizontalLine(kTotal, 2, 90);
    resumo.addLabel({kValor, 6, 80, 16}, QStringLiteral("Total"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    resumo.addTotal({kTotal, 6, 90, 16}, total)
        .setMask(QStringLiteral("0.00"))
        .setAlignment(Align::Right)
        .setFont(negrito);

    // The report reads a memory source built from the cupom rather than the query. Each row's
    // TOTAL is quantity times value, unrounded, and the summary total reads that column.
    auto linhas = std::make_shared<MemorySource>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("PRODUTO"), QStringLiteral("SAIDA"),
                    QStringLiteral("VALOR"), QStringLiteral("TOTAL")});
    for (const LinhaCupom& linha : cupom.linhas)
        linhas->addRow({linha.codigo, linha.produto, linha.quantidade, linha.valor,
                        linha.quantidade * linha.valor});
    r.setSource(std::move(linhas));
}

void reimprimeCupom(const QString& caixa, const QString& nota, const QString& data,
                    const QString& cliente, QWidget* pai) {
    try {
        // The cupom is read before the company row, so a failed ledger read shows its error and
        // nothing else runs.
        const CupomVenda cupom = leCupom(LOGON->Logon, caixa, nota, data, cliente);
        Query empresa(LOGON->Logon);
        empresa.setSql(QStringLiteral("SELECT * FROM EMPRESA"));
        empresa.open();
        // The window is local to this call: preview is given its report, which is destroyed when
        // the function returns.
        TFormReImpCupom janela(cupom, dadosEmpresa(empresa));
        preview(janela.QuickRep1, janela.zoom, pai);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}
