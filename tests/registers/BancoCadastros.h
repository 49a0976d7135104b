#pragma once

// What the register tests share: rows of the registers, the keys an operator
// presses and the windows that answer them.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class BancoCadastros : public BancoComModulos {
protected:
    // Every register starts empty, the payment methods without the cash method
    // a fresh installation brings.
    void SetUp() override {
        BancoComModulos::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM FORMAPAGA"));
    }

    // A row with its code and name, as another workstation would have written it.
    void insere(const QString& tabela, const QString& colunaCodigo, int codigo,
                const QString& nome) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO %1 (ID, %2, NOME) VALUES (GEN_ID(%1, 1), ?, ?)")
                       .arg(tabela, colunaCodigo),
                   {codigo, nome});
    }

    // The codes the table holds, in order.
    QList<int> codigos(const QString& tabela, const QString& colunaCodigo) const {
        QList<int> lista;
        for (const QVariantMap& linha : linhasSql(
                 bancoPrincipal(),
                 QStringLiteral("SELECT %2 AS C FROM %1 ORDER BY %2").arg(tabela, colunaCodigo)))
            lista << linha.value(QStringLiteral("C")).toInt();
        return lista;
    }

    // The row of a code; empty when there is none.
    QVariantMap linha(const QString& tabela, const QString& colunaCodigo, int codigo) const {
        const auto linhas = linhasSql(
            bancoPrincipal(),
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabela, colunaCodigo), {codigo});
        return linhas.isEmpty() ? QVariantMap() : linhas.constFirst();
    }
};
