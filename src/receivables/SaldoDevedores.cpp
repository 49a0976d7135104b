#include "receivables/SaldoDevedores.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "receivables/ExtratoConta.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

constexpr qsizetype kPorBloco = 100;

void gravaEmBlocos(Connection& conexao, const QList<SaldoCliente>& saldos) {
    // One statement for each hundred clients instead of one for each client
    // (the first print after an installation writes them all).
    QList<const SaldoCliente*> mudados;
    for (const SaldoCliente& saldo : saldos)
        if (saldo.mudou)
            mudados.append(&saldo);
    for (qsizetype inicio = 0; inicio < mudados.size(); inicio += kPorBloco) {
        const qsizetype fim = std::min(mudados.size(), inicio + kPorBloco);
        QStringList casos;
        QStringList ids;
        Query q(conexao);
        for (qsizetype i = inicio; i < fim; ++i) {
            casos << QStringLiteral("WHEN :I%1 THEN CAST(:L%1 AS NUMERIC(15,2))").arg(i - inicio);
            ids << QStringLiteral(":I%1").arg(i - inicio);
            q.setParam(QStringLiteral("L%1").arg(i - inicio), mudados[i]->saldo);
            q.setParam(QStringLiteral("I%1").arg(i - inicio), mudados[i]->id);
        }
        q.setSql(QStringLiteral("UPDATE CLIENTES SET LIMITE = CASE ID %1 END WHERE ID IN (%2)")
                     .arg(casos.join(u' '), ids.join(QStringLiteral(", "))));
        q.execute();
    }
}

} // namespace

QList<SaldoCliente> calculaSaldos(Connection& conexao) {
    QList<SaldoCliente> saldos;
    QList<QVariant> limites;
    QHash<qint64, int> porCodigo; // the first client of each code
    {
        Query q(conexao);
        q.setSql(QStringLiteral("SELECT ID, CODIGO, NOME, FAX, LIMITE FROM CLIENTES ORDER BY ID"));
        q.open();
        saldos.reserve(q.recordCount());
        const Field& id = q.fieldByName(QStringLiteral("ID"));
        const Field& codigo = q.fieldByName(QStringLiteral("CODIGO"));
        const Field& nome = q.fieldByName(QStringLiteral("NOME"));
        const Field& fax = q.fieldByName(QStringLiteral("FAX"));
        const Field& limite = q.fieldByName(QStringLiteral("LIMITE"));
        for (q.first(); !q.eof(); q.next()) {
            SaldoCliente cliente{
                id.asInteger(), codigo.asInteger(), nome.asString(), fax.asString(), 0, false};
            if (!codigo.isNull() && !porCodigo.contains(cliente.codigo))
                porCodigo.insert(cliente.codigo, int(saldos.size()));
            saldos.append(cliente);
            limites.append(limite.value());
        }
    }

    // The engine adds up the rows of each client that share a name and which
    // of their three dates are filled: that is all the statement's rule reads
    // of a row, and it adds VALOR linearly. Rows with the three dates count 0
    // and stay out. The rule itself (a title is the client's when its name
    // is the client's, trimmed) runs here, on the grouped rows.
    Query q(conexao);
    q.setSql(QStringLiteral(
        "SELECT CODIGO, NOME, IIF(EMISSAO IS NULL, 0, 1) AS EMISSAO, "
        "IIF(VENCIMENTO IS NULL, 0, 1) AS VENCIMENTO, IIF(BAIXA IS NULL, 0, 1) AS BAIXA, "
        "SUM(VALOR) AS VALOR FROM RECARQ WHERE CODIGO IS NOT NULL AND NOT (EMISSAO IS NOT NULL "
        "AND VENCIMENTO IS NOT NULL AND BAIXA IS NOT NULL) GROUP BY 1, 2, 3, 4, 5"));
    q.open();
    const Field& codigo = q.fieldByName(QStringLiteral("CODIGO"));
    const Field& nome = q.fieldByName(QStringLiteral("NOME"));
    const Field& emissao = q.fieldByName(QStringLiteral("EMISSAO"));
    const Field& vencimento = q.fieldByName(QStringLiteral("VENCIMENTO"));
    const Field& baixa = q.fieldByName(QStringLiteral("BAIXA"));
    const Field& valor = q.fieldByName(QStringLiteral("VALOR"));
    // Any valid date stands for a filled one: the rule asks only whether it is.
    const auto preenchida = [](const Field& f) {
        return f.asInteger() != 0 ? QDate(2000, 1, 1) : QDate();
    };
    for (q.first(); !q.eof(); q.next()) {
        const auto cliente = porCodigo.constFind(codigo.asInteger());
        if (cliente == porCodigo.constEnd())
            continue; // a code no client has counts for nobody
        LinhaRecebimento linha;
        linha.nome = nome.asString();
        linha.emissao = preenchida(emissao);
        linha.vencimento = preenchida(vencimento);
        linha.baixa = preenchida(baixa);
        linha.valor = valor.asFloat();
        SaldoCliente& saldo = saldos[*cliente];
        saldo.saldo = arredondaCentavos(saldo.saldo + contribuicaoDevedor(linha, saldo.nome));
    }

    for (int i = 0; i < saldos.size(); ++i) {
        const QVariant& limite = limites[i];
        saldos[i].mudou =
            limite.isNull() || arredondaCentavos(limite.toDouble()) != saldos[i].saldo;
    }
    return saldos;
}

void gravaSaldos(Connection& conexao, const QList<SaldoCliente>& saldos) {
    runTransaction(conexao, [&] { gravaEmBlocos(conexao, saldos); });
}
