/*
 * Checks planejaVenda, which turns an EntradaVenda into a PlanoVenda. The input holds payment
 * methods, ticket items, discount, fee and typed payments. The plan holds the amount due, a
 * refusal with its field and message, the change, one title per payment method and a service kind
 * per item. A parameterised suite runs one fixed 100,00 ticket against many payment mixes. The
 * plain tests cover the discount, the fee, the limits of the money columns, empty and refund
 * tickets, compositions and the duplicate number. Titles are compared to the cent, so amounts
 * built from sums of doubles still match their literals.
 */
#include "counter/PlanoVenda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Titles compare to the cent (found by the lookup of QList's == and gtest's printer).
static bool operator==(const TituloVenda& a, const TituloVenda& b) {
    // Both amounts are scaled to cents and rounded before comparing, so 33.33 + 33.34 summed in
    // doubles equals a literal 66.67; the method code and the settled flag must match exactly.
    return a.cd == b.cd && std::llround(a.valor * 100) == std::llround(b.valor * 100) &&
           a.baixado == b.baixado;
}

// Without this printer gtest would show a failing title as raw bytes; this prints the code, the
// amount and whether the title is settled or open.
static void PrintTo(const TituloVenda& t, std::ostream* os) {
    *os << "{" << t.cd << ", " << t.valor << ", " << (t.baixado ? "baixado" : "aberto") << "}";
}

