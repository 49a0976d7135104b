#pragma once

#include "support/BancoComModulos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The salon of the staff tests, on the databases of BancoComModulos:
// - the salon SALAO DA ANA in CAMPINAS-SP;
// - professionals 5 ANA (rent 150,00) and 6 BIA (rent 80,00);
// - clients 12 MARIA DA SILVA and 13 JOANA PRADO;
// - products 101 SHAMPOO (cost 5,00) and 102 ESMALTE (cost 2,50).
class BancoFuncionarios : public BancoComModulos {
protected:
    void SetUp() override;

    // One statement on the main database, committed at once; the first value of a select.
    void executa(const QString& sql, const QVariantList& parametros = {});
    QVariant valor(const QString& sql, const QVariantList& parametros = {});

    // A SERVICO row as the closing of a ticket writes it for an item.
    struct Servico {
        int caixa = 7;
        int tipo = 1;
        int funcionario = 5;
        double valor = 0;
        int controle = 0;
        int cliente = 12;
        QString produto{}; // SERVICO.SERVICO
        QString nome{};    // SERVICONOME
        QVariant comissao{};
        QDate data = QDate(2025, 3, 5);
        QString comanda = QStringLiteral("0012");
    };
    // Returns the row's ID.
    qint64 servico(const Servico& s);

    // A VALES row: an advance (debito) or a settlement (credito).
    void vale(int funcionario, const QDate& data, const QString& historico, double debito,
              double credito);
};
