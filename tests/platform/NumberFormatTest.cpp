#include "platform/system/NumberFormat.h"

#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// One table for the program's one mask formatter: the masks of the reports,
// the receipts and the text routines, with the Brazilian separators.
struct CasoMascara {
    double valor;
    const char* mascara;
    const char* esperado;
};

void PrintTo(const CasoMascara& caso, std::ostream* saida) {
    *saida << caso.valor << " \"" << caso.mascara << "\"";
}

class MascaraTest : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(MascaraTest, FormataComSeparadoresBrasileiros) {
    const CasoMascara caso = GetParam();
    EXPECT_EQ(NumberFormat::format(caso.valor, QString::fromUtf8(caso.mascara)),
              QString::fromUtf8(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Mascaras, MascaraTest,
    ::testing::Values(
        CasoMascara{1234.5, "#,##0.00", "1.234,50"}, CasoMascara{-1234.5, "#,##0.00", "-1.234,50"},
        CasoMascara{0, "#,##0.00", "0,00"}, CasoMascara{0.5, "#,##0.00", "0,50"},
        CasoMascara{1234567.891, "#,##0.00", "1.234.567,89"},
        CasoMascara{999.999, "#,##0.00", "1.000,00"}, CasoMascara{21.989, "0.00", "21,99"},
        // Rounded from 15 significant digits, half away from zero.
        CasoMascara{2.675, "0.00", "2,68"}, CasoMascara{-2.675, "0.00", "-2,68"},
        CasoMascara{1.005, "0.00", "1,01"}, CasoMascara{-0.001, "0.00", "0,00"},
        CasoMascara{12, "0000000", "0000012"}, CasoMascara{1234.56, "##,##0.0", "1.234,6"},
        CasoMascara{1234567, "####0.00", "1234567,00"}, CasoMascara{2.5, "0", "3"},
        CasoMascara{0.25, "#.##", ",25"}, CasoMascara{1.5, "0.0#", "1,5"},
        CasoMascara{1.456, "0.0#", "1,46"}, CasoMascara{1234567.5, "#,##0", "1.234.568"},
        // Literal text before and after the digits, quoted or not.
        CasoMascara{5, "R$0.00", "R$5,00"}, CasoMascara{-5, "R$0.00", "-R$5,00"},
        CasoMascara{1.5, "0.00 kg", "1,50 kg"}, CasoMascara{5, "\"R$ \"#,##0.00", "R$ 5,00"},
        // Sections: positive;negative;zero.
        CasoMascara{-5, "0.00;(0.00)", "(5,00)"}, CasoMascara{0, "0.00;-0.00;\"zero\"", "zero"},
        // No mask: the plain number.
        CasoMascara{19.99, "", "19,99"}, CasoMascara{20, "", "20"},
        CasoMascara{std::numeric_limits<double>::quiet_NaN(), "0.00", ""}));

TEST(MascaraComSeparadoresTest, SeparadoresDoChamador) {
    EXPECT_EQ(NumberFormat::format(1234.5, QStringLiteral("0.000"), u'.', u','),
              QStringLiteral("1234.500"));
    EXPECT_EQ(NumberFormat::format(1234.5, QStringLiteral("#,##0.00"), u'.', u','),
              QStringLiteral("1,234.50"));
}

} // namespace