namespace {

// The methods of a salon: cash, cheque (settled at once), card and the
// client's current account.
const QList<FormaPagamento> kFormas{
    {1, QStringLiteral("DINHEIRO"), QStringLiteral("S")},
    {2, QStringLiteral("CHEQUE"), QStringLiteral("S")},
    {3, QStringLiteral("CARTAO"), QStringLiteral("C")},
    {4, QStringLiteral("CONTA CLIENTE"), QStringLiteral("N")},
};

// Builds a ticket line from code, quantity and unit price; every other ItemVenda field keeps its
// default.
ItemVenda produto(const char* codigo, double quant, double valor) {
    ItemVenda item;
    item.codigo = QString::fromLatin1(codigo);
    item.quant = quant;
    item.valor = valor;
    return item;
}

// A 70,00 product and a 30,00 composition: 100,00.
const QList<ItemVenda> kComanda{produto("12", 2, 35), produto("*KIT1", 1, 30)};

// One row of the payment suite: the payments typed, the refusal expected, and, when accepted, the
// change, the titles ordered by method code and the kind the product line must get.
struct CasoPagamento {
    const char* nome;
    QList<Pagamento> pagamentos;
    RecusaVenda recusa;
    double troco;
    QList<TituloVenda> titulos;
    int tipoProduto; // the SERVICO kind of the product; the composition is always 1
};

// Gives gtest the case name to print, instead of the bytes of the struct.
void PrintTo(const CasoPagamento& c, std::ostream* os) {
    *os << c.nome;
}

class PagamentosTest : public ::testing::TestWithParam<CasoPagamento> {};

// Every case pays for the same ticket (2 × 35 + 30 = 100), so the amount due is 100 whatever is
// typed.
TEST_P(PagamentosTest, DivideConfereEDaOTroco) {
    const CasoPagamento& caso = GetParam();
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.itens = kComanda;
    entrada.pagamentos = caso.pagamentos;
    const PlanoVenda plano = planejaVenda(entrada);

    EXPECT_DOUBLE_EQ(plano.devido, 100);
    EXPECT_EQ(plano.recusa, caso.recusa);
    // A refused plan must produce no title; its change and item kinds are not checked.
    if (!plano.aceito()) {
        EXPECT_TRUE(plano.titulos.isEmpty());
        return;
    }
    EXPECT_DOUBLE_EQ(plano.troco, caso.troco);
    EXPECT_EQ(plano.titulos, caso.titulos);
    // The titles must add up to the amount due because change is taken off a title rather than
    // added. For example, 50 in cash and 70 in cheque give titles of 30 and 70, which sum to 100.
    double soma = 0;
    for (const TituloVenda& t : plano.titulos)
        soma += t.valor;
    EXPECT_NEAR(soma, plano.devido, 0.001) << "os títulos somam o valor devido";
    // Item 0 is the product, whose kind follows the payment methods; item 1 is the composition,
    // expected as ItemLiberado in every case.
    ASSERT_EQ(plano.itens.size(), 2);
    EXPECT_EQ(plano.itens[0].tipo, caso.tipoProduto);
    EXPECT_EQ(plano.itens[1].tipo, TipoServico::ItemLiberado);
}

// Each case name becomes the parameter suffix through the lambda at the end, so names must be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fechamento, PagamentosTest,
    ::testing::Values(
        CasoPagamento{"UmCentavoAMenos", {{1, 99.99}}, RecusaVenda::PagamentoInferior, 0, {}, 0},
        CasoPagamento{"NadaPago", {}, RecusaVenda::PagamentoInferior, 0, {}, 0},
        // An amount is never dropped: a row whose box names no method, or a
        // method the table lacks, and a negative amount are refused.
        CasoPagamento{"SemFormaRecusado",
                      {{1, 60}, {std::nullopt, 40}},
                      RecusaVenda::ValorRecusado,
                      0,
                      {},
                      0},
        CasoPagamento{
            "FormaInexistenteRecusada", {{1, 60}, {9, 40}}, RecusaVenda::ValorRecusado, 0, {}, 0},
        CasoPagamento{
            "ValorNegativoRecusado", {{1, 130}, {2, -30}}, RecusaVenda::ValorRecusado, 0, {}, 0},
        CasoPagamento{"ZeroSemFormaNaoConta",
                      {{1, 100}, {std::nullopt, 0}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{1, 100, true}},
                      TipoServico::ItemLiberado},
        CasoPagamento{"ExatoEmDinheiro",
                      {{1, 100}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{1, 100, true}},
                      TipoServico::ItemLiberado},
        CasoPagamento{"ExatoDinheiroECheque",
                      {{2, 40}, {1, 60}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{1, 60, true}, {2, 40, true}},
                      TipoServico::ItemLiberado},
        CasoPagamento{"TrocoSaiDoDinheiro",
                      {{1, 50}, {2, 70}},
                      RecusaVenda::Nenhuma,
                      20,
                      {{1, 30, true}, {2, 70, true}},
                      TipoServico::ItemLiberado},
        // Nothing paid in cash: the cash title goes negative.
        CasoPagamento{"TrocoDeCartaoSemDinheiro",
                      {{3, 110}},
                      RecusaVenda::Nenhuma,
                      10,
                      {{1, -10, true}, {3, 110, true}},
                      TipoServico::ItemCartao},
        CasoPagamento{"DuasLinhasNaMesmaForma",
                      {{3, 30}, {3, 70}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{3, 100, true}},
                      TipoServico::ItemCartao},
        CasoPagamento{"ContaComDinheiroSeguraAComissao",
                      {{1, 50}, {4, 50}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{1, 50, true}, {4, 50, false}},
                      TipoServico::ItemConta},
        CasoPagamento{"CartaoVenceConta",
                      {{4, 50}, {3, 50}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{3, 50, true}, {4, 50, false}},
                      TipoServico::ItemCartao},
        // Cents add up exactly: no change, no title of a fraction of a cent.
        CasoPagamento{"CentavosSemResto",
                      {{1, 33.33}, {2, 33.33}, {2, 33.34}},
                      RecusaVenda::Nenhuma,
                      0,
                      {{1, 33.33, true}, {2, 66.67, true}},
                      TipoServico::ItemLiberado}),
    [](const ::testing::TestParamInfo<CasoPagamento>& info) {
        // Produces names such as Fechamento/PagamentosTest.DivideConfereEDaOTroco/ExatoEmDinheiro
        // in the test output.
        return std::string(info.param.nome);
    });

