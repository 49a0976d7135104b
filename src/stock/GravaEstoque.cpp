/*
 * Holds the stock writers. gravaOuExplica runs a unit of work through runTransaction and turns a
 * DatabaseError into an EstoqueNaoGravado, prefixed with a sentence for the operator. executa runs
 * one parameterised statement and returns its row count. gravaMovimento inserts the ESTFIC row and
 * moves the product's stock in one unit. somaEstoquePorCodigo moves stock by product code.
 * novoPreco computes one price, and atualizaPrecos applies it to every product of a selection.
 * Because runTransaction may run a unit again from the start, each lambda rebuilds all of its
 * state inside itself.
 */
#include "stock/GravaEstoque.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

#include <QVariantMap>

#include <cmath>

namespace {

// Prices above this are not written; novoPreco returns nothing for them.
constexpr double kPrecoMaximo = 1000000000.0;

// Runs the work as one unit (runTransaction); `falha` opens the reason the
// operator reads.
template <class Obra> void gravaOuExplica(Connection& conexao, const QString& falha, Obra obra) {
    try {
        runTransaction(conexao, obra);
    } catch (const DatabaseError& erro) {
        throw EstoqueNaoGravado(falha + erro.text());
    }
}

int executa(Connection& conexao, const QString& sql, const QVariantMap& parametros) {
    Query q(conexao);
    q.setObjectName(QStringLiteral("Estoque"));
    q.setSql(sql);
    q.setParams(parametros);
    // The affected row count; gravaMovimento treats anything other than 1 as a missing product.
    return q.execute();
}

QVariant talvez(const std::optional<double>& valor) {
    // An empty optional becomes a null QVariant, so the column is written as NULL.
    return valor ? QVariant(*valor) : QVariant();
}

} // namespace

void gravaMovimento(Connection& conexao, const MovimentoEstoque& m) {
    const QString falha =
        QStringLiteral("A movimentação do produto %1 não foi gravada: ").arg(m.codigo.trimmed());
    gravaOuExplica(conexao, falha, [&] {
        executa(conexao,
                QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, VALOR, DATA, HISTORICO, ENTRADA, "
                               "SAIDA) VALUES (GEN_ID(ESTFIC, 1), :CODIGO, :VALOR, :DATA, "
                               ":HISTORICO, :ENTRADA, :SAIDA)"),
                {{QStringLiteral("CODIGO"), m.codigo},
                 {QStringLiteral("VALOR"), talvez(m.valor)},
                 {QStringLiteral("DATA"), m.data ? QVariant(*m.data) : QVariant()},
                 {QStringLiteral("HISTORICO"), m.historico},
                 {QStringLiteral("ENTRADA"), m.saida ? QVariant() : talvez(m.quantidade)},
                 {QStringLiteral("SAIDA"), m.saida ? talvez(m.quantidade) : QVariant()}});

        // Example: an exit of 5 gives -5 and an entry of 5 gives +5. With no quantity the
        // difference is 0, and the update still runs so the product's existence is checked.
        const double diferenca = m.quantidade ? (m.saida ? -*m.quantidade : *m.quantidade) : 0;
        QString sql = QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) + :DIF");
        QVariantMap parametros{{QStringLiteral("DIF"), diferenca},
                               {QStringLiteral("ID"), m.idProduto}};
        // Only an entry that carries a value sets the three prices; exits never change them.
        if (!m.saida && m.valor) {
            // An entry prices the product at the sale value of the movement.
            sql += QStringLiteral(", MEDIO = :VALOR, CUSTO = :VALOR, VALOR = :VALOR");
            parametros.insert(QStringLiteral("VALOR"), *m.valor);
        }
        // Only DatabaseError is caught in gravaOuExplica, so this EstoqueNaoGravado leaves with
        // its own message.
        if (executa(conexao, sql + QStringLiteral(" WHERE ID = :ID"), parametros) != 1)
            throw EstoqueNaoGravado(falha + QStringLiteral("o produto foi excluído em outro "
                                                           "terminal."));
    });
}

