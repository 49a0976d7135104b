/*
 * Table-driven tests of the shared routines in core/Rotinas. They cover amounts and numbers in
 * Portuguese words, a right-aligned number mask with Brazilian separators, fixed-width padding and
 * repetition, SQL literals for numbers and dates, "S"/"N" validators, month names, date parts,
 * flag bits, and sharing a QTableView's width among its columns. Each list ends with the inputs
 * the routine must turn away. Every failure prints its input through the << after the check.
 */
#include "core/Rotinas.h"
#include "core/ErroConversao.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// One input and its expected text, both UTF-8, for the table-driven cases.
struct CasoTexto {
    const char* entrada;
    const char* esperado;
};

// "real" is singular only for exactly one. An exact million, billion or trillion is followed by
// "de reais". One decimal digit counts as tens, so "150,5" gives fifty centavos and "0,1" ten.
// Only exactly "100" is written "Cem".
TEST(ExtensoTest, ReaisPorExtenso) {
    const CasoTexto casos[] = {
        {"3456,78", "três mil, quatrocentos e cinquenta e seis reais e setenta e oito centavos"},
        {"1,00", "um real"},
        {"2000", "dois mil reais"},
        {"1000000", "um milhão de reais"},
        {"1001", "um mil e um reais"},
        {"0,01", "um centavo"},
        {"150,5", "cento e cinquenta reais e cinquenta centavos"},
        {"100", "Cem reais"},
        {"21,00", "vinte e um reais"},
        {"0,1", "dez centavos"},
        {"1,", "um real"},
        {"1000000,50", "um milhão de reais e cinquenta centavos"},
        {"2500000", "dois milhões e quinhentos mil reais"},
        {"1001000", "um milhão e um mil reais"},
        {"3000000000", "três bilhões de reais"},
        {"1000000000000", "um trilhão de reais"},
        {"2001000000", "dois bilhões e um milhão de reais"},
        {"5002003000000", "cinco trilhões, dois bilhões e três milhões de reais"},
        {"1001000000,25", "um bilhão, um milhão de reais e vinte e cinco centavos"},
        {"999999999999999,99",
         "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos "
         "e noventa e nove milhões, novecentos e noventa e nove mil, novecentos e noventa e "
         "nove reais e noventa e nove centavos"},
        // Only two decimals are read.
        {"1,999", "um real e noventa e nove centavos"},
        {" 12,00 ", "doze reais"},
        // Outside what the routine is for: no words rather than wrong words.
        {"1000000000000000", ""},
        {"1.234,56", ""},
        {"-5,00", ""},
        {"12a", ""},
        {"", ""},
        {"0", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ExtensoReais(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;
}

// The number form keeps a trailing blank after a units word ("quinze ", "um ") but not after "mil"
// or "milhão". So "2000001", whose last group is not zero, ends with "um ".
TEST(ExtensoTest, NumeroPorExtensoGuardaOBrancoDaUnidade) {
    const CasoTexto casos[] = {
        {"15", "quinze "},
        {"2024", "dois mil e vinte e quatro "},
        {"2025", "dois mil e vinte e cinco "},
        {"1", "um "},
        {"31", "trinta e um "},
        {"100", "Cem "},
        {"2000", "dois mil"},
        {"1000", "um mil"},
        {"1000000", "um milhão"},
        {"2000001", "dois milhões e um "},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ExtensoNumero(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;
}

// The input must be exactly three digits. Leading zeros drop the hundreds ("015" gives "quinze"),
// "000" gives nothing, and two digits or a letter give an empty string.
TEST(ExtensoTest, CentenaDeTresDigitos) {
    const CasoTexto casos[] = {
        {"100", "Cem"},
        {"101", "cento e um"},
        {"015", "quinze"},
        {"090", "noventa"},
        {"200", "duzentos"},
        {"999", "novecentos e noventa e nove"},
        {"110", "cento e dez"},
        {"021", "vinte e um"},
        {"000", ""},
        {"12", ""},
        {"1a0", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ExtensoCentena(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;
}

TEST(FormataDireitaTest, MascarasComSeparadoresBrasileiros) {
    struct Caso {
        const char* mascara;
        int largura;
        double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"0000000", 7, 15, "0000015"},
        {"#,##0.00", 12, 2345.5, "    2.345,50"},
        {"#,##0.00", 12, 1234567.891, "1.234.567,89"},
        {"#,##0.00", 10, -1234.5, " -1.234,50"},
        {"#,##0.00", 8, 0, "    0,00"},
        {"#,##0.00", 8, 999.999, "1.000,00"},
        {"0.00", 10, 2.675, "      2,68"},
        {"0.00", 6, -2.675, " -2,68"},
        {"0.00", 6, 0.005, "  0,01"},
        {"0.00", 6, -0.004, "  0,00"},
        {"0.00", 10, 1234567, "1234567,00"},
        {"##,##0.00", 9, 12345.678, "12.345,68"},
        {"##,##0.00", 9, 0.5, "     0,50"},
        {"####0.00", 8, 0, "    0,00"},
        {"##0.00", 12, 99.995, "      100,00"},
        {"#0.00", 6, 0.5, "  0,50"},
        {"######0.00", 10, 1234567.4, "1234567,40"},
        {"#,##0.0", 8, 1234.56, " 1.234,6"},
        {"#,##0.0", 8, -0.05, "    -0,1"},
        {"##,##0.0", 12, 0.04, "         0,0"},
        {"####0.0", 7, 99.95, "  100,0"},
        {"###.#", 10, 12, "        12"},
        {"###.#", 10, 12.34, "      12,3"},
        {"###.#", 10, 0, "          "},
        {"0000", 4, 7, "0007"},
        {"000000", 14, 123, "        000123"},
        {"00000", 5, 7.6, "00008"},
        {"#,##0.000", 12, 1234.5, "   1.234,500"},
        {"R$0.00", 12, 5, "      R$5,00"},
        // Longer than the width: whole, never cut.
        {"0000", 4, 12345, "12345"},
        {"#,##0.00", 5, 2345.5, "2.345,50"},
        {"#,##0.00", 0, 1, "1,00"},
        // At most 19 blanks in front.
        {"0", 40, 5, "                   5"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FormataDireita(QString::fromUtf8(caso.mascara), caso.largura, caso.valor),
                  QString::fromUtf8(caso.esperado))
            << caso.mascara << " " << caso.largura << " " << caso.valor;
}

TEST(TextoFixoTest, AlinhaEsquerdaEReplica) {
    // Text is cut to the width or padded with blanks. A width of zero or less gives empty. Padding
    // stops at 150 blanks, so "x" at width 200 has 151 characters. Width counts characters, so
    // "Ação" gets two blanks to reach 6.
    EXPECT_EQ(AlinhaEsquerda(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 14),
              QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(AlinhaEsquerda(QString(), 5), QStringLiteral("     "));
    EXPECT_EQ(AlinhaEsquerda(QStringLiteral("Ação"), 6), QStringLiteral("Ação  "));
    EXPECT_EQ(AlinhaEsquerda(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(AlinhaEsquerda(QStringLiteral("abc"), -3), QString());
    EXPECT_EQ(AlinhaEsquerda(QStringLiteral("x"), 200).size(), 151); // 150 blanks at most

    EXPECT_EQ(Replica(QStringLiteral("="), 38), QString(38, u'='));
    // The count is repetitions, not characters: "-=" three times is six characters.
    EXPECT_EQ(Replica(QStringLiteral("-="), 3), QStringLiteral("-=-=-="));
    EXPECT_EQ(Replica(QStringLiteral("="), 0), QString());
    EXPECT_EQ(Replica(QStringLiteral("="), -2), QString());
}

TEST(SqlTest, FloatSqlComPontoETresDecimais) {
    // Always a dot and three decimals. Halves round away from zero (0.0005 gives "0.001"), and a
    // negative that rounds to zero is written without a sign.
    EXPECT_EQ(FloatSQL(12.5), QStringLiteral("12.500"));
    EXPECT_EQ(FloatSQL(-3), QStringLiteral("-3.000"));
    EXPECT_EQ(FloatSQL(1234567.8915), QStringLiteral("1234567.892"));
    EXPECT_EQ(FloatSQL(0.0005), QStringLiteral("0.001"));
    EXPECT_EQ(FloatSQL(-0.0004), QStringLiteral("0.000"));
    EXPECT_EQ(FloatSQL(0), QStringLiteral("0.000"));
}

TEST(SqlTest, DatasParaSql) {
    // Day and month swap places inside quotes. The long form writes four-digit years, expanding a
    // two-digit "24" to 2024; the short form writes two. Single-digit parts are zero-padded.
    EXPECT_EQ(DataSQL(QStringLiteral("05/03/24")), QStringLiteral("'03/05/2024'"));
    EXPECT_EQ(DataSQLCurta(QStringLiteral("05/03/24")), QStringLiteral("'03/05/24'"));
    EXPECT_EQ(DataSQL(QStringLiteral("31/12/1999")), QStringLiteral("'12/31/1999'"));
    EXPECT_EQ(DataSQLCurta(QStringLiteral("1/2/2030")), QStringLiteral("'02/01/30'"));
    // An impossible day, the empty mask and an empty string all throw ErroConversao instead of
    // producing a literal.
    EXPECT_THROW(DataSQL(QStringLiteral("31/02/24")), ErroConversao);
    EXPECT_THROW(DataSQLCurta(QStringLiteral("  /  /  ")), ErroConversao);
    EXPECT_THROW(DataSQL(QString()), ErroConversao);
}

TEST(ValidacaoTest, ValidaDataEValidaNumero) {
    // A leap day, single-digit parts and a four-digit year are accepted. Day 31 of February, month
    // 13, the blank mask, empty text and words are refused.
    const CasoTexto datas[] = {
        {"05/03/24", "S"}, {"29/02/24", "S"}, {"31/02/24", "N"}, {"  /  /  ", "N"},
        {"", "N"},         {"5/3/2024", "S"}, {"05/13/24", "N"}, {"hoje", "N"},
    };
    for (const auto& caso : datas)
        EXPECT_EQ(ValidaData(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;

    // Numbers follow the Brazilian form: comma decimal, dot thousands. A dot as decimal point
    // ("12.5") or two commas are refused. Surrounding blanks, a leading comma, a minus sign and
    // zero are accepted.
    const CasoTexto numeros[] = {
        {"12,5", "S"}, {"12a", "N"},      {"", "N"},     {"-3", "S"},  {"0", "S"},
        {",5", "S"},   {"1.234,56", "S"}, {"12.5", "N"}, {" 7 ", "S"}, {"1,2,3", "N"},
    };
    for (const auto& caso : numeros)
        EXPECT_EQ(ValidaNumero(QString::fromUtf8(caso.entrada)), QString::fromUtf8(caso.esperado))
            << caso.entrada;
}

TEST(DataPorPartesTest, NomeMesEParteData) {
    const char* nomes[] = {"Janeiro", "Fevereiro", "Marco",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Month names come without accents ("Marco"), and an invalid QDate gives an empty name.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(NomeMes(QDate(2025, mes, 1)), QString::fromUtf8(nomes[mes - 1]));
    EXPECT_EQ(NomeMes(QDate()), QString());

    const QDate data(2025, 3, 15);
    // Part 1 is the day, 2 the month and 3 the year; any other part gives -1.
    EXPECT_EQ(ParteData(1, data), 15);
    EXPECT_EQ(ParteData(2, data), 3);
    EXPECT_EQ(ParteData(3, data), 2025);
    EXPECT_EQ(ParteData(4, data), -1);
    EXPECT_EQ(ParteData(0, data), -1);
}

// bit is a flag's value, not a position. 37 = 32+4+1, so 1, 4 and 32 are "S" and 2, 8 and 16 are
// "N". A value that is not a power of two, like 3, is "N" even when the mask holds both bits. A
// negative mask is "N" for every bit.
TEST(TemBitTest, BitsDaMascaraDeDireitos) {
    struct Caso {
        int mascara;
        int bit;
        const char* esperado;
    };
    const Caso casos[] = {
        {37, 1, "S"},  {37, 4, "S"},    {37, 32, "S"}, {37, 2, "N"},    {37, 8, "N"},
        {37, 16, "N"}, {0, 1, "N"},     {0, 32, "N"},  {0, 128, "N"},   {63, 32, "S"},
        {63, 64, "N"}, {255, 128, "S"}, {255, 1, "S"}, {128, 128, "S"}, {1, 1, "S"},
        {2, 1, "N"},   {7, 3, "N"},     {-1, 1, "N"},  {-1, 32, "N"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TemBit(caso.mascara, caso.bit), QString::fromUtf8(caso.esperado))
            << caso.mascara << " bit " << caso.bit;
}

// Three captioned columns and two empty rows, shown at 640x200 so the viewport has a real width
// before AjustaColunas runs.
class AjustaColunasTest : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.setColumnCount(3);
        modelo.setRowCount(2);
        modelo.setHorizontalHeaderLabels(
            {QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("Obs")});
        grade.setModel(&modelo);
        // Qt keeps a section at least as wide as its font asks: not below a
        // caption's width with every font a machine may have.
        grade.horizontalHeader()->setMinimumSectionSize(1);
        grade.resize(640, 200);
        grade.show();
    }
    // A column's starting width: its caption's advance plus one 'A'. The test takes the surplus as
    // the viewport width less these three starting widths.
    int titulo(int coluna) const {
        return grade.fontMetrics().horizontalAdvance(
            modelo.headerData(coluna, Qt::Horizontal).toString() + u'A');
    }
    QStandardItemModel modelo;
    QTableView grade;
};

// PapelTamanhoCampo is read from each header as the column's weight. 30 gives weight 30. 0 keeps
// the column at its caption width. A missing value gives weight 1, so the total weight is 31.
TEST_F(AjustaColunasTest, SobraRepartidaPeloTamanhoDoCampo) {
    modelo.setHeaderData(0, Qt::Horizontal, 30, PapelTamanhoCampo); // text field
    modelo.setHeaderData(1, Qt::Horizontal, 0, PapelTamanhoCampo);  // number
    // column 2 has no field: weight 1
    AjustaColunas(&grade);

    const int largura = grade.viewport()->width();
    const int sobra = largura - titulo(0) - titulo(1) - titulo(2);
    ASSERT_GT(sobra, 0);
    // Integer shares of the surplus. With a surplus of 310, column 0 gains 310*30/31 = 300 and
    // column 2 gains 310/31 = 10.
    EXPECT_EQ(grade.columnWidth(0), titulo(0) + sobra * 30 / 31);
    EXPECT_EQ(grade.columnWidth(1), titulo(1));
    EXPECT_EQ(grade.columnWidth(2), titulo(2) + sobra / 31);
    const int soma = grade.columnWidth(0) + grade.columnWidth(1) + grade.columnWidth(2);
    EXPECT_LE(soma, largura);
    // The two truncated divisions each lose less than one pixel, so the sum falls short of the
    // viewport by at most two.
    EXPECT_GT(soma, largura - 3);
}

TEST_F(AjustaColunasTest, SemPesosColunasIguais) {
    for (int c = 0; c < 3; ++c)
        modelo.setHeaderData(c, Qt::Horizontal, 0, PapelTamanhoCampo);
    AjustaColunas(&grade);
    // When every weight is zero the columns come out equal: the viewport width less six 'A'
    // advances, divided by three.
    const int esperado = (grade.viewport()->width() -
                          grade.fontMetrics().horizontalAdvance(QStringLiteral("AAAAAA"))) /
                         3;
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grade.columnWidth(c), esperado);
    AjustaColunas(nullptr); // nothing to fit, nothing happens
}

} // namespace
