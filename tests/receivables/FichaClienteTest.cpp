// The client movement sheet: the client's sale exits over a range of cash
// periods, one line per exit or one per product.

#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"
#include "support/VendasCaixa.h"

#include "receivables/UnitFicCli.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// aPartirDe keeps the lines after this header, so the checks compare only the report body.
const QString kColunas = QStringLiteral("Caixa Data Produto Valor Saida Saldo");

class FichaClienteTest : public CaixaComVendas {
protected:
    // A sale exit of client 13 (it carries a control number).
    void saida(const QString& codigo, const QString& historico, double quantidade, double valor,
               int caixa) {
        // Each exit belongs to client 13 and carries control number 500. An empty code is stored
        // as a typed null string, not an empty one.
        executa(QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, SAIDA, NFISCAL, "
                               "VALOR, CAIXA, CLIENTE) VALUES (GEN_ID(ESTFIC, 1), ?, ?, ?, ?, "
                               "500, ?, ?, 13)"),
                {codigo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codigo),
                 QDate(2024, 3, 10), historico, quantidade, valor, caixa});
    }

    // Enter on the client field looks the client up before the range and type are set. In the
    // tests below, type 0 gives the analytic listing and 1 the synthetic.
    QStringList imprime(const QString& cliente, const QString& de, const QString& a, int tipo) {
        TFormFicCli dialogo;
        mostra(dialogo);
        dialogo.EditCliente->setFocus();
        digita(dialogo.EditCliente, cliente);
        pressionaEnter(dialogo.EditCliente);
        dialogo.EditCaixa1->setText(de);
        dialogo.EditCaixa2->setText(a);
        dialogo.ComboTipo->setCurrentIndex(tipo);
        const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        return linhas;
    }
};

TEST_F(FichaClienteTest, SinteticoUmaLinhaPorProdutoNaOrdemDaUltimaSaida) {
    const QStringList linhas =
        imprime(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("8"), 1);
    // The header shows the client found when Enter was pressed.
    EXPECT_TRUE(linhas.contains(QStringLiteral("PRODUTO 12 - MARIA DA SILVA")));
    // Synthetic listing over cash 7 to 8: 40 + 75 + 7,50 = 122,50.
    EXPECT_EQ(aPartirDe(linhas, kColunas),
              (QStringList{"7 05/03/24 ESCOVA PROGRESSIVA 40,00 1,0 40,00",
                           "8 06/03/24 SHAMPOO NEUTRO 25,00 3,0 75,00",
                           "7 05/03/24 ESMALTE VERMELHO 7,50 1,0 7,50", "Total 122,50"}));
}

TEST_F(FichaClienteTest, SinteticoSomaAsQuantidadesComOUltimoValor) {
    // Three exits of one product, with quantities 1, 2 and 1, make one line: 4 units at the last
    // value 12 = 48. It shows the product name, not the histories A, B and C.
    saida(QStringLiteral("000003"), QStringLiteral("A"), 1, 10, 9);
    saida(QStringLiteral("000003"), QStringLiteral("B"), 2, 10, 9);
    saida(QStringLiteral("000003"), QStringLiteral("C"), 1, 12, 9);
    EXPECT_EQ(aPartirDe(imprime(QStringLiteral("13"), QStringLiteral("9"), QStringLiteral("9"), 1),
                        kColunas),
              (QStringList{"9 10/03/24 ALGODAO 12,00 4,0 48,00", "Total 48,00"}));
}

// Twelve exits in reading order, the tenth after the ninth; an exit whose code
// no product has is listed under its own history.
TEST_F(FichaClienteTest, AnaliticoNaOrdemDeLeitura) {
    // Values 1 to 12 prove reading order: sorting them as text would put 10, 11 and 12 before 2.
    for (int i = 1; i <= 12; ++i)
        saida(QStringLiteral("000002"), QStringLiteral("X"), 1, i, 10);
    saida(QStringLiteral("999999"), QStringLiteral("PRODUTO ANTIGO"), 2, 3, 10);
    const QStringList linhas = aPartirDe(
        imprime(QStringLiteral("13"), QStringLiteral("10"), QStringLiteral("10"), 0), kColunas);
    // Twelve exits, the unknown product and the total.
    ASSERT_EQ(linhas.size(), 14) << linhas.join(u'\n').toStdString();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(linhas.at(i - 1),
                  QStringLiteral("10 10/03/24 ESMALTE VERMELHO %1,00 1,0 %1,00").arg(i));
    EXPECT_EQ(linhas.at(12), QStringLiteral("10 10/03/24 PRODUTO ANTIGO 3,00 2,0 6,00"));
    // 1+…+12 = 78, plus 2 × 3 = 6, gives 84.
    EXPECT_EQ(linhas.at(13), QStringLiteral("Total 84,00"));
}

// A code no client has, and a number no client code holds (cut to 32 bits,
// 4294967308 and -4294967284 would be client 12, who exists), are not found.
TEST_F(FichaClienteTest, ClienteInexistenteAvisaAoSair) {
    for (const QString& codigo :
         {QStringLiteral("77"), QStringLiteral("4294967308"), QStringLiteral("-4294967284"),
          QStringLiteral("2147483648"), QStringLiteral("99999999999999999"), QString(50, u'9')}) {
        SCOPED_TRACE(codigo.toStdString());
        TFormFicCli dialogo;
        mostra(dialogo);
        dialogo.EditCliente->setFocus();
        digita(dialogo.EditCliente, codigo);
        esperaMensagem(QStringLiteral("       Cliente não Localizado        "), QStringLiteral("S"),
                       QStringLiteral("ATENÇÃO"));
        // Enter runs the lookup. The warning is answered "S" and the name label is left at "*".
        pressionaEnter(dialogo.EditCliente);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(dialogo.LabelNome->text(), QStringLiteral("*"));
    }
}

} // namespace
