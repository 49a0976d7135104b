/*
 * Tests the report helpers that turn values into text and positions: formatValue with Brazilian
 * date and decimal forms, toAmount reading amounts written either way, mapFontFamily swapping
 * layout font names for installed families, and progressPercent with showProgress placing a record
 * count on a 0–100 bar.
 */
#include "platform/report/Fonts.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/Progress.h"

#include <QDateTime>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <optional>

using namespace report;

namespace {

TEST(ValorDeCampoTest, TextosDatasENumeros) {
    EXPECT_EQ(formatValue(QVariant()), QString());
    EXPECT_EQ(formatValue(QDate(2024, 1, 9)), QStringLiteral("09/01/2024"));
    EXPECT_EQ(formatValue(QDate(2024, 1, 9), QStringLiteral("dd/MM/yy")),
              QStringLiteral("09/01/24"));
    // A date-time at midnight prints as the bare date.
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 1, 9), QTime(0, 0))), QStringLiteral("09/01/2024"));
    EXPECT_EQ(formatValue(42), QStringLiteral("42"));
    EXPECT_EQ(formatValue(19.9), QStringLiteral("19,9"));
    EXPECT_EQ(formatValue(QStringLiteral(" texto ")), QStringLiteral(" texto "));

    // toAmount accepts a thousands dot with a decimal comma, a plain comma, or a plain dot; text
    // that is not a number and a null variant both give 0.
    EXPECT_DOUBLE_EQ(toAmount(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(toAmount(QStringLiteral("19,99")), 19.99);
    EXPECT_DOUBLE_EQ(toAmount(QStringLiteral("19.99")), 19.99);
    EXPECT_DOUBLE_EQ(toAmount(QStringLiteral("abc")), 0.0);
    EXPECT_DOUBLE_EQ(toAmount(QVariant()), 0.0);
}

// Lookup ignores case ("TAHOMA"), and a family that is already installed passes through unchanged.
TEST(FontesTest, NomesDoLayoutViramFontesInstaladas) {
    EXPECT_EQ(mapFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("TAHOMA")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Lucida Console")), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Liberation Serif")),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(reportFont(QStringLiteral("Arial"), 10, true).family(),
              QStringLiteral("Liberation Sans"));
}

struct CasoProgresso {
    int registro;
    int total;
    std::optional<int> esperado;
};

class ProgressoTest : public ::testing::TestWithParam<CasoProgresso> {};

// When progressPercent has no value, showProgress must leave the bar at the value it had (37
// here), so the bar only moves for a defined percentage.
TEST_P(ProgressoTest, PosicaoFicaDentroDaBarra) {
    const CasoProgresso caso = GetParam();
    EXPECT_EQ(progressPercent(caso.registro, caso.total), caso.esperado);

    QProgressBar barra;
    barra.setRange(0, 100);
    barra.setValue(37);
    showProgress(barra, caso.registro, caso.total);
    EXPECT_EQ(barra.value(), caso.esperado.value_or(37));
}

// With 101 records, record 1 gives 1 and record 50 gives 50; from the last record on the value is
// held at 100; a total of 1 or 0 gives no value at all.
INSTANTIATE_TEST_SUITE_P(Relatorio, ProgressoTest,
                         ::testing::Values(CasoProgresso{1, 101, 1}, CasoProgresso{50, 101, 50},
                                           // Past the end of the formula: held at 100.
                                           CasoProgresso{101, 101, 100}, CasoProgresso{3, 3, 100},
                                           CasoProgresso{1, 1, std::nullopt},
                                           CasoProgresso{0, 0, std::nullopt}));

} // namespace
