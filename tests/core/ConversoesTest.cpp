/*
 * Tests the text conversions used by data entry. Dates are read as dd/mm/yy or dd/mm/yyyy against
 * an explicit "today", and numbers use a decimal comma with dots between thousands. Values are
 * rounded to cents, and a field's text is checked against its column's range and sign. Most tests
 * are tables of cases run in a loop, and each failure is tagged with its input text. The le*
 * readers return an optional that is empty on bad text, while the converte* ones throw
 * ErroConversao.
 */
#include "core/Datas.h"
#include "core/ErroConversao.h"
#include "core/Numeros.h"

#include <gtest/gtest.h>

namespace {

// A two-digit year lands in the one year ending in those digits within today's year minus 50 to
// plus 49. For example, in 2026 that is 1976..2075, so "75" gives 2075 and "76" gives 1976.
TEST(DatasTest, AnoDeDoisDigitosCaiNaJanelaDeCemAnos) {
    struct Caso {
        QDate hoje;
        const char* texto;
        int ano;
    };
    const Caso casos[] = {
        // In 2026 the window runs from 1976 to 2075.
        {QDate(2026, 7, 15), "01/01/75", 2075},
        {QDate(2026, 7, 15), "01/01/76", 1976},
        {QDate(2026, 7, 15), "31/12/99", 1999},
        {QDate(2026, 7, 15), "01/01/00", 2000},
        {QDate(2026, 7, 15), "01/01/30", 2030},
        {QDate(2026, 7, 15), "15/03/26", 2026},
        // In 2000 it runs from 1950 to 2049.
        {QDate(2000, 1, 1), "01/01/49", 2049},
        {QDate(2000, 1, 1), "01/01/50", 1950},
        // In 2090 from 2040 to 2139.
        {QDate(2090, 6, 1), "01/01/39", 2139},
        {QDate(2090, 6, 1), "01/01/40", 2040},
        // Four digits are taken as they are.
        {QDate(2026, 7, 15), "01/01/1975", 1975},
        {QDate(2026, 7, 15), "01/01/2080", 2080},
    };
    for (const auto& caso : casos) {
        // "Today" is passed in so the cases do not depend on the clock.
        const auto data = leData(QString::fromUtf8(caso.texto), caso.hoje);
        ASSERT_TRUE(data.has_value()) << caso.texto;
        // The message carries the reference year because the same text maps to different years
        // under different "todays".
        EXPECT_EQ(data->year(), caso.ano) << caso.texto << " em " << caso.hoje.year();
    }
}

TEST(DatasTest, LeDiaEMesComOuSemZeroEBrancosDaMascara) {
    const QDate hoje(2026, 7, 15);
    EXPECT_EQ(leData(QStringLiteral("05/03/24"), hoje), QDate(2024, 3, 5));
    EXPECT_EQ(leData(QStringLiteral("5/3/24"), hoje), QDate(2024, 3, 5));
    // Blanks left by the input mask before a single-digit day or month are accepted.
    EXPECT_EQ(leData(QStringLiteral(" 5/ 3/24"), hoje), QDate(2024, 3, 5));
    // 2024 is a leap year, so 29 February is valid here and refused for 2025 below.
    EXPECT_EQ(leData(QStringLiteral("29/02/24"), hoje), QDate(2024, 2, 29));
}

TEST(DatasTest, TextosQueNaoSaoDatas) {
    // Impossible days, zero or out-of-range fields, an empty mask, other separators, the wrong
    // count of parts, years of 1, 3 or 5 digits, year 0000, trailing text, a sign and a
    // three-digit day are all refused rather than adjusted.
    const char* textos[] = {
        "31/02/24", "29/02/25",  "31/04/24",    "32/01/24",   "00/01/24",  "15/00/24", "15/13/24",
        "  /  /  ", "",          "05/03",       "05/03/24/1", "05-03-24",  "05.03.24", "aa/bb/cc",
        "05/03/2",  "05/03/202", "05/03/20245", "05/03/0000", "05/03/24x", "-5/03/24", "123/1/24",
    };
    for (const char* texto : textos)
        EXPECT_FALSE(leData(QString::fromUtf8(texto), QDate(2026, 7, 15)).has_value()) << texto;
}

TEST(DatasTest, ConverteDataLevantaErroComOTexto) {
    EXPECT_EQ(converteData(QStringLiteral("01/12/24")), QDate(2024, 12, 1));
    // A try/catch is used instead of EXPECT_THROW so the message can be checked to quote the
    // refused text.
    try {
        converteData(QStringLiteral("31/02/24"));
        FAIL() << "esperava ErroConversao";
    } catch (const ErroConversao& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("'31/02/24'"))) << e.what();
    }
}

