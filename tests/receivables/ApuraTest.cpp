// The result per period, the settlement codes and the movement dialog.

#include "support/BancoComModulos.h"
#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"

#include "core/Globais.h"
#include "data/UnitTabela.h"
#include "receivables/UnitApura.h"
#include "receivables/UnitFicMovRec.h"
#include "receivables/UnitTipBaixa.h"

#include <QLineEdit>

namespace {

// The result comes from the printed cost and sale, each to the cent.
TEST(ApuraLinhaTest, ResultadoDosValoresImpressos) {
    // Traced: cost 2 × 3.333 = 6.666, printed 6.67. Sale 2 × 5 = 10.00. Result 10.00 − 6.67 =
    // 3.33, the first value being the quantity.
    const ResultadoLinha linha = apuraLinha(2, 3.333, 5);
    EXPECT_DOUBLE_EQ(linha.custo, 6.67);
    EXPECT_DOUBLE_EQ(linha.venda, 10.00);
    EXPECT_DOUBLE_EQ(linha.apurado, 3.33);
    EXPECT_DOUBLE_EQ(linha.quantidade, 2);
}

// Seeds two products and four stock exits so the report has two cost-center groups and one row
// outside the cash range.
class ApuraTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        const auto sql = [&](const QString& texto, const QVariantList& valores) {
            executaSql(bancoPrincipal(), texto, valores);
        };
        // Each product gets its own CLASSE. The report groups by it, so TINTURA prints under
        // "CENTRO DE CUSTO : 1" and ESMALTE under 2.
        for (const auto& [codigo, nome, classe, custo] :
             {std::tuple{"000010", "TINTURA", 1, 2.5}, {"000020", "ESMALTE", 2, 4.0}})
            sql(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CLASSE, CUSTO) "
                               "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, ?)"),
                {QString::fromLatin1(codigo), QString::fromLatin1(nome), classe, custo});
        // Three exits are in cash 3 and one in cash 4. The cash-4 row of 9 units must be left out
        // of a 3-to-3 range. TINTURA's rows go in day 4 before day 2, so the printed order by date
        // comes from the report, not from insertion.
        for (const auto& [codigo, dia, saida, valor, caixa] :
             {std::tuple{"000020", 3, 3.0, 10.0, 3},
              {"000010", 4, 1.0, 6.0, 3},
              {"000010", 2, 2.0, 5.0, 3},
              {"000010", 2, 9.0, 9.0, 4}})
            sql(QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, SAIDA, VALOR, CAIXA) "
                               "VALUES (GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(codigo), QDate(2024, 5, dia), saida, valor, caixa});
    }

    // Fills the cash range "from" and "to", presses print through the helper that returns the
    // report as text lines, and checks that the dialog closed accepted.
    QStringList imprime(const QString& de, const QString& a) {
        TFormApura dialogo;
        dialogo.Edit1->setText(de);
        dialogo.Edit2->setText(a);
        const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        return linhas;
    }
};

// Each row is quantity × cost, quantity × sale and their difference. TINTURA 2 × 2.5 = 5.00 and 2
// × 5 = 10.00. TINTURA 1 × 2.5 = 2.50 and 6.00, so the group totals 7.50 16.00 8.50 3.0. ESMALTE 3
// × 4 = 12.00 and 3 × 10 = 30.00. The grand total is 19.50 46.00 26.50 6.0.
TEST_F(ApuraTest, CadaGrupoComSeusTotais) {
    const QStringList linhas = imprime(QStringLiteral("3"), QStringLiteral("3"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Caixas de numeros 3 a 3")));
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("Data CODIGO PRODUTO")),
              (QStringList{"CENTRO DE CUSTO : 1", "02/05/24 000010 TINTURA 5,00 10,00 5,00 2,0",
                           "04/05/24 000010 TINTURA 2,50 6,00 3,50 1,0", "7,50 16,00 8,50 3,0",
                           "CENTRO DE CUSTO : 2", "03/05/24 000020 ESMALTE 12,00 30,00 18,00 3,0",
                           "12,00 30,00 18,00 3,0", "19,50 46,00 26,50 6,0"}));
}

TEST_F(ApuraTest, FaixaSemSaidasSoCabecalhosETotaisZerados) {
    // With no exits in caixas 20 to 30, no cost-center group is printed: only the zeroed grand
    // total follows the column heading.
    EXPECT_EQ(aPartirDe(imprime(QStringLiteral("20"), QStringLiteral("30")),
                        QStringLiteral("Data CODIGO PRODUTO")),
              QStringList{QStringLiteral("0,00 0,00 0,00 0,0")});
}