// A discount of 10 makes 90 due, paid by card. The fee scales only the sale value and the item
// lines, which keep their undiscounted 70 and 30. A fee of 10 gives 90 × 0.9 = 81, 70 × 0.9 = 63
// and 30 × 0.9 = 27; a fee of 3.5 gives 86.85, 67.55 and 28.95. A fee of zero or below leaves them
// unchanged.
TEST(PlanoVendaTest, TaxaDescontadaDasLinhasDeServicoSoQuandoPositiva) {
    struct Caso {
        double taxa;
        double venda, produto, composicao;
    };
    for (const Caso& caso : {Caso{0, 90, 70, 30}, Caso{-5, 90, 70, 30}, Caso{10, 81, 63, 27},
                             Caso{3.5, 86.85, 67.55, 28.95}}) {
        SCOPED_TRACE(caso.taxa);
        EntradaVenda entrada;
        entrada.formas = kFormas;
        entrada.itens = kComanda;
        entrada.desconto = 10;
        entrada.taxa = caso.taxa;
        entrada.pagamentos = {{3, 90}};
        const PlanoVenda plano = planejaVenda(entrada);
        ASSERT_TRUE(plano.aceito());
        // The fee never touches the amount due, the titles or the discount.
        EXPECT_DOUBLE_EQ(plano.devido, 90);
        EXPECT_DOUBLE_EQ(plano.desconto, 10);
        EXPECT_EQ(plano.titulos, (QList<TituloVenda>{{3, 90, true}}));
        EXPECT_DOUBLE_EQ(plano.valorVenda, caso.venda);
        ASSERT_EQ(plano.itens.size(), 2);
        EXPECT_DOUBLE_EQ(plano.itens[0].valor, caso.produto);
        EXPECT_DOUBLE_EQ(plano.itens[1].valor, caso.composicao);
    }
}

// A discount of 15,50 lowers 100 to 84,50 due. A payment one cent short (84,49) is refused as
// PagamentoInferior, while the exact amount is accepted and gives a single settled cash title.
TEST(PlanoVendaTest, DescontoBaixaOValorDevido) {
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.itens = kComanda;
    entrada.desconto = 15.5;
    entrada.pagamentos = {{1, 84.49}};
    PlanoVenda plano = planejaVenda(entrada);
    EXPECT_DOUBLE_EQ(plano.totalConta, 100);
    EXPECT_DOUBLE_EQ(plano.devido, 84.5);
    EXPECT_EQ(plano.recusa, RecusaVenda::PagamentoInferior);

    entrada.pagamentos = {{1, 84.5}};
    plano = planejaVenda(entrada);
    ASSERT_TRUE(plano.aceito());
    EXPECT_DOUBLE_EQ(plano.desconto, 15.5);
    EXPECT_EQ(plano.titulos, (QList<TituloVenda>{{1, 84.5, true}}));
}

