// The pickers whose choice is the current row of a shared table: service
// compositions and the plain list of professionals.

#include "Busca.h"

#include "data/UnitTabela.h"
#include "dialogs/UnitLcKit.h"
#include "dialogs/UnitVerVend.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The picker leaves its choice as the current row of the shared TabKitMaster. The fixture
// therefore opens that table before each test and closes it afterwards, so no position carries
// over between tests.
class LcKitTest : public BancoDeBusca {
protected:
    void SetUp() override {
        BancoDeBusca::SetUp();
        composicao(QStringLiteral("1"), QStringLiteral("CORTE"), 45);
        composicao(QStringLiteral("2"), QStringLiteral("ESCOVA"), 30);
        composicao(QStringLiteral("3"), QStringLiteral("ESCOVA D'ÁGUA"), 50);
        composicao(QStringLiteral("4"), QStringLiteral("MANICURE"), 25);
        Tabela->TabKitMaster.open(); // as the counter has it
    }
    void TearDown() override {
        Tabela->TabKitMaster.close();
        // TFormVerVend opens TabVendedor itself, so it is closed here too.
        Tabela->TabVendedor.close();
        BancoDeBusca::TearDown();
    }
    // The composition picked is whatever row TabKitMaster is on. The dialog returns nothing else.
    static QString kitAtual() {
        return Tabela->TabKitMaster.fieldByName(QStringLiteral("CODIGO")).asString();
    }
};

} // namespace

TEST_F(LcKitTest, BuscaMoveATabelaCompartilhadaEEnterFecha) {
    TFormLcKit janela;
    mostra(janela);
    EXPECT_EQ(janela.Titulo->text(), QStringLiteral("Pesquisa Composição"));
    // Before any search, the label shows the table's first row as code and name.
    EXPECT_EQ(janela.LabelComposicao->text(), QStringLiteral("1 - CORTE"));
    EXPECT_EQ(janela.Grade->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("VALOR"));

    // The search ignores case and moves the shared table to the first match, so "esc" lands on
    // code 2. The longer text "ESCOVA D'", apostrophe included, lands on code 3. All four rows
    // stay in the grid, because the search moves the position without filtering.
    digita(janela.EditBusca, QStringLiteral("esc"));
    EXPECT_EQ(kitAtual(), QStringLiteral("2"));
    janela.EditBusca->setText(QStringLiteral("ESCOVA D'"));
    EXPECT_EQ(kitAtual(), QStringLiteral("3"));
    EXPECT_EQ(janela.Grade->model()->rowCount(), 4);

    pressionaEnter(janela.EditBusca);
    EXPECT_EQ(QApplication::focusWidget(), janela.Grade);
    // A double click must not close this picker; only the Enter on the next line does.
    emit janela.Grade->doubleClicked(janela.Grade->currentIndex());
    EXPECT_TRUE(janela.isVisible()) << "duplo clique não fecha";
    pressionaEnter(janela.Grade);
    EXPECT_FALSE(janela.isVisible());
    // Closing the picker leaves TabKitMaster open and on the chosen row, so the caller can read
    // the choice from it.
    EXPECT_TRUE(Tabela->TabKitMaster.isOpen());
    EXPECT_EQ(kitAtual(), QStringLiteral("3"));
}

TEST_F(LcKitTest, ORotuloSegueOCliqueEAsTeclasDaGrade) {
    TFormLcKit janela;
    mostra(janela);
    janela.Grade->selectRow(3);
    // A click on the fourth row updates the label to that row's code and name.
    emit janela.Grade->clicked(janela.Grade->currentIndex());
    EXPECT_EQ(janela.LabelComposicao->text(), QStringLiteral("4 - MANICURE"));

    janela.Grade->setFocus();
    pressiona(janela.Grade, Qt::Key_Up);
    // The label follows the row change only after pending events run. Key_Up from row 4 then shows
    // code 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.LabelComposicao->text(), QStringLiteral("3 - ESCOVA D'ÁGUA"));
}

TEST_F(LcKitTest, ListaDeAtendentesDevolveALinhaDaTabela) {
    vendedor(5, QStringLiteral("ANA"));
    vendedor(6, QStringLiteral("BIA"));
    TFormVerVend janela;
    mostra(janela);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Atendentes "));
    EXPECT_TRUE(Tabela->TabVendedor.isOpen());
    // Column 1 of the grid lists the professionals' names in code order.
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), (QStringList{"ANA", "BIA"}));
    janela.Grade->selectRow(1);
    pressionaEnter(janela.Grade);
    EXPECT_FALSE(janela.isVisible());
    // Enter on the second row closes the list and leaves TabVendedor on code 6.
    EXPECT_EQ(Tabela->TabVendedor.fieldByName(QStringLiteral("CODIGO")).asString(),
              QStringLiteral("6"));
}
