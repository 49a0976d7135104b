/*
 * Helpers for the cash tests: they set and read back the single control row CONTCAIXA in the main
 * database and count the CONTDATA rows.
 */
#include "BancoCaixa.h"

void BancoCaixa::defineControle(int caixa, int numerador) {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = ?, NUMEDADOR = ?"),
               {caixa, numerador});
}

std::pair<int, int> BancoCaixa::controle() const {
    const auto linhas =
        linhasSql(bancoPrincipal(), QStringLiteral("SELECT CAIXA, NUMEDADOR FROM CONTCAIXA"));
    EXPECT_EQ(linhas.size(), 1) << "CONTCAIXA deve ter uma linha só";
    // A missing row has already failed the EXPECT above and yields (-1, -1), a pair no test
    // expects.
    if (linhas.isEmpty())
        return {-1, -1};
    return {linhas[0][QStringLiteral("CAIXA")].toInt(),
            linhas[0][QStringLiteral("NUMEDADOR")].toInt()};
}

int BancoCaixa::linhasContData() const {
    return linhasSql(bancoPrincipal(), QStringLiteral("SELECT COUNT(*) AS N FROM CONTDATA"))
        .value(0)
        .value(QStringLiteral("N"))
        .toInt();
}