// Amounts the sale cannot take are refused by the plan itself, naming the
// field, before any arithmetic: a discount above the total or below zero, a
// negative payment, amounts beyond the money columns (the largest value they
// hold is 9.999.999.999.999,99), and titles that would sum beyond them.
TEST(PlanoVendaTest, ValoresQueAVendaNaoComportaRecusados) {
    // Each case names the field to be refused and, for payments, the zero-based row index, or -1
    // otherwise; the message labels payment rows counting from 1, so row 1 reads "Pagamento 2".
    struct Caso {
        const char* nome;
        QList<ItemVenda> itens;
        double desconto;
        QList<Pagamento> pagamentos;
        CampoVenda campo;
        int linha;
        const char* motivo;
    };
    const QList<ItemVenda> cinquenta{produto("12", 1, 50)};
    // With a total of 151, the huge discounts are expected to report their size rather than a
    // comparison with the total.
    const QList<ItemVenda> cento51{produto("12", 1, 151)};
    const Caso casos[] = {
        {"desconto acima do total",
         cinquenta,
         60,
         {{1, 0}},
         CampoVenda::Desconto,
         -1,
         "O valor de \"Descontos\" (60,00) é maior que o total da conta (50,00)."},
        {"desconto negativo",
         cinquenta,
         -5,
         {{1, 55}},
         CampoVenda::Desconto,
         -1,
         "O valor de \"Descontos\" não pode ser negativo."},
        {"desconto de 17 dígitos",
         cento51,
         99999999999999999.0,
         {{1, 0}},
         CampoVenda::Desconto,
         -1,
         "O valor de \"Descontos\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"desconto de 50 dígitos",
         cento51,
         1e50,
         {{1, 0}},
         CampoVenda::Desconto,
         -1,
         "O valor de \"Descontos\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"pagamento negativo",
         cinquenta,
         0,
         {{1, 55}, {2, -5}},
         CampoVenda::Pagamento,
         1,
         "O valor de \"Pagamento 2\" não pode ser negativo."},
        {"segundo pagamento de 17 dígitos",
         cento51,
         0,
         {{1, 151}, {2, 99999999999999999.0}},
         CampoVenda::Pagamento,
         1,
         "O valor de \"Pagamento 2\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"pagamento infinito",
         cinquenta,
         0,
         {{1, HUGE_VAL}},
         CampoVenda::Pagamento,
         0,
         "O valor de \"Pagamento 1\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"dois pagamentos que somam além da coluna",
         cinquenta,
         0,
         {{2, 9999999999999.99}, {2, 9999999999999.99}},
         CampoVenda::Pagamento,
         1,
         "O valor de \"Pagamento 2\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"total além da coluna",
         {produto("12", 999999999999.0, 9999999999999.0)},
         0,
         {{1, 1}},
         CampoVenda::Total,
         -1,
         "O valor de \"Total da conta\" é grande demais: o campo aceita até "
         "9.999.999.999.999,99."},
    };
    // Every refusal must also leave the titles empty, so no partial plan can be saved.
    for (const Caso& caso : casos) {
        EntradaVenda entrada;
        entrada.formas = kFormas;
        entrada.itens = caso.itens;
        entrada.desconto = caso.desconto;
        entrada.pagamentos = caso.pagamentos;
        const PlanoVenda plano = planejaVenda(entrada);
        EXPECT_EQ(plano.recusa, RecusaVenda::ValorRecusado) << caso.nome;
        EXPECT_EQ(plano.campoRecusado, caso.campo) << caso.nome;
        EXPECT_EQ(plano.pagamentoRecusado, caso.linha) << caso.nome;
        EXPECT_EQ(plano.motivo, QString::fromUtf8(caso.motivo)) << caso.nome;
        EXPECT_TRUE(plano.titulos.isEmpty()) << caso.nome;
    }
}

// At the edges the plan still works to the cent: the whole total as discount,
// and the largest amount the columns hold.
TEST(PlanoVendaTest, ValoresNoLimiteAceitos) {
    // A discount of the whole 50,00 leaves nothing due, and a single payment of 0 is enough to
    // close.
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.itens = {produto("12", 1, 50)};
    entrada.desconto = 50;
    entrada.pagamentos = {{1, 0}};
    PlanoVenda plano = planejaVenda(entrada);
    ASSERT_TRUE(plano.aceito()) << plano.motivo.toStdString();
    EXPECT_DOUBLE_EQ(plano.devido, 0);

    // The largest value a column holds, in cash, plus 25 in cheque is accepted. The change,
    // 9999999999999.99 + 25 − 50, comes entirely from cash, leaving cash and cheque titles of 25
    // each.
    entrada.desconto = 0;
    entrada.pagamentos = {{1, 9999999999999.99}, {2, 25}};
    plano = planejaVenda(entrada);
    ASSERT_TRUE(plano.aceito()) << plano.motivo.toStdString();
    EXPECT_DOUBLE_EQ(plano.pago, 9999999999999.99 + 25) << "every amount typed is taken";
    EXPECT_DOUBLE_EQ(plano.troco, 9999999999999.99 - 25);
    EXPECT_EQ(plano.titulos, (QList<TituloVenda>{{1, 25, true}, {2, 25, true}}));
}

