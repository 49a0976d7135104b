/*
 * Reads a client and the client's RECARQ rows, and writes or deletes current-account entries.
 * gravaLancamento runs gravaUmaVez through runTransaction. gravaUmaVez first locks the cash and
 * stops when none is open. It then optionally releases a sale's held SERVICO rows, takes a new ID
 * from the RECARQ generator, and inserts the entry. leRecebimentos returns rows in the shape and
 * order that extratoDoCliente expects.
 */
#include "receivables/LancamentoConta.h"

#include "cash/Caixa.h"
#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

#include <QVariant>

namespace {

const QString kCodigo = QStringLiteral("CODIGO");

// A null column gives an invalid QDate, which is the "empty" that LinhaRecebimento uses.
QDate data(const Dataset& q, const char* campo) {
    const Field& f = q.fieldByName(QString::fromLatin1(campo));
    return f.isNull() ? QDate() : f.asDate();
}

LancamentoGravado gravaUmaVez(Connection& conexao, const LancamentoConta& lancamento) {
    LancamentoGravado gravado;
    // The cash as it is now, held to the commit: the window may have been open
    // since before the cash was closed or another one opened, and a closing at
    // another workstation waits for this entry, which lands in the cash it closes.
    const EstadoCaixa caixa = travaCaixa(conexao);
    // Returning before any statement keeps the transaction free of writes; caixa and id stay 0.
    if (!caixa.aberto()) {
        gravado.caixaFechado = true;
        return gravado; // nothing written
    }
    gravado.caixa = caixa.caixa;

    // liberadas is the affected row count: 0 when there is no sale to release or it has no TIPO 7
    // rows.
    if (lancamento.liberaVenda)
        gravado.liberadas = Query::run(conexao,
                                       QStringLiteral("UPDATE SERVICO SET TIPO = 1, CAIXA = :CAIXA "
                                                      "WHERE CONTROLE = :CONTROLE AND TIPO = 7"),
                                       {{QStringLiteral("CAIXA"), caixa.caixa},
                                        {QStringLiteral("CONTROLE"), *lancamento.liberaVenda}});

    Query id(conexao);
    id.setSql(QStringLiteral("SELECT GEN_ID(RECARQ, 1) AS ID FROM RDB$DATABASE"));
    id.open();
    gravado.id = id.fieldByName(QStringLiteral("ID")).asInteger();

    // The value is rounded to cents once and the same figure goes into VALOR, VALOR1 and, for a
    // credit, VALOR3.
    const double valor = arredondaCentavos(lancamento.valor);
    const QVariant nulo;
    Query::run(conexao,
               QStringLiteral("INSERT INTO RECARQ (ID, CODIGO, NOME, EMISSAO, BAIXA, VALOR, "
                              "CAIXABAIXA, VALOR3, VALOR1) VALUES (:ID, :CODIGO, :NOME, :EMISSAO, "
                              ":BAIXA, :VALOR, :CAIXABAIXA, :VALOR3, :VALOR1)"),
               {{QStringLiteral("ID"), gravado.id},
                {kCodigo, lancamento.cliente},
                {QStringLiteral("NOME"), QStringLiteral(":") + lancamento.historico},
                {QStringLiteral("EMISSAO"), lancamento.data},
                {QStringLiteral("BAIXA"), lancamento.credito ? QVariant(lancamento.data) : nulo},
                {QStringLiteral("VALOR"), valor},
                {QStringLiteral("CAIXABAIXA"), lancamento.credito ? QVariant(caixa.caixa) : nulo},
                {QStringLiteral("VALOR3"), lancamento.credito ? QVariant(valor) : nulo},
                {QStringLiteral("VALOR1"), valor}});
    return gravado;
}

} // namespace

std::optional<qint64> codigoDigitado(const QString& texto) {
    return leInteiro(texto); // CODIGO is an INTEGER column
}

std::optional<ClienteConta> localizaCliente(Connection& conexao, qint64 codigo) {
    Query q(conexao);
    q.setSql(QStringLiteral(
        "SELECT FIRST 1 CODIGO, NOME FROM CLIENTES WHERE CODIGO = :CODIGO ORDER BY ID"));
    q.setParam(kCodigo, codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ClienteConta{q.fieldByName(kCodigo).asInteger(),
                        q.fieldByName(QStringLiteral("NOME")).asString()};
}

std::optional<ClienteConta> clienteDigitado(Connection& conexao, const QString& texto) {
    const std::optional<qint64> codigo = codigoDigitado(texto);
    // No query is run when the text is not a code.
    return codigo ? localizaCliente(conexao, *codigo) : std::nullopt;
}

QList<LinhaRecebimento> leRecebimentos(Connection& conexao, qint64 cliente) {
    Query q(conexao);
    // The statement reads a client's titles in DUPLICATA order, entries (which
    // have none) first; rows of one date keep this order in the statement.
    q.setSql(
        QStringLiteral("SELECT ID, DUPLICATA, NOME, EMISSAO, VENCIMENTO, BAIXA, VALOR "
                       "FROM RECARQ WHERE CODIGO = :CODIGO ORDER BY DUPLICATA NULLS FIRST, ID"));
    q.setParam(kCodigo, cliente);
    q.open();
    QList<LinhaRecebimento> linhas;
    linhas.reserve(q.recordCount());
    // Null date columns become invalid dates through data().
    for (q.first(); !q.eof(); q.next()) {
        LinhaRecebimento linha;
        linha.id = q.fieldByName(QStringLiteral("ID")).asInteger();
        linha.duplicata = q.fieldByName(QStringLiteral("DUPLICATA")).asString();
        linha.nome = q.fieldByName(QStringLiteral("NOME")).asString();
        linha.emissao = data(q, "EMISSAO");
        linha.vencimento = data(q, "VENCIMENTO");
        linha.baixa = data(q, "BAIXA");
        linha.valor = q.fieldByName(QStringLiteral("VALOR")).asFloat();
        linhas.append(linha);
    }
    return linhas;
}

LancamentoGravado gravaLancamento(Connection& conexao, const LancamentoConta& lancamento) {
    // The cash check, release, ID and insert all sit inside the lambda, so whatever runTransaction
    // repeats repeats all of them.
    return runTransaction(conexao, [&] { return gravaUmaVez(conexao, lancamento); });
}

bool excluiLancamento(Connection& conexao, qint64 cliente, qint64 id) {
    // CODIGO in the condition keeps another client's row with that ID from being deleted; true
    // when at least one row went.
    return Query::run(conexao,
                      QStringLiteral("DELETE FROM RECARQ WHERE ID = :ID AND CODIGO = :CODIGO"),
                      {{QStringLiteral("ID"), id}, {kCodigo, cliente}}) > 0;
}
