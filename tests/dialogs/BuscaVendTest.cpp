// The professional picker.

#include "Busca.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitBuscaVerd.h"
#include "platform/db/MemTable.h"

#include <QLineEdit>

namespace {

using BuscaVendTest = BancoDeBusca;

} // namespace

TEST_F(BuscaVendTest, AbreNosVinteOrdenadosPorNome) {
    // Code i gets the name PROFISSIONAL 100-i. Codes 1 to 22 thus run from PROFISSIONAL 99 down to
    // 78. Sorted by name, the first 20 are 78 to 97, so the top row PROFISSIONAL 78 is code 22.
    for (int i = 1; i <= 22; ++i)
        vendedor(i, QStringLiteral("PROFISSIONAL %1").arg(100 - i));
    TFormBuscaVend janela;
    mostra(janela);
    EXPECT_EQ(janela.Titulo->text(), QStringLiteral("Pesquisa Vendedor"));
    // This picker has no close button, so it is left through the grid's Enter, Esc or double
    // click.
    EXPECT_EQ(janela.BotaoFechar, nullptr);
    const QStringList nomes = colunaDaGrade(janela.Grade, 1);
    ASSERT_EQ(nomes.size(), 20);
    EXPECT_EQ(nomes.first(), QStringLiteral("PROFISSIONAL 78"));
    EXPECT_EQ(nomes.last(), QStringLiteral("PROFISSIONAL 97"));
    pressionaEnter(janela.Grade);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("22"));
}

// The name is compared as stored: typed letters become capitals, so a name
// kept in small letters is not found. A quote in the name is just a letter.
TEST_F(BuscaVendTest, BuscaPeloNomeComoEstaGravado) {
    vendedor(1, QStringLiteral("ANA PAULA"));
    vendedor(2, QStringLiteral("Daniela"));
    vendedor(3, QStringLiteral("JULIANA"));
    vendedor(4, QStringLiteral("D'ANGELO"));
    TFormBuscaVend janela;
    mostra(janela);

    // "an" becomes "AN" and is found anywhere in the name. This picks ANA PAULA, JULIANA and
    // D'ANGELO, but not Daniela, stored in small letters.
    digita(janela.EditBusca, QStringLiteral("an"));
    QStringList nomes = colunaDaGrade(janela.Grade, 1);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"ANA PAULA", "D'ANGELO", "JULIANA"}));

    janela.EditBusca->setText(QStringLiteral("D'A"));
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), QStringList{QStringLiteral("D'ANGELO")});
    // The name goes in as the :NOME parameter, so the quote never reaches the statement text.
    EXPECT_EQ(LOGON->Vendedor.sql(),
              QStringLiteral("SELECT first 25 * FROM vendedor WHERE NOME LIKE :NOME"));

    // Enter in the edit only moves focus to the grid; the picker stays open until the double
    // click, which returns code 4.
    pressionaEnter(janela.EditBusca);
    EXPECT_EQ(QApplication::focusWidget(), janela.Grade);
    emit janela.Grade->doubleClicked(janela.Grade->currentIndex());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("4"));
}

// Unlike the supplier picker, an empty list closed with Esc returns "0", not an empty string.
TEST_F(BuscaVendTest, ListaVaziaDevolveZero) {
    vendedor(1, QStringLiteral("ANA PAULA"));
    TFormBuscaVend janela;
    mostra(janela);
    digita(janela.EditBusca, QStringLiteral("xyz"));
    EXPECT_EQ(janela.Grade->model()->rowCount(), 0);
    pressionaEsc(janela.Grade);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("0"));
}
