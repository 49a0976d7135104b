/*
 * Tests the cash picker window TFormVerCaixa against a database prepared by BancoCaixa. Each test
 * writes stock exits into ESTFIC, builds the window, and reads its grid. It then checks what the
 * shared CodigoEscolhido holds once a row is chosen or the window is closed. Building the window
 * clears CodigoEscolhido, and a choice by double-click or by any key accepts the dialog.
 */
#include "BancoCaixa.h"

#include "cash/UnitVerCaixa.h"
#include "core/Globais.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "support/Teclado.h"

namespace {

using VerCaixaTest = BancoCaixa;

// Writes one exit of product '100' with the given date and cash. ID comes from the ESTFIC
// generator, so repeated calls with the same date and cash add distinct rows that the grid must
// fold into one.
void saidaDeEstoque(const QString& banco, int caixa, const QDate& data) {
    executaSql(banco,
               QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, SAIDA, CAIXA) "
                              "VALUES (GEN_ID(ESTFIC, 1), '100', ?, 1, ?)"),
               {data, caixa});
}

// Joins columns 0 and 1 of each grid row with a space, so a row reads like "02/03/26 5": the date
// as the model shows it, then the cash.
QStringList linhasDaGrade(const TFormVerCaixa& janela) {
    QStringList linhas;
    const auto* modelo = janela.Grade->model();
    for (int r = 0; r < modelo->rowCount(); ++r)
        linhas << modelo->index(r, 0).data().toString() + QLatin1Char(' ') +
                      modelo->index(r, 1).data().toString();
    return linhas;
}

} // namespace

TEST_F(VerCaixaTest, SemSaidasNaoOfereceCaixaEFecharDevolveVazio) {
    saidaDeEstoque(bancoPrincipal(), 0, QDate(2026, 3, 1)); // not stamped with a cash
    // A stale code set before the window exists; the next check shows the constructor clears it.
    CodigoEscolhido = QStringLiteral("99");
    TFormVerCaixa janela;
    EXPECT_EQ(CodigoEscolhido, QString());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral(".: Ver Caixas :."));
    EXPECT_EQ(janela.Grade->model()->rowCount(), 0);

    janela.reject(); // the close box
    // Closing without choosing leaves the code empty, not the stale "99".
    EXPECT_EQ(CodigoEscolhido, QString());
}

TEST_F(VerCaixaTest, UmaLinhaPorDataECaixaDoMaisNovoAoMaisAntigo) {
    const QDate d1(2026, 3, 1), d2(2026, 3, 2), d3(2026, 3, 3);
    saidaDeEstoque(bancoPrincipal(), 3, d1);
    // Same date and cash as the row above; the grid must still show a single line for it.
    saidaDeEstoque(bancoPrincipal(), 3, d1);
    saidaDeEstoque(bancoPrincipal(), 5, d2);
    saidaDeEstoque(bancoPrincipal(), 5, d3);
    saidaDeEstoque(bancoPrincipal(), 4, d2);

    TFormVerCaixa janela;
    const QStringList linhas = linhasDaGrade(janela);
    ASSERT_EQ(linhas.size(), 4);
    // The order checked is by cash, highest first. The two cash-5 dates may come in either order,
    // so the test fixes no order between dates of one cash.
    EXPECT_TRUE(linhas.mid(0, 2).contains(QStringLiteral("02/03/26 5")));
    EXPECT_TRUE(linhas.mid(0, 2).contains(QStringLiteral("03/03/26 5")));
    EXPECT_EQ(linhas[2], QStringLiteral("02/03/26 4"));
    EXPECT_EQ(linhas[3], QStringLiteral("01/03/26 3"));

    // Row 3 is cash 3; choosing it writes "3" and accepts the window.
    janela.Grade->selectRow(3);
    janela.GradeDblClick();
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("3"));
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

TEST_F(VerCaixaTest, QualquerTeclaNaGradeEscolheALinhaAtual) {
    saidaDeEstoque(bancoPrincipal(), 8, QDate(2026, 3, 1));
    saidaDeEstoque(bancoPrincipal(), 9, QDate(2026, 3, 2));
    const struct {
        int tecla;
        const char* texto;
    } teclas[] = {{Qt::Key_Escape, "\x1b"}, {Qt::Key_Return, "\r"}, {Qt::Key_X, "x"}};
    for (const auto& t : teclas) {
        SCOPED_TRACE(t.tecla);
        TFormVerCaixa janela;
        // With the highest cash first, row 1 is cash 8, hence the "8" expected below.
        janela.Grade->selectRow(1);
        pressiona(janela.Grade, t.tecla, QString::fromLatin1(t.texto));
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("8"));
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    }
}
