#include "payables/ConsultasPagar.h"

#include "core/Rotinas.h"
#include "data/UnitLogon.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

std::optional<QString> nomeDoFornecedor(qint64 codigo) {
    Query consulta(LOGON->Logon);
    consulta.setSql(
        QStringLiteral("SELECT FIRST 1 NOME FROM FORNECEDOR WHERE CODIGO = :CODIGO ORDER BY ID"));
    consulta.setParam(QStringLiteral("CODIGO"), codigo);
    consulta.open();
    if (consulta.isEmpty())
        return std::nullopt;
    return consulta.fieldByName(QStringLiteral("NOME")).asString();
}

QStringList itensTiposDeBaixa(Dataset& tipos) {
    QStringList itens;
    for (tipos.first(); !tipos.eof(); tipos.next())
        itens << FormataDireita(QStringLiteral("000"), 3,
                                tipos.fieldByName(QStringLiteral("CODIGO")).asInteger()) +
                     u' ' + tipos.fieldByName(QStringLiteral("NOME")).asString();
    return itens;
}
