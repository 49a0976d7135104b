// The figures of one line of the commission report, each computed from the
// one printed before it.

#include "staff/LinhaComissao.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the first four values go to calculaLinhaComissao as the sale line, the
// next three as the options, and the last six are the strings expected back.
struct Caso {
    const char* nome;
    int tipo;
    QVariant valor;
    double custo;
    QVariant comissao; // the product's percent
    // When true, the percent comes from comissao instead of the typed one. The case with 12,5 and
    // cost 20 expects 80,00 less 20,00, giving 60,00, and 12,5% of that is 7,50. With comissao
    // empty, the percent prints blank and the commission is 0,00.
    bool doProduto;
    const char* percentual; // typed
    const char* desconto;   // card discount as typed
    // expected
    const char* v;
    const char* k;
    const char* pagamento;
    const char* l;
    const char* p;
    const char* c;
};

// Type 9 prints as card and loses the discount: 80,00 less 3,5% is 77,20, and 10% of it is 7,72.
// Type 7 loses the discount too but pays no commission. With cost, 10,01 less 3,5% is 9,66, less
// 1,00 gives 8,66, and 33,3% of that is 2,88. A discount that is not a number counts as none. A
// percent that is not a number still prints as typed but gives no commission.
TEST(LinhaComissaoTest, CadaNumeroVemDoAnteriorImpresso) {
    const Caso casos[] = {
        {"pago em dinheiro",
         1,
         80.0,
         0,
         {},
         false,
         "10",
         "3,5",
         "80,00",
         "0,00",
         "Din/Ch/Out",
         "80,00",
         "10",
         "8,00"},
        {"no cartao perde o desconto",
         9,
         80.0,
         0,
         {},
         false,
         "10",
         "3,5",
         "80,00",
         "0,00",
         "Cart Deb/Cre",
         "77,20",
         "10",
         "7,72"},
        {"retido na conta nao paga comissao",
         7,
         80.0,
         0,
         {},
         false,
         "10",
         "3,5",
         "80,00",
         "0,00",
         "Pend C/C",
         "77,20",
         "10",
         "0,00"},
        {"valor de tres casas",
         1,
         33.333,
         0,
         {},
         false,
         "10",
         "3,5",
         "33,33",
         "0,00",
         "Din/Ch/Out",
         "33,33",
         "10",
         "3,33"},
        {"percentual do produto vazio",
         1,
         80.0,
         0,
         {},
         true,
         "10",
         "3,5",
         "80,00",
         "0,00",
         "Din/Ch/Out",
         "80,00",
         "",
         "0,00"},
        {"percentual do produto e custo", 1, 80.0, 20, 12.5, true, "10", "3,5", "80,00", "20,00",
         "Din/Ch/Out", "60,00", "12,5", "7,50"},
        {"desconto que nao e numero",
         9,
         80.0,
         5,
         {},
         false,
         "10",
         "x",
         "80,00",
         "5,00",
         "Cart Deb/Cre",
         "75,00",
         "10",
         "7,50"},
        {"percentual que nao e numero",
         1,
         80.0,
         0,
         {},
         false,
         "abc",
         "3,5",
         "80,00",
         "0,00",
         "Din/Ch/Out",
         "80,00",
         "abc",
         "0,00"},
        {"cartao com custo, liquido arredondado",
         9,
         10.01,
         1.0,
         {},
         false,
         "33,3",
         "3,5",
         "10,01",
         "1,00",
         "Cart Deb/Cre",
         "8,66",
         "33,3",
         "2,88"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const LinhaComissao linha =
            calculaLinhaComissao({caso.tipo, caso.valor, caso.custo, caso.comissao},
                                 {caso.doProduto, QString::fromLatin1(caso.percentual),
                                  QString::fromLatin1(caso.desconto)});
        // Value, net and commission are padded to their column width, so only their trimmed text
        // is compared.
        EXPECT_EQ(linha.valor.trimmed(), QString::fromLatin1(caso.v));
        EXPECT_EQ(linha.custo, QString::fromLatin1(caso.k));
        EXPECT_EQ(linha.tipoPagamento, QString::fromLatin1(caso.pagamento));
        EXPECT_EQ(linha.liquido.trimmed(), QString::fromLatin1(caso.l));
        EXPECT_EQ(linha.percentual, QString::fromLatin1(caso.p));
        EXPECT_EQ(linha.comissao.trimmed(), QString::fromLatin1(caso.c));
        // The totals add what was printed.
        EXPECT_EQ(linha.comissaoImpressa, linha.comissao.trimmed().replace(u',', u'.').toDouble());
    }
}

// The padded widths are ten characters for value and commission and twelve for the net.
TEST(LinhaComissaoTest, LarguraDasColunas) {
    const LinhaComissao linha = calculaLinhaComissao({1, 80.0, 0, {}}, {false, "10", "3,5"});
    EXPECT_EQ(linha.valor, QStringLiteral("     80,00"));
    EXPECT_EQ(linha.liquido, QStringLiteral("       80,00"));
    EXPECT_EQ(linha.comissao, QStringLiteral("      8,00"));
}

} // namespace
