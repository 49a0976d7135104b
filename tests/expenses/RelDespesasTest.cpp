/*
 * Tests the expense report dialog. Each test inserts DESPLOJA rows with a cash number and a date,
 * puts the first and last cash numbers into the dialog's two edits, prints it through
 * imprimeDialogo and checks the text lines printed. The report groups expenses by cash, with a
 * subtotal for each cash and a grand total, and amounts use a thousands dot and a decimal comma.
 * The cash range is compared as numbers, and an empty first edit counts as cash 0.
 */
#include "support/ImpressaoDeDialogo.h"

#include "core/Globais.h"
#include "expenses/UnitRelDesp.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// NomeEmpresa is a global that the report prints in its "EMPRESA" header line.
class RelDespesasTest : public ImpressaoDeDialogo {
protected:
    void SetUp() override {
        ImpressaoDeDialogo::SetUp();
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
    }

    // The date is given as dd/MM/yyyy text and converted to a QDate before binding.
    void despesa(int caixa, const QString& data, const QString& historico, double valor) {
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO DESPLOJA (ID, DATA, HISTORICO, VALOR, CAIXA) "
                           "VALUES (GEN_ID(DESPLOJA, 1), ?, ?, ?, ?)"),
            {QDate::fromString(data, QStringLiteral("dd/MM/yyyy")), historico, valor, caixa});
    }

    // Edit1 holds the first cash and Edit2 the last. Every print must also leave the dialog
    // accepted.
    QStringList imprime(const QString& primeiro, const QString& ultimo) {
        TFormRelDesp dialogo;
        dialogo.Edit1->setText(primeiro);
        dialogo.Edit2->setText(ultimo);
        const QStringList linhas = imprimeDialogo(dialogo).linhas;
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        return linhas;
    }
};

// Cash 70 sorts between '7' and '8' as text: the range is of numbers.
TEST_F(RelDespesasTest, DoisCaixasComSeusTotaisEOTotalGeral) {
    despesa(7, QStringLiteral("02/03/2025"), QStringLiteral("CAFE"), 12.5);
    despesa(7, QStringLiteral("02/03/2025"), QStringLiteral("LIMPEZA"), 1200);
    despesa(8, QStringLiteral("03/03/2025"), QStringLiteral("MOTOBOY"), 15);
    despesa(70, QStringLiteral("10/06/2025"), QStringLiteral("FORA DO PERIODO"), 99);
    // Cash 6 lies below the range and is excluded like cash 70.
    despesa(6, QStringLiteral("01/03/2025"), QStringLiteral("ANTES"), 5);

    const QStringList linhas = imprime(QStringLiteral("7"), QStringLiteral("8"));
    // The column header marks where the body starts; the lines above are the report header.
    const int inicio = int(linhas.indexOf(QStringLiteral("Data Histórico VALOR")));
    ASSERT_GE(inicio, 0) << linhas.join(u'\n').toStdString();
    // Cash 7 adds up 12.50 + 1,200.00 = 1,212.50, printed as "1.212,50". Adding cash 8's 15.00
    // gives the grand total of 1,227.50. Dates print with two-digit years.
    EXPECT_EQ(
        linhas.mid(inicio + 1),
        (QStringList{QStringLiteral("CAIXA 7"), QStringLiteral("02/03/25 CAFE 12,50"),
                     QStringLiteral("02/03/25 LIMPEZA 1.200,00"),
                     QStringLiteral("TOTAL DO DIA 1.212,50"), QStringLiteral("CAIXA 8"),
                     QStringLiteral("03/03/25 MOTOBOY 15,00"), QStringLiteral("TOTAL DO DIA 15,00"),
                     QStringLiteral("TOTAL GERAL 1.227,50")}));
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("PERIODO Caixas de N. 7 a 8")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("EMPRESA SALAO DA ANA")));
}

TEST_F(RelDespesasTest, CaixaVazioTrocadoPorZero) {
    despesa(10, QStringLiteral("02/03/2025"), QStringLiteral("CAFE"), 2);
    // The empty first cash becomes 0, so the range 0 to 10 takes in cash 10 and its 2,00.
    const QStringList linhas = imprime(QString(), QStringLiteral("10"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("TOTAL GERAL 2,00")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("Caixas de N. 0 a 10")));
}

} // namespace