TEST(DatasTest, FormataDataComAnoDeDoisDigitos) {
    EXPECT_EQ(formataData(QDate(2024, 3, 5)), QStringLiteral("05/03/24"));
    EXPECT_EQ(formataData(QDate(1999, 12, 31)), QStringLiteral("31/12/99"));
    // An invalid QDate is shown as an empty string.
    EXPECT_EQ(formataData(QDate()), QString());
    // What is shown reads back as the same date.
    const QDate hoje(2026, 7, 15);
    // 2030 is shown as "02/01/30", and under a 2026 "today" "30" falls back to 2030. The round
    // trip holds only for years inside the window.
    EXPECT_EQ(leData(formataData(QDate(2030, 1, 2)), hoje), QDate(2030, 1, 2));
}

TEST(NumerosTest, LeNumerosComVirgulaDecimal) {
    struct Caso {
        const char* texto;
        double valor;
    };
    // Dots must split digits in groups of three, and the comma is the decimal mark. A sign,
    // surrounding spaces, leading zeros and an empty side of the comma are accepted.
    const Caso casos[] = {
        {"12,5", 12.5},       {"12", 12},
        {" -12,5 ", -12.5},   {"+7", 7},
        {",5", 0.5},          {"5,", 5},
        {"0,01", 0.01},       {"1.234,56", 1234.56},
        {"1.234", 1234},      {"12.345.678,9", 12345678.9},
        {"-1.000,00", -1000}, {"0001,50", 1.5},
    };
    for (const auto& caso : casos) {
        const auto valor = leNumero(QString::fromUtf8(caso.texto));
        ASSERT_TRUE(valor.has_value()) << caso.texto;
        EXPECT_DOUBLE_EQ(*valor, caso.valor) << caso.texto;
    }
}

TEST(NumerosTest, TextosQueNaoSaoNumeros) {
    // A lone point is not a decimal point ("1.5" could be 15 typed with a slip, or
    // one and a half): the edits turn a typed "." into "," before it gets here.
    const char* textos[] = {"",      "   ",   "12a",    "a12",    "12.5", "1.23", "1.2345",
                            ".5",    "1,2,3", ",",      "-",      "+",    "- 5",  "1e3",
                            "1 234", "R$5",   "12,5.0", "1..234", "--5",  "0x10", "1.234.56"};
    // Besides the lone point, the list refuses badly grouped dots ("1.23", "1.2345", "1.234.56"),
    // exponents, hex, inner spaces, a currency sign, doubled signs and a second comma.
    for (const char* texto : textos)
        EXPECT_FALSE(leNumero(QString::fromUtf8(texto)).has_value()) << texto;
    // converteNumero throws where leNumero would return empty.
    EXPECT_THROW(converteNumero(QStringLiteral("12a")), ErroConversao);
    EXPECT_DOUBLE_EQ(converteNumero(QStringLiteral("3,25")), 3.25);
}

TEST(NumerosTest, ArredondaCentavosPelaMetadeParaLongeDoZero) {
    struct Caso {
        double valor;
        double esperado;
    };
    const Caso casos[] = {
        // 1.005 and 2.675 are stored a hair below; the cents are those written.
        {1.005, 1.01},    {2.675, 2.68},
        {-2.675, -2.68},  {0.125, 0.13},
        {0.124, 0.12},    {10.0 / 3, 3.33},
        {-0.004, 0.0},    {0.1 + 0.2, 0.3},
        {1999.995, 2000}, {1000000000.005, 1000000000.01},
        {0, 0},
    };
    // EXPECT_DOUBLE_EQ allows a difference of a few ULPs, so a result built by multiply-and-divide
    // still compares equal to the literal.
    for (const auto& caso : casos)
        EXPECT_DOUBLE_EQ(arredondaCentavos(caso.valor), caso.esperado) << caso.valor;
    // The same rounding to any count of places: 2.0005 to 3 places gives 2.001.
    EXPECT_DOUBLE_EQ(arredondaCasas(2.0005, 3), 2.001);
}

} // namespace

