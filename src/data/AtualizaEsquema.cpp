#include "data/AtualizaEsquema.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

struct ColunaNova {
    const char* tabela; // unquoted names: the catalogue keeps them in upper case
    const char* coluna;
    const char* tipo;
};

constexpr ColunaNova kColunasNovas[] = {
    {"MESA", "RETORNO", "VARCHAR(1)"},
};

bool falha(QString* erro, const QString& texto) {
    if (erro)
        *erro = texto;
    return false;
}

} // namespace

bool AtualizaEsquema(Connection& conexao, QString* erro) {
    if (!conexao.isConnected() && !conexao.connect())
        return falha(erro, conexao.lastError());

    for (const ColunaNova& nova : kColunasNovas) {
        const QString tabela = QString::fromLatin1(nova.tabela);
        const QString coluna = QString::fromLatin1(nova.coluna);

        bool existe = false;
        try {
            Query Atualiza(conexao);
            Atualiza.setSql(QStringLiteral("select * from rdb$relation_fields  where "
                                           "RDB$RELATION_FIELDS.rdb$relation_name = :TABELA AND  "
                                           "RDB$RELATION_FIELDS.RDB$FIELD_NAME = :COLUNA"));
            Atualiza.setParam(QStringLiteral("TABELA"), tabela);
            Atualiza.setParam(QStringLiteral("COLUNA"), coluna);
            Atualiza.open();
            existe = !Atualiza.isEmpty();
        } catch (const DatabaseError& e) {
            return falha(erro, e.databaseText().isEmpty() ? e.text() : e.databaseText());
        }
        if (existe)
            continue;

        QSqlQuery Atualiza2(conexao.db());
        if (!Atualiza2.exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                                .arg(tabela, coluna, QString::fromLatin1(nova.tipo))))
            return falha(erro, Atualiza2.lastError().text());
    }
    return true;
}
