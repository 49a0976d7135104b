/*
 * Maps a typed product code to the stored forms it may stand for, and builds the SQL that chooses
 * among them. numeroInteiro is the one test for a whole number. codigosParaProcurar derives up to
 * three distinct candidates. escolhaDoCodigoProcurado binds them as parameters and orders the
 * matches by candidate rank. codigoProcurado runs that clause with FIRST 1. condicaoFaixaDeCodigos
 * uses the same number test to add a numeric range beside the text range.
 */
#include "core/CodigoProduto.h"

#include "platform/db/Query.h"

#include <QRegularExpression>

#include <optional>

namespace {

// A whole number as the code boxes take it: digits only, of a size a BIGINT holds.
std::optional<qint64> numeroInteiro(const QString& texto) {
    // Eighteen digits at most, so toLongLong never overflows a 64-bit value: 999…9 with 18 nines
    // is below 9.22 × 10^18.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString t = texto.trimmed();
    if (!digitos.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

} // namespace

QString codigoDaCaixa(const QString& texto) {
    if (const auto n = numeroInteiro(texto))
        return QStringLiteral("%1").arg(*n, 6, 10, QLatin1Char('0'));
    // Text that is not a whole number is only trimmed. "ABC" stays "ABC", and an empty text stays
    // empty.
    return texto.trimmed();
}

QStringList codigosParaProcurar(const QString& digitado) {
    QStringList codigos;
    // Empty texts and repeats are skipped, so the list holds distinct candidates in first-seen
    // order.
    const auto acrescenta = [&codigos](const QString& c) {
        if (!c.isEmpty() && !codigos.contains(c))
            codigos << c;
    };
    // "045" gives "000045", "045", "45". "000025" gives "000025", "25", since the trimmed text
    // repeats the first. "ABC" gives only "ABC", and a blank text gives none.
    acrescenta(codigoDaCaixa(digitado));
    acrescenta(digitado.trimmed());
    if (const auto n = numeroInteiro(digitado))
        acrescenta(QString::number(*n));
    return codigos;
}

QString escolhaDoCodigoProcurado(const QString& digitado, QVariantMap& parametros) {
    const QStringList codigos = codigosParaProcurar(digitado);
    if (codigos.isEmpty())
        return {};
    // One select for every candidate, the earliest that a product has first.
    QStringList lista;
    QString ordem;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("C%1").arg(i);
        lista << QLatin1Char(':') + nome;
        ordem += QStringLiteral(" WHEN :%1 THEN %2").arg(nome).arg(i);
        // Each candidate becomes the named parameter C0, C1 and so on. Its index is its rank in
        // the CASE.
        parametros.insert(nome, codigos[i]);
    }
    // For "045" this gives WHERE CODIGO IN (:C0,:C1,:C2) ORDER BY CASE CODIGO WHEN :C0 THEN 0 WHEN
    // :C1 THEN 1 WHEN :C2 THEN 2 END.
    return QStringLiteral("WHERE CODIGO IN (%1) ORDER BY CASE CODIGO%2 END")
        .arg(lista.join(QLatin1Char(',')), ordem);
}

QString codigoProcurado(Connection& logon, const QString& digitado) {
    const QStringList codigos = codigosParaProcurar(digitado);
    // With one candidate or none, nothing is queried. The single candidate, or an empty string,
    // comes back as is, whether or not a product has it.
    if (codigos.size() < 2)
        return codigos.value(0);
    QVariantMap parametros;
    Query q(logon);
    q.setSql(QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTOS ") +
             escolhaDoCodigoProcurado(digitado, parametros));
    q.setParams(parametros);
    q.open();
    // When no product matches, the first candidate is used, which for a number is the six-digit
    // form.
    return q.isEmpty() ? codigos.first() : q.fieldByName(QStringLiteral("CODIGO")).asString();
}

QString condicaoFaixaDeCodigos(const QString& coluna, const QString& de, const QString& ate,
                               QVariantMap& parametros) {
    parametros.insert(QStringLiteral("CODIGO_DE"), de);
    parametros.insert(QStringLiteral("CODIGO_ATE"), ate);
    // %1 appears twice, so both comparisons use the same column. This part compares codes as text.
    QString condicao = QStringLiteral("(%1 >= :CODIGO_DE AND %1 <= :CODIGO_ATE)").arg(coluna);
    const auto nde = numeroInteiro(de);
    const auto nate = numeroInteiro(ate);
    // When both ends are numbers, a numeric test is added. "9" to "12" as text misses "10",
    // because "10" sorts before "9". As numbers, 10 lies between 9 and 12.
    if (nde && nate) {
        parametros.insert(QStringLiteral("NUMERO_DE"), *nde);
        parametros.insert(QStringLiteral("NUMERO_ATE"), *nate);
        // The CASE keeps the cast away from codes that are no number.
        condicao =
            QStringLiteral("(%1 OR (CASE WHEN %2 SIMILAR TO '[0-9]{1,18}' "
                           "THEN CAST(%2 AS BIGINT) END BETWEEN :NUMERO_DE AND :NUMERO_ATE))")
                .arg(condicao, coluna);
    }
    return condicao;
}
