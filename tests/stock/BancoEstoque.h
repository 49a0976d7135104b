#pragma once

#include "support/BancoComModulos.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The main database with a few products, for the stock windows.
class BancoEstoque : public BancoComModulos {
protected:
    void produto(const QString& codigo, const QString& nome, double estoque, double valor,
                 double custo = 0, int grupo = 1) {
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, ESTGERAL, VALOR, CUSTO, "
                           "MEDIO, CLASSE) VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, ?, ?, ?, ?)"),
            {codigo, nome, estoque, valor, custo, custo, grupo});
    }

    // Groups 1 "CABELO" and 2 "UNHAS".
    void gruposCabeloEUnhas() {
        for (const auto& [codigo, nome] : {std::pair{1, "CABELO"}, std::pair{2, "UNHAS"}})
            executaSql(bancoPrincipal(),
                       QStringLiteral("INSERT INTO TIPOS (ID, CODIGO, NOME) VALUES "
                                      "(GEN_ID(TIPOS, 1), ?, ?)"),
                       {codigo, QString::fromLatin1(nome)});
    }

    // The product's row as the database holds it.
    QVariantMap produtoNoBanco(const QString& codigo) const {
        const QList<QVariantMap> linhas = linhasSql(
            bancoPrincipal(),
            QStringLiteral("SELECT ESTGERAL, VALOR, CUSTO, MEDIO FROM PRODUTOS WHERE CODIGO = ?"),
            {codigo});
        return linhas.value(0);
    }
    double estoque(const QString& codigo) const {
        return produtoNoBanco(codigo).value(QStringLiteral("ESTGERAL")).toDouble();
    }

    // A ledger row; a null value leaves its column empty.
    void ficha(const QString& codigo, const QVariant& data, const QVariant& entrada,
               const QVariant& saida, const QString& historico, const QVariant& valor = {}) {
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, "
                           "VALOR) VALUES (GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?)"),
            {codigo, data, historico, entrada, saida, valor});
    }

    QList<QVariantMap> fichas() const {
        return linhasSql(bancoPrincipal(),
                         QStringLiteral("SELECT CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, VALOR "
                                        "FROM ESTFIC ORDER BY ID"));
    }

    // A trigger that refuses every change of the product's row, as a database
    // refusal midway would.
    void recusaAlteracaoDoProduto(const QString& codigo) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("CREATE EXCEPTION RECUSA 'alteração recusada'"));
        executaSql(bancoPrincipal(),
                   QStringLiteral("CREATE TRIGGER RECUSA_PRODUTO FOR PRODUTOS BEFORE UPDATE AS "
                                  "BEGIN IF (OLD.CODIGO = '%1') THEN EXCEPTION RECUSA; END")
                       .arg(codigo));
    }
};

// Answers the next message box, which must begin with the text.
void esperaMensagemComecando(const QString& inicio);
