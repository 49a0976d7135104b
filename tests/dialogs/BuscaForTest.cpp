// The supplier picker.

#include "Busca.h"

#include "core/Globais.h"
#include "dialogs/UnitBuscaFor.h"
#include "platform/db/Query.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

using BuscaForTest = BancoDeBusca;

// Reads NOME from the current record of TabForne, the dataset's cursor, not from the grid's
// selection.
QString nomeAtual(const TFormBuscaFor& janela) {
    return janela.TabForne->fieldByName(QStringLiteral("NOME")).asString();
}

} // namespace

// The list stays whole, in name order; typing only moves the current row to
// the first name that begins with the text, as typed in capitals.
TEST_F(BuscaForTest, DigitarLevaAoPrimeiroNomeQueComecaComOTexto) {
    // Inserted out of order and in mixed case. The grid sorts capitals before small letters,
    // giving ABC LTDA, ABRIL DISTRIBUIDORA, Abacate, D'ORO, ZETA COSMETICOS.
    fornecedor(1, QStringLiteral("ZETA COSMETICOS"));
    fornecedor(2, QStringLiteral("ABRIL DISTRIBUIDORA"));
    fornecedor(3, QStringLiteral("ABC LTDA"));
    fornecedor(4, QStringLiteral("Abacate"));
    fornecedor(5, QStringLiteral("D'ORO"));
    TFormBuscaFor janela;
    mostra(janela);
    EXPECT_EQ(janela.Titulo->text(), QStringLiteral("Pesquisa Fornecedor"));
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), (QStringList{"ABC LTDA", "ABRIL DISTRIBUIDORA",
                                                           "Abacate", "D'ORO", "ZETA COSMETICOS"}));

    // "a" then "b" searches "AB", whose first match in name order is ABC LTDA at row 0. Adding "r"
    // gives "ABR" and row 1. Abacate never matches, because the typed text becomes capitals.
    digita(janela.EditBusca, QStringLiteral("a"));
    digita(janela.EditBusca, QStringLiteral("b"));
    EXPECT_EQ(nomeAtual(janela), QStringLiteral("ABC LTDA"));
    digita(janela.EditBusca, QStringLiteral("r"));
    EXPECT_EQ(nomeAtual(janela), QStringLiteral("ABRIL DISTRIBUIDORA"));
    EXPECT_EQ(janela.Grade->model()->rowCount(), 5);
    EXPECT_EQ(janela.Grade->currentIndex().row(), 1) << "a grade acompanha a linha atual";

    // setText, with no key events, still moves the row; the quote in D'O is matched as a plain
    // letter.
    janela.EditBusca->setText(QStringLiteral("D'O"));
    EXPECT_EQ(nomeAtual(janela), QStringLiteral("D'ORO"));
    // Enter in the edit closes the picker and hands back the current row's code, 5 for D'ORO.
    pressionaEnter(janela.EditBusca);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("5"));
}

// ALFA sorts first, so picking BETA (code 8) shows that each way of closing returns the current
// row, not the first one.
TEST_F(BuscaForTest, CadaFechamentoDevolveOFornecedorAtual) {
    fornecedor(8, QStringLiteral("BETA"));
    fornecedor(9, QStringLiteral("ALFA"));
    const struct {
        const char* nome;
        std::function<void(TFormBuscaFor&)> fecha;
    } fechamentos[] = {
        {"botão fechar", [](TFormBuscaFor& j) { j.BotaoFechar->click(); }},
        {"Esc", [](TFormBuscaFor& j) { pressionaEsc(j.Grade); }},
        {"Enter na grade", [](TFormBuscaFor& j) { pressionaEnter(j.Grade); }},
        {"duplo clique",
         [](TFormBuscaFor& j) { emit j.Grade->doubleClicked(j.Grade->currentIndex()); }},
    };
    for (const auto& f : fechamentos) {
        SCOPED_TRACE(f.nome);
        TFormBuscaFor janela;
        mostra(janela);
        ASSERT_TRUE(selecionaLinha(janela.Grade, 1, QStringLiteral("BETA")));
        f.fecha(janela);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("8"));
    }
}

// The choice is preset to "3" so the empty result proves the picker overwrote it when there is no
// supplier.
TEST_F(BuscaForTest, SemFornecedoresDevolveVazio) {
    CodigoEscolhido = QStringLiteral("3");
    TFormBuscaFor janela;
    mostra(janela);
    digita(janela.EditBusca, QStringLiteral("x"));
    janela.BotaoFechar->click();
    EXPECT_EQ(CodigoEscolhido, QString());
}
