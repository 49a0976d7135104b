#include "cash/Caixa.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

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
    const QString sql =
        QStringLiteral("SELECT FIRST 1 ID, CAIXA, NUMEDADOR FROM CONTCAIXA ORDER BY ID");
    std::optional<QVariantMap> lida;
    if (travada) {
        lida = lockRow(conexao, sql + QStringLiteral(" WITH LOCK"));
    } else {
        Query q(conexao);
        q.setSql(sql);
        q.open();
        if (!q.isEmpty())
            lida = QVariantMap{
                {QStringLiteral("ID"), q.fieldByName(QStringLiteral("ID")).value()},
                {QStringLiteral("CAIXA"), q.fieldByName(QStringLiteral("CAIXA")).value()},
                {QStringLiteral("NUMEDADOR"), q.fieldByName(QStringLiteral("NUMEDADOR")).value()}};
    }
    LinhaControle linha;
    if (!lida)
        return linha;
    linha.existe = true;
    linha.id = lida->value(QStringLiteral("ID"));
    linha.caixa = lida->value(QStringLiteral("CAIXA")).toInt();
    linha.numerador = lida->value(QStringLiteral("NUMEDADOR")).toInt();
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

// Runs `passo` as one unit of work: a conflict with another workstation runs
// it again, from the row as that one left it. `depoisDaConcorrencia` answers
// from what the row says now when a statement found the row changed although
// it was read under the lock (the engine's snapshot mode, where the lock is not
// taken).
template <class Passo, class Depois>
ResultadoCaixa emTransacao(Connection& conexao, Passo passo, Depois depoisDaConcorrencia) {
    for (bool primeira = true;; primeira = false) {
        try {
            return runTransaction(conexao, passo);
        } catch (const LinhaMudou&) {
            return depoisDaConcorrencia(leEstadoCaixa(conexao));
        } catch (const DatabaseError& erro) {
            // Two workstations creating the first control row at once: the one
            // that lost finds the row there the second time.
            if (!primeira || !erro.isDuplicateKey())
                throw;
        }
    }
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

QDate dataDoCaixa(Connection& conexao, int numero) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT FIRST 1 DATA FROM CONTDATA WHERE CAIXA = :CAIXA ORDER BY ID"));
    q.setParam(QStringLiteral("CAIXA"), numero);
    q.open();
    return q.isEmpty() ? QDate() : q.fieldByName(QStringLiteral("DATA")).asDate();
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
