#pragma once

#include "support/BancoComModulos.h"
#include "support/Teclado.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QWidget;

// A fresh data folder as the counter finds it in the program: LOGON connected
// to the five databases, the main database brought up to date, the shared
// tables, an operator logged in and cash 7 open since 14/03/26.
class BancoBalcao : public BancoComModulos {
protected:
    void SetUp() override;

    void cliente(int codigo, const QString& nome, const QString& notas = {});
    void vendedor(int codigo, const QString& nome);
    void produto(const QString& codigo, const QString& nome, double valor);
    void composicao(const QString& codigo, const QString& nome, double valor);
    // A ticket header; STATUS stays empty unless given.
    void comanda(int mesa, int cliente, int vendedor, const QVariant& status = {});
    void item(int mesa, const QString& codigo, const QString& nome, double quant, double valor,
              int func);
    // A SERVICO row as the closing writes them: date, cash, professional's code.
    void servico(int cliente, const QDate& data, int caixa, int codigo);
    // CONTCAIXA.CAIXA := 0.
    void fechaCaixa();

    QList<QVariantMap> linhas(const QString& sql, const QVariantList& parametros = {}) const {
        return linhasSql(bancoPrincipal(), sql, parametros);
    }
    int conta(const QString& tabela) const;
};

// The answers to the pickers: the row with this code is the one chosen.
void escolheCliente(int codigo);
void escolheAtendente(int codigo);
void escolheProduto(const QString& codigo);
void escolheComposicao(const QString& codigo);
