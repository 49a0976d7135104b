// The product and service composition picker.

#include "Busca.h"

#include "core/Globais.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The picker reports its choice through the globals ProdutoEscolhido and CodigoEscolhido. SetUp
// sets both to "antes", so each test can tell whether the dialog wrote them. The fixture seeds
// three products and two compositions.
class LcProdTest : public BancoDeBusca {
protected:
    void SetUp() override {
        BancoDeBusca::SetUp();
        produto(QStringLiteral("7891000100103"), QStringLiteral("SHAMPOO NEUTRO"), 18.5);
        produto(QStringLiteral("200"), QStringLiteral("CONDICIONADOR"), 22);
        produto(QStringLiteral("300"), QStringLiteral("MÁSCARA D'ÁGUA"), 35.9);
        composicao(QStringLiteral("12"), QStringLiteral("ESCOVA E SHAMPOO"), 60);
        composicao(QStringLiteral("15"), QStringLiteral("CORTE"), 45);
        ProdutoEscolhido = QStringLiteral("antes");
        CodigoEscolhido = QStringLiteral("antes");
    }
};

} // namespace

TEST_F(LcProdTest, AbreNosPrimeirosProdutosSemLimparAEscolha) {
    TFormLcPro janela;
    mostra(janela);
    // Merely opening the picker leaves the previous choice in place.
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("antes"));
    EXPECT_EQ(janela.LabelPrimeiros->text(), QStringLiteral("Visualiza os 20 primeiros produtos"));
    // Only three products exist, so the 20-row limit named in the label does not cut the list.
    EXPECT_EQ(janela.Grade->model()->rowCount(), 3);
    EXPECT_EQ(janela.Grade->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("VALOR"));
    ASSERT_TRUE(selecionaLinha(janela.Grade, 0, QStringLiteral("300")));
    EXPECT_EQ(janela.Grade->model()->index(janela.Grade->currentIndex().row(), 2).data().toString(),
              QStringLiteral("35,90"));

    janela.BotaoFechar->click();
    // Closing with the button stores the current row's code in both globals.
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("300"));
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("300"));
}

// Enter in the search goes to the grid; a key typed there stores the pick;
// Enter in the grid closes with it.
TEST_F(LcProdTest, BuscaProdutoPeloNomeEEscolhePeloTeclado) {
    TFormLcPro janela;
    mostra(janela);
    // Unlike the composition picker, this search filters the grid. It also ignores case, so "d'"
    // keeps only "MÁSCARA D'ÁGUA".
    digita(janela.EditBusca, QStringLiteral("d'"));
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), QStringList{QStringLiteral("MÁSCARA D'ÁGUA")});
    janela.EditBusca->setText(QStringLiteral("sham"));
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), QStringList{QStringLiteral("SHAMPOO NEUTRO")});

    pressionaEnter(janela.EditBusca);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela.Grade);
    // A key typed in the grid already stores the current row's code, but the window stays open.
    pressiona(janela.Grade, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("7891000100103"));
    EXPECT_TRUE(janela.isVisible());
    pressionaEnter(janela.Grade);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("7891000100103"));
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("7891000100103"));
}

TEST_F(LcProdTest, ComposicaoVoltaComZeroNaFrente) {
    TFormLcPro janela;
    mostra(janela);
    janela.EditBusca->setText(QStringLiteral("e"));
    janela.OpcaoComposicoes->click();
    EXPECT_EQ(janela.modo(), 1);
    QStringList codigos = colunaDaGrade(janela.Grade, 0);
    // Sorted first, since the test does not depend on the grid's row order.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"12", "15"}));

    ASSERT_TRUE(selecionaLinha(janela.Grade, 0, QStringLiteral("12")));
    EXPECT_EQ(janela.Grade->model()->index(janela.Grade->currentIndex().row(), 2).data().toString(),
              QStringLiteral("60,00"));
    emit janela.Grade->doubleClicked(janela.Grade->currentIndex());
    EXPECT_FALSE(janela.isVisible());
    // For a composition, the code of 12 is stored in ProdutoEscolhido with a leading zero, as
    // "012". CodigoEscolhido keeps the bare "12".
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("012"));
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("12"));
}

TEST_F(LcProdTest, BuscaSemResultadoDevolveVazioOuZero) {
    const struct {
        bool composicoes;
        const char* produto;
    } casos[] = {{false, ""}, {true, "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.composicoes);
        TFormLcPro janela;
        mostra(janela);
        if (c.composicoes)
            janela.OpcaoComposicoes->click();
        digita(janela.EditBusca, QStringLiteral("nada disso"));
        EXPECT_EQ(janela.Grade->model()->rowCount(), 0);
        pressionaEsc(janela.Grade);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(ProdutoEscolhido, QString::fromLatin1(c.produto));
        EXPECT_EQ(CodigoEscolhido, QString());
    }
}

// Without search text, switching to compositions keeps the product list on screen. The leading
// zero still follows the mode, so product 200 comes back as "0200".
TEST_F(LcProdTest, TrocarOCadastroSemTextoNaoMudaALista) {
    TFormLcPro janela;
    mostra(janela);
    janela.OpcaoComposicoes->click();
    EXPECT_EQ(janela.Grade->model()->rowCount(), 3) << "a lista de produtos continua";
    ASSERT_TRUE(selecionaLinha(janela.Grade, 0, QStringLiteral("200")));
    // Rejecting the dialog still stores the current row.
    janela.reject();
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("0200"));
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("200"));
}