void somaEstoquePorCodigo(Connection& conexao, const QString& codigo, double diferenca) {
    // Relative: once the other writer has committed, the update applies to
    // its result.
    runTransaction(conexao, [&] {
        // The subquery picks the lowest ID with the code, and COALESCE counts a NULL stock as 0.
        // With no matching product the subquery yields NULL, ID = NULL matches no row, and nothing
        // moves.
        executa(conexao,
                QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) + :DIF "
                               "WHERE ID = (SELECT FIRST 1 ID FROM PRODUTOS WHERE CODIGO = "
                               "CAST(:CODIGO AS VARCHAR(40)) ORDER BY ID)"),
                {{QStringLiteral("DIF"), diferenca}, {QStringLiteral("CODIGO"), codigo}});
    });
}

std::optional<double> novoPreco(PrecoAtualizado qual, double atual, double percentual) {
    // Example at +50%: for Venda, atual 1.004 is first taken to 1.00, giving 1.50. For Custo it is
    // kept, and 1.506 rounds to 1.51.
    const double base = qual == PrecoAtualizado::Venda ? arredondaCentavos(atual) : atual;
    const double novo = arredondaCentavos(base * (1 + percentual / 100));
    // isfinite rejects infinities and NaN coming from extreme inputs; both they and values over
    // the cap keep the old price.
    if (!std::isfinite(novo) || novo > kPrecoMaximo)
        return std::nullopt;
    return novo;
}

QList<PrecoMantido> atualizaPrecos(Connection& conexao, PrecoAtualizado qual, int grupo,
                                   double percentual) {
    const QString coluna =
        qual == PrecoAtualizado::Venda ? QStringLiteral("VALOR") : QStringLiteral("CUSTO");
    const QString falha = qual == PrecoAtualizado::Venda
                              ? QStringLiteral("Os preços de venda não foram atualizados: ")
                              : QStringLiteral("Os preços de custo não foram atualizados: ");
    QList<PrecoMantido> mantidos;
    gravaOuExplica(conexao, falha, [&] {
        // Cleared because runTransaction can run this lambda again; without it, a retried run
        // would list products twice.
        mantidos.clear();
        Query produtos(conexao);
        produtos.setObjectName(QStringLiteral("Estoque"));
        // In key order, the order every writer of PRODUTOS takes its rows in.
        QString sql = QStringLiteral("SELECT ID, CODIGO, NOME, %1 AS ATUAL FROM PRODUTOS "
                                     "WHERE %1 IS NOT NULL")
                          .arg(coluna);
        // Group 0 adds no CLASSE condition, so every product with a value is selected.
        if (grupo != 0) {
            sql += QStringLiteral(" AND CLASSE = :CLASSE");
            produtos.setParam(QStringLiteral("CLASSE"), grupo);
        }
        produtos.setSql(sql + QStringLiteral(" ORDER BY ID"));
        produtos.open();
        const QString atualiza =
            QStringLiteral("UPDATE PRODUTOS SET %1 = :NOVO WHERE ID = :ID").arg(coluna);
        for (produtos.first(); !produtos.eof(); produtos.next()) {
            const std::optional<double> novo = novoPreco(
                qual, produtos.fieldByName(QStringLiteral("ATUAL")).asFloat(), percentual);
            // This product keeps its price and is listed; the loop goes on to update the others.
            if (!novo) {
                mantidos << PrecoMantido{produtos.fieldByName(QStringLiteral("CODIGO")).asString(),
                                         produtos.fieldByName(QStringLiteral("NOME")).asString()};
                continue;
            }
            executa(
                conexao, atualiza,
                {{QStringLiteral("NOVO"), *novo},
                 {QStringLiteral("ID"), produtos.fieldByName(QStringLiteral("ID")).asInteger()}});
        }
    });
    // Reached only when the unit committed; on failure the exception leaves before this point.
    return mantidos;
}
