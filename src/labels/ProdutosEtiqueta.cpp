/*
 * Reads the products the label windows print from PRODUTOS: by a range of codes, by one typed
 * code, or as the lowest and highest code of all. It also holds the code boxes' rewrite rule. The
 * range and typed-code selects get their condition text from core helpers that also fill the bound
 * parameters, so setSql and setParams go together before open. produtoDaLinha maps the current row
 * of a select to a ProdutoEtiqueta, so each select must name CODIGO, NOME and VALOR.
 */
#include "labels/ProdutosEtiqueta.h"

#include "core/CodigoProduto.h"
#include "platform/db/Query.h"

#include <QLineEdit>

namespace {

ProdutoEtiqueta produtoDaLinha(const Query& q) {
    return ProdutoEtiqueta{q.fieldByName(QStringLiteral("CODIGO")).asString(),
                           q.fieldByName(QStringLiteral("NOME")).asString(),
                           q.fieldByName(QStringLiteral("VALOR")).asFloat()};
}

} // namespace

std::vector<ProdutoEtiqueta> produtosDaFaixa(Connection& logon, const QString& de,
                                             const QString& ate) {
    QVariantMap parametros;
    const QString condicao = condicaoFaixaDeCodigos(QStringLiteral("CODIGO"), de, ate, parametros);
    Query q(logon);
    q.setSql(QStringLiteral("SELECT CODIGO, NOME, VALOR FROM PRODUTOS WHERE ") + condicao +
             QStringLiteral(" ORDER BY CODIGO, ID"));
    q.setParams(parametros);
    q.open();
    std::vector<ProdutoEtiqueta> produtos;
    for (q.first(); !q.eof(); q.next())
        produtos.push_back(produtoDaLinha(q));
    return produtos;
}

std::optional<ProdutoEtiqueta> produtoDoCodigo(Connection& logon, const QString& digitado) {
    // The product of codigoProcurado, read in the same select.
    QVariantMap parametros;
    const QString escolha = escolhaDoCodigoProcurado(digitado, parametros);
    // An empty clause from escolhaDoCodigoProcurado returns none without running a query.
    if (escolha.isEmpty())
        return std::nullopt;
    Query q(logon);
    // The clause sits right after FROM PRODUTOS and is followed by ", ID", so it ends in the
    // ordering list. FIRST 1 keeps the first row of that order.
    q.setSql(QStringLiteral("SELECT FIRST 1 CODIGO, NOME, VALOR FROM PRODUTOS ") + escolha +
             QStringLiteral(", ID"));
    q.setParams(parametros);
    q.open();
    // No row means the typed code names no stored product.
    if (q.isEmpty())
        return std::nullopt;
    return produtoDaLinha(q);
}

std::pair<QString, QString> faixaDeTodosOsProdutos(Connection& logon) {
    Query q(logon);
    // A single aggregate row, read in place without stepping through the result.
    q.setSql(QStringLiteral("SELECT MIN(CODIGO) AS MENOR, MAX(CODIGO) AS MAIOR FROM PRODUTOS"));
    q.open();
    return {q.fieldByName(QStringLiteral("MENOR")).asString(),
            q.fieldByName(QStringLiteral("MAIOR")).asString()};
}

void regraDaCaixaDeCodigo(QLineEdit* caixa) {
    // The box is also the connection's context, so the lambda is disconnected when the box goes
    // away.
    QObject::connect(caixa, &QLineEdit::editingFinished, caixa,
                     [caixa] { aplicaRegraDaCaixa(caixa); });
}

// Only user edits set isModified, and setText clears it, so a rewritten code is not rewritten
// again the next time focus leaves the box.
void aplicaRegraDaCaixa(QLineEdit* caixa) {
    // A code the window filled in is a stored code: rewritten with six digits
    // it would name another one ("7" would become "000007") and the range
    // would lose the products it was opened to span.
    if (caixa->isModified())
        caixa->setText(codigoDaCaixa(caixa->text()));
}