// "3,5" is no whole cash number. Print shows no message, the dialog is not closed (result 0) and
// the button stays enabled for another try.
TEST_F(ApuraTest, CaixaQueNaoEInteiroParaSemAviso) {
    TFormApura dialogo;
    dialogo.Edit1->setText(QStringLiteral("3,5"));
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_TRUE(respostas().exibidos().isEmpty());
    EXPECT_EQ(dialogo.result(), 0);
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
}

class TipBaixaTest : public BancoComModulos {
protected:
    // Reads TIPBAIXA straight from the database ordered by code, so the checks see what was
    // posted, not what the grid holds.
    QList<QVariantMap> tipos() const {
        return linhasSql(bancoPrincipal(),
                         QStringLiteral("SELECT CODIGO, NOME FROM TIPBAIXA ORDER BY CODIGO"));
    }
};

// "Novo", the code and name in the grid, "Confirmar"; "Excluir" asks nothing.
TEST_F(TipBaixaTest, NovoConfirmaEExcluiSemPerguntar) {
    TFormTipBaixa janela;
    mostra(janela);
    Table& tabela = Tabela->TabTipBaixa;
    // Each pair goes through the full cycle: Novo, fields set on the table, Confirmar.
    for (const auto& [codigo, nome] : {std::pair{1, "BOLETO"}, {2, "CHEQUE"}}) {
        pressionaEnter(janela.BotaoNovo);
        tabela.fieldByName(QStringLiteral("CODIGO")).setInteger(codigo);
        tabela.fieldByName(QStringLiteral("NOME")).setString(QString::fromLatin1(nome));
        pressionaEnter(janela.BotaoConfirmar);
    }
    ASSERT_EQ(tipos().size(), 2);
    // Index 1 is CHEQUE because the query orders by CODIGO.
    EXPECT_EQ(tipos().at(1).value(QStringLiteral("NOME")), QStringLiteral("CHEQUE"));

    // Positions the table on code 1 so Excluir acts on BOLETO. That no message is shown proves no
    // confirmation was asked.
    tabela.locate(QStringLiteral("CODIGO"), 1);
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_TRUE(respostas().exibidos().isEmpty());
    ASSERT_EQ(tipos().size(), 1);
    EXPECT_EQ(tipos().at(0).value(QStringLiteral("CODIGO")).toInt(), 2);

    // Retornar leaves the table closed.
    pressionaEnter(janela.BotaoRetornar);
    EXPECT_FALSE(tabela.isOpen());
}

// "Excluir" on a row just begun with "Novo" drops that row only: the stored
// code the table comes back to is not deleted with it.
TEST_F(TipBaixaTest, ExcluirDuranteNovoSoDescartaOInicio) {
    TFormTipBaixa janela;
    mostra(janela);
    Table& tabela = Tabela->TabTipBaixa;
    pressionaEnter(janela.BotaoNovo);
    tabela.fieldByName(QStringLiteral("CODIGO")).setInteger(1);
    tabela.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("BOLETO"));
    pressionaEnter(janela.BotaoConfirmar);
    // Novo puts the table in insert state over the stored BOLETO. Excluir then only discards the
    // insert, leaving the table out of editing and BOLETO in the database.
    pressionaEnter(janela.BotaoNovo);
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_FALSE(tabela.isEditing());
    ASSERT_EQ(tipos().size(), 1);
    EXPECT_EQ(tipos().at(0).value(QStringLiteral("NOME")), QStringLiteral("BOLETO"));
}

// A post the database refuses is shown, and the row stays in editing.
TEST_F(TipBaixaTest, ConfirmacaoRecusadaApareceNaCaixaDeErro) {
    TFormTipBaixa janela;
    pressionaEnter(janela.BotaoNovo);
    Table& tabela = Tabela->TabTipBaixa;
    tabela.fieldByName(QStringLiteral("CODIGO")).setInteger(3);
    // A 21-character name is refused by the database on post. guardaErro captures the text of the
    // error box instead of leaving it to the answer queue.
    tabela.fieldByName(QStringLiteral("NOME")).setString(QString(21, u'X'));
    QString erro;
    guardaErro(erro);
    pressionaEnter(janela.BotaoConfirmar);
    // No queued answer was consumed, the error text was captured, the row is still editing and
    // nothing reached TIPBAIXA.
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(tabela.isEditing());
    EXPECT_TRUE(tipos().isEmpty());
}

// The movement dialog's code edit opens at "0". Print accepts it and disables the button without
// showing any message.
TEST_F(TipBaixaTest, DialogoDeMovimentoSoFecha) {
    TFormFicMovRec dialogo;
    EXPECT_EQ(dialogo.EditCodigo->text(), QStringLiteral("0"));
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_FALSE(dialogo.BotaoImprimir->isEnabled());
    EXPECT_TRUE(respostas().exibidos().isEmpty());
}

} // namespace