// The checked reader of a field for its column: the range is tested on the
// value read, before any narrower conversion, so that no text overflows; the
// refusal names the field.
TEST(NumerosTest, CampoLidoParaASuaColuna) {
    // preco is the money column with negatives refused; inteira is the integer column.
    const ColunaNumerica dinheiro = kColunaDinheiro;
    const ColunaNumerica preco = kColunaDinheiro.semNegativo();
    const ColunaNumerica inteira = kColunaInteira;
    // valor is compared only for accepted cases, and recusa is the exact message, empty when
    // accepted.
    const struct {
        const char* texto;
        const ColunaNumerica* coluna;
        SituacaoNumero situacao;
        double valor;
        const char* recusa;
    } casos[] = {
        {"12,345", &dinheiro, SituacaoNumero::Aceito, 12.35, ""},
        {"-5", &dinheiro, SituacaoNumero::Aceito, -5, ""},
        {"9.999.999.999.999,99", &dinheiro, SituacaoNumero::Aceito, 9999999999999.99, ""},
        {"9999999999999,999", &dinheiro, SituacaoNumero::GrandeDemais, 0,
         "O valor de \"Campo\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"99999999999999999", &dinheiro, SituacaoNumero::GrandeDemais, 0,
         "O valor de \"Campo\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"-12345678901234567890123456789012345678901234567890", &dinheiro,
         SituacaoNumero::GrandeDemais, 0,
         "O valor de \"Campo\" é grande demais: o campo aceita até 9.999.999.999.999,99."},
        {"-0,001", &preco, SituacaoNumero::Negativo, 0,
         "O valor de \"Campo\" não pode ser negativo."},
        {"1e308", &dinheiro, SituacaoNumero::NaoNumero, 0,
         "O valor de \"Campo\" não é um número: 1e308"},
        {"12,3,4", &dinheiro, SituacaoNumero::NaoNumero, 0,
         "O valor de \"Campo\" não é um número: 12,3,4"},
        {"  ", &dinheiro, SituacaoNumero::Vazio, 0, "Informe o valor de \"Campo\"."},
        {"2147483647", &inteira, SituacaoNumero::Aceito, 2147483647, ""},
        {"-2147483648", &inteira, SituacaoNumero::Aceito, -2147483648.0, ""},
        {"2147483648", &inteira, SituacaoNumero::GrandeDemais, 0,
         "O valor de \"Campo\" é grande demais: o campo aceita até 2.147.483.647."},
        {"1,5", &inteira, SituacaoNumero::NaoInteiro, 0,
         "O valor de \"Campo\" deve ser um número inteiro."},
    };
    for (const auto& c : casos) {
        const NumeroDigitado lido =
            leCampoNumerico(QStringLiteral("Campo"), QString::fromLatin1(c.texto), *c.coluna);
        EXPECT_EQ(lido.situacao, c.situacao) << c.texto;
        EXPECT_EQ(lido.recusa, QString::fromUtf8(c.recusa)) << c.texto;
        if (lido.aceito()) {
            EXPECT_DOUBLE_EQ(lido.valor, c.valor) << c.texto;
        }
    }
    // unidades gives the value in whole cents for a money column: 9.999.999.999.999,99 times 100
    // is 999999999999999. An empty field name is accepted.
    EXPECT_EQ(
        leCampoNumerico({}, QStringLiteral("9.999.999.999.999,99"), dinheiro).unidades(dinheiro),
        999999999999999);
    // Eleven digits do not fit an int and give empty; surrounding spaces and leading zeros are
    // allowed.
    EXPECT_EQ(leInteiro(QStringLiteral("99999999999")), std::nullopt);
    EXPECT_EQ(leInteiro(QStringLiteral(" 042 ")), 42);
}
