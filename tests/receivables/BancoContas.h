#pragma once

#include "support/BancoComModulos.h"
#include "support/RespondeSupervisor.h"

#include <QDate>
#include <QVariantMap>

// The data folder of BancoComModulos with the receivables of a small salon:
// - clients 12 MARIA DA SILVA (phone 3232-1212) and 13 ANA SOUZA;
// - cash 7 open (the control row reads CAIXA 7, NUMEDADOR 7);
// - supervisors MESTRE (type "S", password 1), CAIXA (type "C", 2) and
//   VENDAS (type "N", 3).
// Each test adds the receivable rows and sale rows it needs.
class BancoContas : public BancoComModulos {
protected:
    void SetUp() override;

    void defineCaixa(int caixa, int numerador);
    void cliente(qint64 codigo, const QString& nome, const QString& fax = {},
                 const QVariant& limite = {});
    // A sale title as the closing writes it: "cc-nnnnnn", the client's name at
    // the sale, issued and due on the sale date, settled that day or left open.
    qint64 titulo(qint64 cliente, const QString& nome, int forma, int controle, const QDate& data,
                  double valor, bool pago);
    // A current-account entry as the current-account window writes it.
    qint64 lancamento(qint64 cliente, const QString& historico, const QDate& data, double valor,
                      bool credito, int caixa = 7);
    // A SERVICO row of a sale.
    void servico(int controle, int tipo, int caixa, qint64 cliente, double valor);

    QList<QVariantMap> recarq(const QString& onde = QStringLiteral("1 = 1"),
                              const QVariantList& parametros = {}) const;
    int conta(const QString& sql, const QVariantList& parametros = {}) const;

private:
    // The next RECARQ ID, from its generator.
    qint64 novoIdRecarq() const;
};
