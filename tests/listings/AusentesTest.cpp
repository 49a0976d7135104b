/*
 * Checks the listing of clients who bought in a period and did not come back. A client is listed
 * when a sale falls between the two dates and there is none after the second date. SetUp names the
 * company and adds two products, and saida writes a stock-card exit for a client. lista fills the
 * dialog's dates, prints, and returns the detail lines that follow the column header.
 */
#include "ImpressaoDeListagem.h"

#include "listings/UnitRetornam.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"

#include <QDate>

namespace {

class AusentesTest : public ImpressaoDeListagem {
protected:
    void SetUp() override {
        ImpressaoDeListagem::SetUp();
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME) VALUES "
                                  "(1, '000001', 'SHAMPOO NEUTRO')"));
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME) VALUES "
                                  "(2, '000002', 'ESCOVA PROGRESSIVA')"));
    }

    void saida(int id, int cliente, const char* data, const char* produto, const char* historico,
               double quantidade = 1) {
        // Each row is an exit with ENTRADA 0. The date text is parsed as dd/MM/yyyy, and an empty
        // produto leaves CODIGO blank.
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, "
                           "CLIENTE) VALUES (?, ?, ?, ?, 0, ?, ?)"),
            {id, QString::fromLatin1(produto),
             QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy")),
             QString::fromLatin1(historico), quantidade, cliente});
    }

    QStringList lista(const QString& primeira, const QString& segunda) {
        TFormRetornam dialogo;
        // Hoje is pinned to 15/03/2025, which is after every sale the test writes.
        dialogo.Hoje = QDate(2025, 3, 15);
        dialogo.MaskEdit1->setText(primeira);
        dialogo.MaskEdit2->setText(segunda);
        const QStringList linhas = imprime(dialogo);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        // Lines before this header are the page heading, and they are dropped.
        return aPartirDe(linhas, QStringLiteral("Data Serv Cliente Fone Servico E-mail"));
    }
};

TEST_F(AusentesTest, QuemComprouNoPeriodoMasNaoVoltouDepoisDaSegundaData) {
    const QString email40 = QStringLiteral("daniela.fernandes.silva@salaoexemplo.com");
    // The e-mail is exactly 40 characters long, and the expected line prints all of it.
    ASSERT_EQ(email40.size(), 40);
    cliente(1, QStringLiteral("ANA"),
            {{QStringLiteral("FONE"), QStringLiteral("(11) 1111-1111")},
             {QStringLiteral("FAX"), QStringLiteral("(11) 2222-2222")}});
    cliente(2, QStringLiteral("BIA"));
    cliente(3, QStringLiteral("CIDA"));
    cliente(4, QStringLiteral("DANI"),
            {{QStringLiteral("FAX"), QStringLiteral("(81) 9999-0000")},
             {QStringLiteral("EMAIL"), email40}});
    cliente(5, QStringLiteral("ELI"));
    cliente(6, QStringLiteral("FABI"));

    saida(1, 1, "05/01/2025", "000002", "VENDA");
    saida(2, 1, "10/02/2025", "000001", "VENDA"); // ANA's newest: listed
    saida(3, 2, "10/02/2025", "000001", "VENDA");
    saida(4, 2, "10/03/2025", "000001", "VENDA");  // BIA came back
    saida(5, 3, "20/12/2024", "000001", "VENDA");  // CIDA: nothing since 01/01/25
    saida(6, 4, "15/02/2025", "", "VENDA BALCAO"); // no product: the history
    saida(8, 5, "20/02/2025", "000002", "VENDA");
    saida(7, 5, "20/02/2025", "000001", "VENDA");      // the same day: the highest ID wins
    saida(9, 6, "10/02/2025", "000001", "ENTRADA", 0); // no exit, no sale
    saida(10, 99, "10/02/2025", "000001", "VENDA");    // a client no longer registered

    // ANA has both FONE and FAX and is printed with FONE; DANI has only FAX, so FAX is her phone.
    // BIA came back, CIDA bought before the period, FABI's row has no exit and 99 is not
    // registered, so none of them is listed.
    EXPECT_EQ(lista(QStringLiteral("01/01/25"), QStringLiteral("01/03/25")),
              (QStringList{QStringLiteral("10/02/25 ANA (11) 1111-1111 SHAMPOO NEUTRO"),
                           QStringLiteral("15/02/25 DANI (81) 9999-0000 VENDA BALCAO ") + email40,
                           QStringLiteral("20/02/25 ELI ESCOVA PROGRESSIVA")}));
}

// An impossible date brings up the error box, which is answered here, and nothing is printed. The
// dialog is not accepted and its print button stays enabled.
TEST_F(AusentesTest, DataInvalidaMostraOErroEODialogoFica) {
    TFormRetornam dialogo;
    dialogo.MaskEdit1->setText(QStringLiteral("31/02/25"));
    dialogo.MaskEdit2->setText(QStringLiteral("01/03/25"));
    respostas().responde<ErrorBox>([](ErrorBox& caixa) { caixa.accept(); });
    dialogo.imprime();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
}

} // namespace
