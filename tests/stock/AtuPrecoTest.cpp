// The price update: the new prices by the documented rounding, a group or all,
// and all the products of a run or none.

#include "BancoEstoque.h"

#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "stock/GravaEstoque.h"
#include "stock/UnitAtuPreco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Full texts of the success boxes the tests answer after a sale or a cost update.
const QString kVendasAtualizadas = QStringLiteral("|      Preços de Vendas Atualizados         |");
const QString kCustosAtualizados = QStringLiteral("|      Preços de Custos Atualizados         |");

// Three products: TINTURA in group 1, ESMALTE and LIXA in group 2, with values where 10% lands on
// half a cent.
class AtuPrecoTest : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        gruposCabeloEUnhas();
        // Arguments are code, name, stock, sale value, cost and group, as BancoEstoque::produto
        // takes them.
        produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 0, 19.99, 5, 1);
        produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 0, 10.05, 1.15, 2);
        produto(QStringLiteral("3"), QStringLiteral("LIXA"), 0, 2, 1, 2);
    }

    // Reads the column from the row in the database; an unknown code gives an empty map and so 0.
    double valor(const QString& codigo, const char* coluna = "VALOR") const {
        return produtoNoBanco(codigo).value(QString::fromLatin1(coluna)).toDouble();
    }

    // Selecting all first makes the typed text replace the field's current value, such as the
    // initial "0".
    void digitaPercentual(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        digita(campo, texto);
        pressionaEnter(campo);
    }
};

} // namespace

TEST(NovoPreco, ArredondamentoDaVendaEDoCusto) {
    const struct {
        PrecoAtualizado qual;
        double atual;
        double percentual;
        double novo;
    } casos[] = {
        {PrecoAtualizado::Venda, 19.99, 10, 21.99}, // 21,989
        {PrecoAtualizado::Custo, 5, 10, 5.5},
        {PrecoAtualizado::Venda, 10.05, 10, 11.06}, // 11,055
        {PrecoAtualizado::Custo, 1.15, 10, 1.27},   // 1,265
        {PrecoAtualizado::Venda, 100, -10, 90},
        // The sale value goes to the cent before the multiplication, the cost not.
        {PrecoAtualizado::Venda, 1.004999, 100, 2},
        {PrecoAtualizado::Custo, 1.004999, 100, 2.01},
        {PrecoAtualizado::Venda, 1000000000, 0, 1000000000},
    };
    for (const auto& c : casos) {
        const std::optional<double> novo = novoPreco(c.qual, c.atual, c.percentual);
        ASSERT_TRUE(novo) << c.atual;
        EXPECT_DOUBLE_EQ(*novo, c.novo) << c.atual << " " << c.percentual;
    }
    EXPECT_FALSE(novoPreco(PrecoAtualizado::Venda, 999999999.99, 10));
    // A product that overflows gives no value instead of infinity.
    EXPECT_FALSE(novoPreco(PrecoAtualizado::Custo, 1e300, 1e300));
}

TEST_F(AtuPrecoTest, VendaECustoDeTodosPorTeclado) {
    TFormAtuPreco janela;
    mostra(janela);
    // Three entries, the third being group 2, so index 2 picks UNHAS.
    EXPECT_EQ(janela.ComboGrupo->count(), 3);
    EXPECT_EQ(janela.ComboGrupo->itemText(2), QStringLiteral("0002 - UNHAS"));
    EXPECT_EQ(janela.EditVenda->text(), QStringLiteral("0"));

    digitaPercentual(janela.EditVenda, QStringLiteral("10"));
    // Enter in the percent field moves focus to the confirm button; the answer to the modal box is
    // queued before Enter on that button.
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirmaVenda);
    esperaMensagem(kVendasAtualizadas);
    pressionaEnter(janela.BotaoConfirmaVenda);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 21.99);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("2")), 11.06);
    // A sale update leaves the cost as it was.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1"), "CUSTO"), 5);

    digitaPercentual(janela.EditCusto, QStringLiteral("10"));
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirmaCusto);
    esperaMensagem(kCustosAtualizados);
    pressionaEnter(janela.BotaoConfirmaCusto);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1"), "CUSTO"), 5.5);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("2"), "CUSTO"), 1.27);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 21.99);

    // A percent that is no number does nothing, without a word.
    digitaPercentual(janela.EditVenda, QStringLiteral("dez"));
    // "dez" is no number: no price changes and no box appears.
    pressionaEnter(janela.BotaoConfirmaVenda);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 21.99);
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(AtuPrecoTest, SoOGrupoEscolhido) {
    TFormAtuPreco janela;
    mostra(janela);
    // Only group 2 (ESMALTE and LIXA) is updated; TINTURA in group 1 keeps 19.99.
    janela.ComboGrupo->setCurrentIndex(2);
    janela.EditVenda->setText(QStringLiteral("-10"));
    esperaMensagem(kVendasAtualizadas);
    janela.BotaoConfirmaVendaClick();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 19.99);
    // 10.05 × 0.90 = 9.045, rounded to 9.05.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("2")), 9.05); // 9,045
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("3")), 1.8);
}

TEST_F(AtuPrecoTest, RecusaNoMeioNaoMudaNenhumPreco) {
    // The trigger raises an exception on any update of product 2.
    recusaAlteracaoDoProduto(QStringLiteral("2"));
    TFormAtuPreco janela;
    mostra(janela);
    janela.EditVenda->setText(QStringLiteral("10"));
    esperaMensagemComecando(QStringLiteral("Os preços de venda não foram atualizados: "));
    janela.BotaoConfirmaVendaClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    // Products 1 and 3 keep their prices too: one refused row leaves the whole run unchanged.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 19.99);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("3")), 2);
}

TEST_F(AtuPrecoTest, ValorQuePassariaDoLimiteFicaEENomeado) {
    // One cent below the limit, so +10% passes it and this product keeps its value.
    produto(QStringLiteral("4"), QStringLiteral("SECADOR"), 0, 999999999.99, 1, 1);
    TFormAtuPreco janela;
    mostra(janela);
    janela.EditVenda->setText(QStringLiteral("10"));
    esperaMensagem(kVendasAtualizadas);
    // The second box names each product that kept its value, one "code - name" per line, after the
    // success box.
    esperaMensagem(QStringLiteral("Estes produtos mantiveram o valor anterior: o novo valor "
                                  "passaria de 1.000.000.000,00.\n4 - SECADOR"));
    janela.BotaoConfirmaVendaClick();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("4")), 999999999.99);
    // The other products of the run are still updated.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("1")), 21.99);
}