// A ticket with no items and only zero payments closes with nothing due, no item kinds and a zero
// sale value; zero payments create no titles.
TEST(PlanoVendaTest, ComandaSemItensFechaComZero) {
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.pagamentos = {{1, 0}, {2, 0}, {3, 0}};
    const PlanoVenda plano = planejaVenda(entrada);
    ASSERT_TRUE(plano.aceito());
    EXPECT_DOUBLE_EQ(plano.devido, 0);
    EXPECT_TRUE(plano.titulos.isEmpty());
    EXPECT_TRUE(plano.itens.isEmpty());
    EXPECT_DOUBLE_EQ(plano.valorVenda, 0);
}

// The '*' items, like *KIT1 in kComanda, are compositions and stay ItemLiberado whether payment is
// in cash (1), by card (3) or on account (4); the middle product line is not checked here.
TEST(PlanoVendaTest, ComposicoesSempreLiberadas) {
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.itens = {produto("*A", 1, 10), produto("7", 1, 10), produto("*B", 2, 5)};
    for (int cd : {1, 3, 4}) {
        entrada.pagamentos = {{cd, 30}};
        const PlanoVenda plano = planejaVenda(entrada);
        ASSERT_TRUE(plano.aceito());
        ASSERT_EQ(plano.itens.size(), 3);
        EXPECT_EQ(plano.itens[0].tipo, TipoServico::ItemLiberado) << cd;
        EXPECT_EQ(plano.itens[2].tipo, TipoServico::ItemLiberado) << cd;
    }
}

// Only the card and account methods are offered, so there is no cash method to take change from.
// An exact 100 by card is accepted, while 120 is refused with TrocoSemDinheiro.
TEST(PlanoVendaTest, TrocoSemFormaDinheiroRecusa) {
    EntradaVenda entrada;
    entrada.formas = {kFormas[2], kFormas[3]};
    entrada.itens = kComanda;
    entrada.pagamentos = {{3, 100}};
    EXPECT_TRUE(planejaVenda(entrada).aceito()) << "sem troco não precisa do dinheiro";
    entrada.pagamentos = {{3, 120}};
    EXPECT_EQ(planejaVenda(entrada).recusa, RecusaVenda::TrocoSemDinheiro);
}

// The duplicate number is the method code padded to two digits, a hyphen, and the control number
// padded to six digits.
TEST(PlanoVendaTest, DuplicataComFormaEControle) {
    EXPECT_EQ(duplicataDoTitulo(3, 124), QStringLiteral("03-000124"));
    EXPECT_EQ(duplicataDoTitulo(12, 1), QStringLiteral("12-000001"));
}

} // namespace

// A ticket that only takes something back (a quantity below zero) has a
// total below zero: without a discount it is no discount above the total, and
// the refund comes out of the cash method as change. Any discount on it is.
TEST(PlanoVendaTest, ComandaDeDevolucaoFechaSemDesconto) {
    EntradaVenda entrada;
    entrada.formas = kFormas;
    entrada.itens = {produto("12", -1, 10)};
    entrada.pagamentos = {{1, 0}};
    PlanoVenda plano = planejaVenda(entrada);
    ASSERT_TRUE(plano.aceito()) << plano.motivo.toStdString();
    EXPECT_DOUBLE_EQ(plano.totalConta, -10);
    EXPECT_DOUBLE_EQ(plano.devido, -10);
    EXPECT_DOUBLE_EQ(plano.troco, 10);
    // The cash title of -10 keeps the titles summing to the amount due of -10.
    EXPECT_EQ(plano.titulos, (QList<TituloVenda>{{1, -10, true}}));

    entrada.desconto = 1;
    plano = planejaVenda(entrada);
    EXPECT_EQ(plano.recusa, RecusaVenda::ValorRecusado);
    EXPECT_EQ(plano.campoRecusado, CampoVenda::Desconto);
}
