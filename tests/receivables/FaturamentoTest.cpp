// Billing per cash period: one line per cash with sales, a column per payment
// method, "Outros" for the rest; the range is read once and split per cash.

#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"
#include "support/VendasCaixa.h"

#include "receivables/UnitFecMes.h"

#include <QLineEdit>

namespace {

// The payment method comes from the first two characters of the duplicate number, with a leading
// space skipped. Codes 1 to 7 get their own column. Larger or non-numeric codes, such as 12 and
// AB, fall in column 8. Code 00, or a start like "-5", goes in no column.
TEST(SomaTituloTest, CodigoDaFormaNasDuasPrimeirasLetras) {
    const struct {
        const char* duplicata;
        int coluna; // 1 to 8; 0 for none
    } casos[] = {{"01-000124", 1}, {" 07-000001", 7}, {"12-000127", 8},
                 {"AB-000001", 8}, {"00-000140", 0},  {"-5", 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.duplicata);
        FaturamentoCaixa caixa;
        somaTitulo(caixa, QString::fromLatin1(caso.duplicata), 10, QDate(2024, 3, 5));
        // formas is zero-based, so column i sits at index i-1, and only the expected column may
        // hold the 10.
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(caixa.formas[size_t(i - 1)], i == caso.coluna ? 10 : 0) << i;
    }
}

class FaturamentoTest : public CaixaComVendas {
protected:
    void SetUp() override {
        // On top of the shared sales, cash 7 gets a sale on method 12 that must land in Outros.
        // Cash 9 gets sales only on method 00, which lands in no column.
        CaixaComVendas::SetUp();
        // Cash 7: a sale of 20,00 on method 12; cash 9: all on method 00.
        for (const auto& [duplicata, caixa, valor] :
             {std::tuple{"12-000127", 7, 20.0}, {"00-000140", 9, 8.0}})
            executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                                   "VENCIMENTO, VALOR, CAIXA) VALUES (GEN_ID(RECARQ, 1), ?, 12, "
                                   "'MARIA DA SILVA', ?, ?, ?, ?)"),
                    {QString::fromLatin1(duplicata), QDate(2024, 3, 5), QDate(2024, 3, 5), valor,
                     caixa});
        // Method 03 removed: its column shows only its code.
        executa(QStringLiteral("DELETE FROM FORMAPAGA WHERE CD = 3"));
    }

    // Both fields are cleared before typing because the dialog may already hold values. A result
    // of 0 shows the dialog stays open after printing.
    QStringList imprime(const QString& de, const QString& a) {
        TFormFecMes dialogo;
        dialogo.Edit1->clear();
        digita(dialogo.Edit1, de);
        dialogo.Edit2->clear();
        digita(dialogo.Edit2, a);
        const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
        EXPECT_EQ(dialogo.result(), 0) << "o diálogo fica aberto";
        return linhas;
    }
};

TEST_F(FaturamentoTest, UmaLinhaPorCaixaComVendas) {
    // Cash 9 gets no line, since its only sale is on method 00. Cash 7 sums 45+70+15+20 = 150, and
    // the total row adds the three lines to 195.
    const QStringList linhas = imprime(QStringLiteral("5"), QStringLiteral("9"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Caixa do periodo de:5 a 9")));
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("CAIXA DATA")),
              (QStringList{"5 10/02/24 0,00 0,00 0,00 20,00 0,00 0,00 0,00 0,00 20,00",
                           "7 05/03/24 45,00 0,00 70,00 15,00 0,00 0,00 0,00 20,00 150,00",
                           "8 06/03/24 25,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 25,00",
                           "Total 70,00 0,00 70,00 35,00 0,00 0,00 0,00 20,00 195,00"}));
    // Method 03 was deleted in SetUp, so its header shows only the code.
    EXPECT_TRUE(linhas.contains(QStringLiteral(
        "CAIXA DATA 01DINHEIRO 02CHEQUE 03 04C/CORRENTE 05 06 07 Outros Total da Venda")))
        << linhas.join(u'\n').toStdString();
}

TEST_F(FaturamentoTest, CaixaSemVendaNaoTemLinha) {
    executa(QStringLiteral("DELETE FROM RECARQ WHERE CAIXA = 8"));
    const QStringList linhas =
        aPartirDe(imprime(QStringLiteral("7"), QStringLiteral("8")), QStringLiteral("CAIXA DATA"));
    // Once cash 8 loses its sales, only cash 7 and the total remain.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas.at(0).startsWith(QStringLiteral("7 05/03/24")));
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("Total")));
}

TEST_F(FaturamentoTest, UltimoCaixaAbaixoDoPrimeiroRecusado) {
    TFormFecMes dialogo;
    digita(dialogo.Edit1, QStringLiteral("9"));
    esperaMensagem(QStringLiteral("|   O último caixa não pode ser menor que o primeiro   |"),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    // The warning is answered "S"; printing must not start, and the dialog stays open with its
    // button usable.
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(dialogo.result(), 0);
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
}

} // namespace
