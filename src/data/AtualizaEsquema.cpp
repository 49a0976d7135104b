#include "data/AtualizaEsquema.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QSet>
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

// Indexes that databases made before them lack.
struct IndiceNovo {
    const char* nome;
    const char* tabela;
    const char* colunas; // as the CREATE INDEX statement lists them
    bool descendente;
};

constexpr IndiceNovo kIndicesNovos[] = {
    // The registers and the sales archive read from the end.
    {"IX_CLIENTES_CODIGO_DESC", "CLIENTES", "CODIGO", true},
    {"IX_FORNECEDOR_CODIGO_DESC", "FORNECEDOR", "CODIGO", true},
    {"IX_TIPOS_CODIGO_DESC", "TIPOS", "CODIGO", true},
    {"IX_VENDEDOR_CODIGO_DESC", "VENDEDOR", "CODIGO", true},
    {"IX_FORMAPAGA_CD_DESC", "FORMAPAGA", "CD", true},
    {"IX_PRODUTOS_CODIGO_DESC", "PRODUTOS", "CODIGO", true},
    {"IX_FATURA_NOTA_DESC", "FATURA", "NOTA", true},
    // The listings of titles by period and the opening balance of a ledger card.
    {"IX_RECARQ_VENCIMENTO", "RECARQ", "VENCIMENTO", false},
    {"IX_RECARQ_EMISSAO", "RECARQ", "EMISSAO", false},
    {"IX_PAGARQ_VENCIMENTO", "PAGARQ", "VENCIMENTO", false},
    {"IX_PAGARQ_EMISSAO", "PAGARQ", "EMISSAO", false},
    {"IX_PAGARQ_BAIXA", "PAGARQ", "BAIXA", false},
    {"IX_ESTFIC_CODIGO_DATA", "ESTFIC", "CODIGO, DATA", false},
    // A supplier's card.
    {"IX_PAGFIC_CODIGO_DATA", "PAGFIC", "CODIGO, DATA", false},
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

    // The indexes already there, in one read of the catalogue.
    try {
        QStringList marcas;
        QVariantMap nomes;
        for (const IndiceNovo& indice : kIndicesNovos) {
            const QString marca = QStringLiteral("I%1").arg(marcas.size());
            marcas << u':' + marca;
            nomes.insert(marca, QString::fromLatin1(indice.nome));
        }
        Query existentes(conexao);
        existentes.setSql(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES "
                                         "WHERE RDB$INDEX_NAME IN (%1)")
                              .arg(marcas.join(QStringLiteral(", "))));
        existentes.setParams(nomes);
        existentes.open();
        QSet<QString> feitos;
        for (int linha = 0; linha < existentes.recordCount(); ++linha)
            feitos << existentes.valueAt(linha, QStringLiteral("NOME")).toString();
        for (const IndiceNovo& indice : kIndicesNovos) {
            const QString nome = QString::fromLatin1(indice.nome);
            if (feitos.contains(nome))
                continue;
            Query::run(conexao,
                       QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                           .arg(indice.descendente ? QStringLiteral("DESCENDING ") : QString(),
                                nome, QString::fromLatin1(indice.tabela),
                                QString::fromLatin1(indice.colunas)));
        }
    } catch (const DatabaseError& e) {
        return falha(erro, e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
    return true;
}
