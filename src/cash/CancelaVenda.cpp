#include "cash/CancelaVenda.h"

#include "core/Datas.h"
#include "core/Rotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

#include <QHash>
#include <QMap>
#include <QVariant>

namespace {

const QString kControle = QStringLiteral("CONTROLE");

int conta(Connection& conexao, const QString& sql, qint64 controle) {
    Query q(conexao);
    q.setSql(sql);
    q.setParam(kControle, controle);
    q.open();
    return int(q.fieldByName(QStringLiteral("N")).asInteger());
}

// What the sale's ledger lines took from each product: exits less entries.
QHash<QString, double> estoqueDaVenda(Connection& conexao, qint64 controle) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT CODIGO, SAIDA, ENTRADA FROM ESTFIC "
                            "WHERE NFISCAL = :CONTROLE ORDER BY ID"));
    q.setParam(kControle, controle);
    q.open();
    QHash<QString, double> porProduto;
    for (q.first(); !q.eof(); q.next()) {
        const QString codigo = q.fieldByName(QStringLiteral("CODIGO")).asString();
        if (codigo.trimmed().isEmpty())
            continue; // the composition line moves no stock
        porProduto[codigo] += q.fieldByName(QStringLiteral("SAIDA")).asFloat() -
                              q.fieldByName(QStringLiteral("ENTRADA")).asFloat();
    }
    return porProduto;
}

// The sale's own rows, held to the commit: the same sale cancelled at another
// workstation waits here, and finds nothing left once this cancel commits.
// Taken after that one, the rows are read again as it left them.
void travaVenda(Connection& conexao, qint64 controle) {
    for (const QString& sql :
         {QStringLiteral("SELECT ID FROM FATURA WHERE NOTA = :CONTROLE WITH LOCK"),
          QStringLiteral("SELECT ID FROM ESTFIC WHERE NFISCAL = :CONTROLE WITH LOCK"),
          QStringLiteral("SELECT ID FROM RECARQ WHERE NFISCAL = :CONTROLE WITH LOCK")}) {
        lockRow(conexao, sql, {{kControle, controle}});
    }
}

// The products the sale's stock goes back to, by ID (the first product by ID
// when several share the code, the row the closing took it from), so that
// writers of several products take them in one order, as the closing does.
QMap<qint64, double> estoquePorProduto(Connection& conexao, const QHash<QString, double>& estoque) {
    QMap<qint64, double> porId;
    for (auto p = estoque.cbegin(); p != estoque.cend(); ++p) {
        if (p.value() == 0)
            continue;
        Query q(conexao);
        q.setSql(QStringLiteral("SELECT FIRST 1 ID FROM PRODUTOS "
                                "WHERE CODIGO = CAST(:CODIGO AS VARCHAR(40)) ORDER BY ID"));
        q.setParam(QStringLiteral("CODIGO"), p.key());
        q.open();
        if (!q.isEmpty())
            porId[q.fieldByName(QStringLiteral("ID")).asInteger()] += p.value();
    }
    return porId;
}

ResultadoCancelamento cancelaUmaVez(Connection& conexao, qint64 controle) {
    travaVenda(conexao, controle);
    if (!vendaExiste(conexao, controle))
        return ResultadoCancelamento::NaoLocalizada;

    // Relative updates, so that a sale closed meanwhile at another workstation
    // keeps its own decrement.
    const QMap<qint64, double> estoque =
        estoquePorProduto(conexao, estoqueDaVenda(conexao, controle));
    for (auto p = estoque.cbegin(); p != estoque.cend(); ++p)
        Query::run(conexao,
                   QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) + "
                                  ":QUANT WHERE ID = :ID"),
                   {{QStringLiteral("QUANT"), p.value()}, {QStringLiteral("ID"), p.key()}});

    const QVariantMap numero{{kControle, controle}};
    Query::run(conexao, QStringLiteral("DELETE FROM RECARQ WHERE NFISCAL = :CONTROLE"), numero);
    Query::run(conexao, QStringLiteral("DELETE FROM ESTFIC WHERE NFISCAL = :CONTROLE"), numero);
    Query::run(conexao, QStringLiteral("DELETE FROM FATURA WHERE NOTA = :CONTROLE"), numero);
    Query::run(conexao, QStringLiteral("DELETE FROM SERVICO WHERE CONTROLE = :CONTROLE"), numero);
    return ResultadoCancelamento::Cancelada;
}

} // namespace

QList<LinhaVendaLocalizada> localizaVenda(Connection& conexao, qint64 controle) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT E.DATA, E.CODIGO, E.HISTORICO, E.SAIDA, "
                            "(SELECT FIRST 1 P.NOME FROM PRODUTOS P WHERE P.CODIGO = E.CODIGO "
                            "ORDER BY P.ID) AS NOME "
                            "FROM ESTFIC E WHERE E.NFISCAL = :CONTROLE ORDER BY E.ID"));
    q.setParam(kControle, controle);
    // The ledger's order: by product code, the line without a code first.
    q.setSortFields(QStringLiteral("CODIGO"));
    q.open();
    QList<LinhaVendaLocalizada> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaVendaLocalizada linha;
        linha.data = q.fieldByName(QStringLiteral("DATA")).asDate();
        linha.codigo = q.fieldByName(QStringLiteral("CODIGO")).asString();
        linha.nome = linha.codigo.trimmed().isEmpty()
                         ? q.fieldByName(QStringLiteral("HISTORICO")).asString()
                         : q.fieldByName(QStringLiteral("NOME")).asString();
        linha.saida = q.fieldByName(QStringLiteral("SAIDA")).asFloat();
        linhas.append(linha);
    }
    return linhas;
}

bool vendaExiste(Connection& conexao, qint64 controle) {
    return conta(conexao,
                 QStringLiteral("SELECT "
                                "(SELECT COUNT(*) FROM RECARQ WHERE NFISCAL = :CONTROLE) + "
                                "(SELECT COUNT(*) FROM ESTFIC WHERE NFISCAL = :CONTROLE) + "
                                "(SELECT COUNT(*) FROM FATURA WHERE NOTA = :CONTROLE) + "
                                "(SELECT COUNT(*) FROM SERVICO WHERE CONTROLE = :CONTROLE) AS N "
                                "FROM RDB$DATABASE"),
                 controle) > 0;
}

ResultadoCancelamento cancelaVenda(Connection& conexao, qint64 controle) {
    return runTransaction(conexao, [&] { return cancelaUmaVez(conexao, controle); });
}

QString linhaDoMemo(const LinhaVendaLocalizada& linha) {
    const QString separador = QStringLiteral("  -  ");
    return formataData(linha.data) + separador + linha.codigo.trimmed() + separador + linha.nome +
           separador + FormataDireita(QStringLiteral("###.#"), 10, linha.saida);
}
