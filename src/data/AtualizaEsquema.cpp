#include "data/AtualizaEsquema.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QSet>

#include <functional>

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

QString textoDoBanco(const DatabaseError& e) {
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

bool colunaExiste(Connection& conexao, const QString& tabela, const QString& coluna) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT 1 AS ACHOU FROM RDB$RELATION_FIELDS "
                            "WHERE RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :COLUNA"));
    q.setParam(QStringLiteral("TABELA"), tabela);
    q.setParam(QStringLiteral("COLUNA"), coluna);
    q.open();
    return !q.isEmpty();
}

bool indiceExiste(Connection& conexao, const QString& nome) {
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT 1 AS ACHOU FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NOME"));
    q.setParam(QStringLiteral("NOME"), nome);
    q.open();
    return !q.isEmpty();
}

// Runs a statement of the upkeep. Workstations started at the same moment
// all find the column or index missing and all make it: the engine refuses
// every one but the first (a duplicate in its catalogue, or "already exists"),
// and for the others the work is done all the same. So a refusal counts as
// done when `feito` finds it there now.
void faz(Connection& conexao, const QString& sql, const std::function<bool()>& feito) {
    try {
        Query::run(conexao, sql);
    } catch (const DatabaseError&) {
        if (!feito())
            throw;
    }
}

} // namespace

bool AtualizaEsquema(Connection& conexao, QString* erro) {
    if (!conexao.isConnected() && !conexao.connect())
        return falha(erro, conexao.lastError());

    for (const ColunaNova& nova : kColunasNovas) {
        const QString tabela = QString::fromLatin1(nova.tabela);
        const QString coluna = QString::fromLatin1(nova.coluna);

        try {
            const auto existe = [&] { return colunaExiste(conexao, tabela, coluna); };
            if (!existe())
                faz(conexao,
                    QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                        .arg(tabela, coluna, QString::fromLatin1(nova.tipo)),
                    existe);
        } catch (const DatabaseError& e) {
            return falha(erro, textoDoBanco(e));
        }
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
            faz(conexao,
                QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                    .arg(indice.descendente ? QStringLiteral("DESCENDING ") : QString(), nome,
                         QString::fromLatin1(indice.tabela), QString::fromLatin1(indice.colunas)),
                [&] { return indiceExiste(conexao, nome); });
        }
    } catch (const DatabaseError& e) {
        return falha(erro, textoDoBanco(e));
    }
    return true;
}
