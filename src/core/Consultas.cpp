/*
 * Small named-parameter lookups. The table name is substituted into the SQL text, and the code is
 * bound as a parameter. With FIRST 1 and ORDER BY ID, duplicate codes give the row with the lowest
 * ID. No row gives nullopt or an empty name.
 */
#include "core/Consultas.h"

#include "platform/db/Query.h"

std::optional<QString> nomePorCodigo(Connection& conexao, const QString& tabela,
                                     const QVariant& codigo) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT FIRST 1 NOME FROM %1 WHERE CODIGO = :CODIGO ORDER BY ID")
                 .arg(tabela));
    q.setParam(QStringLiteral("CODIGO"), codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName(QStringLiteral("NOME")).asString();
}

QString nomeDaEmpresa(Connection& conexao) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT FIRST 1 EMPRESA FROM EMPRESA"));
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("EMPRESA")).asString();
}
