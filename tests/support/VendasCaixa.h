#pragma once

#include "support/BancoComModulos.h"

#include <QDate>
#include <QList>
#include <QString>

// Sales written into the database row by row, as the closing of a ticket
// writes them: one RECARQ title per payment method used, the FATURA row, the
// SERVICO sale row and discount row, and per item its stock exits in ESTFIC,
// the decrement of the stock on hand and its SERVICO item row.

struct ComponenteFixture {
    QString produto;
    double quant = 0; // per unit of the composition
};

struct ItemFixture {
    QString codigo; // a product code, or "*" and a composition code
    QString nome;   // NOMEP, as the receipt printed it
    double quant = 0;
    double valor = 0;
    int func = 0; // the item's professional
    QList<ComponenteFixture> componentes;
};

struct TituloFixture {
    int cd = 0;
    double valor = 0;
    bool baixado = true;
};

struct VendaFixture {
    int controle = 0;
    int caixa = 0;
    QDate data;
    int comanda = 0;
    int cliente = 0;
    QString nomeCliente;
    int vendedor = 0;
    QList<ItemFixture> itens;
    double desconto = 0;
    QList<TituloFixture> titulos;
    int tipoProduto = 1; // SERVICO.TIPO of the product items: 9 card, 7 account, 1 other

    double total() const;
    double devido() const { return total() - desconto; }
};

// The salon of the cash report tests:
// - payment methods 01 DINHEIRO, 02 CHEQUE, 03 CARTAO, 04 C/CORRENTE;
// - products 000001 SHAMPOO NEUTRO (25,00), 000002 ESMALTE VERMELHO (7,50) and
//   000003 ALGODAO, with their first stock booked as ledger entries; the
//   composition 01 ESCOVA PROGRESSIVA uses two ALGODAO;
// - clients 12 MARIA DA SILVA and 13 ANA SOUZA;
// - cash 7 opened on 05/03/24 with 100,00: sales 124 (two products and the
//   composition, a discount of 7,50, paid 50,00 in cash and 40,00 by card),
//   125 (on current account) and 126 (card 30,00 for 25,00: the change of 5,00
//   comes off the cash); expenses of 30,00 and 12,50; a current-account
//   payment of 15,00 and an older title of 20,00 + 2,00 interest settled in it;
// - cash 8, with no opening row: sale 130 on 06/03/24.
class CaixaComVendas : public BancoComModulos {
protected:
    void SetUp() override;

    // One statement on the main connection, committed at once.
    void executa(const QString& sql, const QVariantList& parametros = {});
    void gravaVenda(const VendaFixture& venda);
    static VendaFixture venda124();
    static VendaFixture venda125();
    static VendaFixture venda126();
    static VendaFixture venda130();

    double estoque(const QString& produto) const;
    // What the ledger says the product has: entries less exits.
    double estoqueDoRazao(const QString& produto) const;
    int conta(const QString& sql, const QVariantList& parametros = {}) const;
};
