#include "cash/Caixa.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QVariant>

namespace {

struct LinhaControle {
    bool existe = false;
    QVariant id;
    int caixa = 0;
    int numerador = 0;
};

// The control row, read inside the caller's transaction (and, `travada`, held
// by it). The table is meant to hold one row; should it hold more, the first
// one created is the one kept.
LinhaControle leControle(Connection& conexao, bool travada = false) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT FIRST 1 ID, CAIXA, NUMEDADOR FROM CONTCAIXA ORDER BY ID") +
             (travada ? QStringLiteral(" WITH LOCK") : QString()));
    // Taken after another workstation held it, the row is read again as that
    // one left it.
    retryWhileConflicting(conexao, [&] { q.open(); });
    LinhaControle linha;
    if (q.isEmpty())
        return linha;
    linha.existe = true;
    linha.id = q.fieldByName(QStringLiteral("ID")).value();
    linha.caixa = int(q.fieldByName(QStringLiteral("CAIXA")).asInteger());
    linha.numerador = int(q.fieldByName(QStringLiteral("NUMEDADOR")).asInteger());
    return linha;
}

// A statement that must touch exactly the control row; anything else means the
// row changed after it was read.
class LinhaMudou {};

void executa(Connection& conexao, const QString& sql, const QVariantMap& parametros,
             bool exigeUmaLinha) {
    Query q(conexao);
    q.setSql(sql);
    q.setParams(parametros);
    const int linhas = q.execute();
    if (exigeUmaLinha && linhas == 0)
        throw LinhaMudou();
}

// Runs `passo` in one transaction and commits it. A concurrent change of the
// control row rolls everything back and answers what the row says now, through
// `depoisDaConcorrencia`.
template <class Passo, class Depois>
ResultadoCaixa emTransacao(Connection& conexao, Passo passo, Depois depoisDaConcorrencia) {
    {
        Transaction transacao(conexao);
        if (!transacao.isActive())
            throw DatabaseError(
                QStringLiteral("Controle de caixa: não foi possível iniciar a transação: %1")
                    .arg(conexao.lastError()),
                conexao.lastError());
        try {
            const ResultadoCaixa resultado = passo();
            if (resultado != ResultadoCaixa::Feito)
                return resultado; // nothing written; the guard rolls back
            if (!transacao.commit())
                throw DatabaseError(
                    QStringLiteral("Controle de caixa: a gravação não foi confirmada: %1")
                        .arg(conexao.lastError()),
                    conexao.lastError());
            return resultado;
        } catch (const LinhaMudou&) {
        } catch (const DatabaseError& erro) {
            // Another workstation changed, or created, the same row first.
            if (!erro.isConcurrencyConflict() && !erro.isDuplicateKey())
                throw;
        }
    }
    return depoisDaConcorrencia(leEstadoCaixa(conexao));
}

} // namespace

EstadoCaixa leEstadoCaixa(Connection& conexao) {
    const LinhaControle linha = leControle(conexao);
    return EstadoCaixa{linha.caixa, linha.numerador};
}

EstadoCaixa travaCaixa(Connection& conexao) {
    const LinhaControle linha = leControle(conexao, true);
    return EstadoCaixa{linha.caixa, linha.numerador};
}

AberturaCaixa abreCaixa(Connection& conexao, const QDate& data, double abertura) {
    AberturaCaixa aberta;
    aberta.resultado = emTransacao(
        conexao,
        [&] {
            const LinhaControle linha = leControle(conexao, true);
            if (linha.caixa != 0)
                return ResultadoCaixa::JaAberto;
            const int novo = linha.numerador + 1;
            if (linha.existe) {
                executa(conexao,
                        QStringLiteral("UPDATE CONTCAIXA SET CAIXA = :NOVO, NUMEDADOR = :NOVO "
                                       "WHERE ID = :ID AND COALESCE(CAIXA, 0) = 0 "
                                       "AND COALESCE(NUMEDADOR, 0) = :ANTERIOR"),
                        {{QStringLiteral("NOVO"), novo},
                         {QStringLiteral("ID"), linha.id},
                         {QStringLiteral("ANTERIOR"), linha.numerador}},
                        true);
            } else {
                // Every workstation that finds no control row proposes the same key
                // (the generator's current value, not a new draw), so only one of
                // them can create the row.
                executa(
                    conexao,
                    QStringLiteral("INSERT INTO CONTCAIXA (ID, CAIXA, NUMEDADOR) "
                                   "SELECT GEN_ID(CONTCAIXA, 0), :NOVO, :NOVO FROM RDB$DATABASE"),
                    {{QStringLiteral("NOVO"), novo}}, true);
            }
            executa(conexao,
                    QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                                   "VALUES (GEN_ID(CONTDATA, 1), :CAIXA, :DATA, :ABERTURA)"),
                    {{QStringLiteral("CAIXA"), novo},
                     {QStringLiteral("DATA"), data},
                     {QStringLiteral("ABERTURA"), arredondaCentavos(abertura)}},
                    true);
            aberta.caixa = novo;
            return ResultadoCaixa::Feito;
        },
        [](const EstadoCaixa& agora) {
            return agora.aberto() ? ResultadoCaixa::JaAberto : ResultadoCaixa::Concorrencia;
        });
    if (aberta.resultado != ResultadoCaixa::Feito)
        aberta.caixa = 0;
    return aberta;
}

ResultadoCaixa fechaCaixa(Connection& conexao) {
    return emTransacao(
        conexao,
        [&] {
            // Waits for the sales and entries booking into the open cash.
            const LinhaControle linha = leControle(conexao, true);
            if (linha.caixa == 0)
                return ResultadoCaixa::JaFechado;
            executa(
                conexao,
                QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 0 WHERE ID = :ID AND CAIXA = :CAIXA"),
                {{QStringLiteral("ID"), linha.id}, {QStringLiteral("CAIXA"), linha.caixa}}, true);
            return ResultadoCaixa::Feito;
        },
        [](const EstadoCaixa& agora) {
            return agora.aberto() ? ResultadoCaixa::Concorrencia : ResultadoCaixa::JaFechado;
        });
}

ResultadoCaixa reabreCaixa(Connection& conexao, int numero) {
    return emTransacao(
        conexao,
        [&] {
            const LinhaControle linha = leControle(conexao, true);
            if (linha.caixa != 0)
                return ResultadoCaixa::JaAberto;
            if (numero == 0)
                return ResultadoCaixa::Feito; // stays closed, nothing to write
            if (numero < 1 || numero > linha.numerador)
                return ResultadoCaixa::NumeroInvalido;
            executa(conexao,
                    QStringLiteral("UPDATE CONTCAIXA SET CAIXA = :NUMERO "
                                   "WHERE ID = :ID AND COALESCE(CAIXA, 0) = 0 "
                                   "AND COALESCE(NUMEDADOR, 0) = :NUMERADOR"),
                    {{QStringLiteral("NUMERO"), numero},
                     {QStringLiteral("ID"), linha.id},
                     {QStringLiteral("NUMERADOR"), linha.numerador}},
                    true);
            return ResultadoCaixa::Feito;
        },
        [](const EstadoCaixa& agora) {
            return agora.aberto() ? ResultadoCaixa::JaAberto : ResultadoCaixa::Concorrencia;
        });
}
