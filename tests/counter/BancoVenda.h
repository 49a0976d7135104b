#pragma once

#include "support/BancoComModulos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// A salon ready to sell, on the databases of BancoComModulos: control number
// 41, cash 7 open since 14/03/26, four payment methods (01 cash, 02 cheque,
// 03 card, 04 the client's account), clients 12 "MARIA DA SILVA" and 20
// "JOANA PRADO", professionals 5 "ANA" and 6 "BIA", products 101 (commission
// 10 %, 50 in stock), 102 (10 in stock) and 103 (3 in stock), and the service
// composition "K1" (commission 40 %) made of two 102 and half a 103.
//
// Reads and writes go through LOGON's main connection, outside any transaction.
class BancoVenda : public BancoComModulos {
protected:
    void SetUp() override;

    // One statement on the main connection; fails the test on error.
    void grava(const QString& sql, const QVariantList& parametros = {});
    // Rows keyed by upper-case column.
    QList<QVariantMap> linhas(const QString& sql, const QVariantList& parametros = {});
    // The first column of the first row.
    QVariant valor(const QString& sql, const QVariantList& parametros = {});
    int conta(const QString& tabela) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }

    struct Item {
        QString codigo;
        QString nome;
        double quant;
        double valor;
        int func;
    };
    // Opens ticket `numero` with its items, as the counter leaves it.
    void abreComanda(int numero, int cliente, int vendedor, const QList<Item>& itens);
    // A product item of 2 x 35,50 by professional 5 and the composition by 6.
    static QList<Item> itensPadrao();

    double estoque(const QString& produto);
    int numerador();

    // Every row of the sale tables, for a test that expects none.
    int linhasDeVenda() {
        return conta(QStringLiteral("RECARQ")) + conta(QStringLiteral("FATURA")) +
               conta(QStringLiteral("SERVICO")) + conta(QStringLiteral("ESTFIC"));
    }
};
