// Filter texts as windows write them, turned into SQL with bound values, and
// the value conversions the data layer applies to typed text.

#include "platform/db/Filter.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"

#include <gtest/gtest.h>

namespace {

// Resolves a column name for filterToSql: the name is upper-cased, so "Caixa" and "caixa" both
// become "CAIXA" in the SQL, and each known column gets its field type; any other name returns
// nullopt, which is how "Mesa" and "SENHA" come to be refused.
std::optional<FilterColumn> colunas(const QString& nome) {
    const QString n = nome.toUpper();
    if (n == u"CAIXA" || n == u"TIPO" || n == u"CODIGO")
        return FilterColumn{n, FieldType::Integer};
    if (n == u"NOME")
        return FilterColumn{n, FieldType::Text};
    if (n == u"DATA")
        return FilterColumn{n, FieldType::Date};
    if (n == u"LIMITE")
        return FilterColumn{n, FieldType::Float};
    if (n == u"MEMO")
        return FilterColumn{n, FieldType::Memo};
    return std::nullopt;
}

// A null sql means the text must throw; otherwise parametros lists the bound values in the order
// their placeholders appear.
struct CasoFiltro {
    const char* texto;
    const char* sql;
    QVariantList parametros;
};

// The expectations show each quoted value converted by its column's type: '12' becomes qint64 12
// for an Integer column, a doubled quote becomes one quote, and the date texts are read month
// first with a two-digit year ('12/31/26' is 2026-12-31). A value written first is moved to the
// right with the comparison flipped ('5' < CAIXA gives CAIXA > ?), and <> NULL becomes IS NOT
// NULL.
TEST(FiltroTest, TextoViraCondicaoComValoresLigados) {
    const QList<CasoFiltro> casos = {
        {"CAIXA = '12'", "\"CAIXA\" = ?", {qint64(12)}},
        {" Mesa = '7'", nullptr, {}}, // unknown column: checked below
        {"NOME = 'O''HARA'", "\"NOME\" = ?", {QStringLiteral("O'HARA")}},
        {"DATA >= '12/01/26' AND DATA <= '12/31/26'",
         "\"DATA\" >= ? AND \"DATA\" <= ?",
         {QDate(2026, 12, 1), QDate(2026, 12, 31)}},
        {"Caixa >= '1' and caixa <= '3' and Codigo = '5'and (tipo = '1'or tipo = '7')",
         "\"CAIXA\" >= ? AND \"CAIXA\" <= ? AND \"CODIGO\" = ? AND (\"TIPO\" = ? OR \"TIPO\" = ?)",
         {qint64(1), qint64(3), qint64(5), qint64(1), qint64(7)}},
        {" nome is null", "\"NOME\" IS NULL", {}},
        {"nome IS NOT NULL", "\"NOME\" IS NOT NULL", {}},
        {"NOME <> NULL", "\"NOME\" IS NOT NULL", {}},
        {"Limite <> '0'", "\"LIMITE\" <> ?", {0.0}},
        {"LIMITE > 12.500", "\"LIMITE\" > ?", {12.5}},
        {"'5' < CAIXA", "\"CAIXA\" > ?", {qint64(5)}},
        {"NOT CAIXA = 3", "NOT \"CAIXA\" = ?", {qint64(3)}},
        // A value the column cannot hold is NULL: the comparison selects nothing.
        {"CAIXA = ''", "\"CAIXA\" = ?", {QVariant()}},
        {"CAIXA = 'x'' OR ''1''=''1'", "\"CAIXA\" = ?", {QVariant()}},
    };
    for (const CasoFiltro& c : casos) {
        SCOPED_TRACE(c.texto);
        // Null sql marks a case that must be refused, so only the throw is checked.
        if (!c.sql) {
            EXPECT_THROW(filterToSql(QString::fromUtf8(c.texto), colunas), DatabaseError);
            continue;
        }
        const SqlCondition s = filterToSql(QString::fromUtf8(c.texto), colunas);
        EXPECT_EQ(s.sql.toStdString(), c.sql);
        ASSERT_EQ(s.params.size(), c.parametros.size());
        for (int i = 0; i < s.params.size(); ++i) {
            // Nullness is compared on its own, and values only where a non-null one is expected,
            // so any null matches an expected null.
            EXPECT_EQ(values::isNull(s.params[i]), values::isNull(c.parametros[i])) << i;
            if (!values::isNull(c.parametros[i])) {
                EXPECT_EQ(s.params[i], c.parametros[i]) << i;
            }
        }
    }
}

// Refused texts: an unclosed quote, a missing operator, an unbalanced parenthesis on either side,
// a second statement after a semicolon, an unknown column, a Memo column, a column compared with a
// column, and an unknown operator.
TEST(FiltroTest, TextoMalFormadoOuCampoInvalidoRecusado) {
    for (const char* texto :
         {"CAIXA = '12", "CAIXA 12", "(CAIXA = 1", "CAIXA = 1)", "NOME = 'A'; DROP TABLE CLIENTES",
          "SENHA = '1'", "MEMO = 'a'", "CAIXA = CODIGO", "CAIXA ! 1"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(filterToSql(QString::fromUtf8(texto), colunas), DatabaseError);
    }
}

// hoje is passed as the reference date: with it in 2026, year 24 reads as 2024 and year 80 as
// 1980. parseDate reads day first, and parseSqlDate reads month first, so "03/05/24" is 5 March.
// An impossible day or an empty mask gives no date.
TEST(ValoresTest, ConversaoDeTextoDigitado) {
    const QDate hoje(2026, 6, 15);
    EXPECT_EQ(values::parseDate(QStringLiteral("05/03/24"), hoje), QDate(2024, 3, 5));
    EXPECT_EQ(values::parseDate(QStringLiteral("05/03/80"), hoje), QDate(1980, 3, 5));
    EXPECT_EQ(values::parseDate(QStringLiteral(" 5/ 3/2024"), hoje), QDate(2024, 3, 5));
    EXPECT_FALSE(values::parseDate(QStringLiteral("31/02/24"), hoje));
    EXPECT_FALSE(values::parseDate(QStringLiteral("  /  /  "), hoje));
    EXPECT_EQ(values::parseSqlDate(QStringLiteral("03/05/24"), hoje), QDate(2024, 3, 5));

    // Typed numbers take a comma as the decimal mark and a dot as the thousands separator;
    // trailing letters or empty text give no number.
    EXPECT_EQ(values::parseNumber(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(values::parseNumber(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_FALSE(values::parseNumber(QStringLiteral("12a")));
    EXPECT_FALSE(values::parseNumber(QStringLiteral("")));
    EXPECT_EQ(values::parseInteger(QStringLiteral("03")), 3);

    // Output uses the same marks: 2.675 rounds up to 2,68, and -0.001 rounds to 0,00 with no minus
    // sign.
    EXPECT_EQ(values::formatNumber(QStringLiteral("0.00"), 12.5), QStringLiteral("12,50"));
    EXPECT_EQ(values::formatNumber(QStringLiteral("0.00"), 2.675), QStringLiteral("2,68"));
    EXPECT_EQ(values::formatNumber(QStringLiteral("#,##0.00"), 1234567.8),
              QStringLiteral("1.234.567,80"));
    EXPECT_EQ(values::formatNumber(QStringLiteral("000000"), 42), QStringLiteral("000042"));
    EXPECT_EQ(values::formatNumber(QStringLiteral("0.00"), -0.001), QStringLiteral("0,00"));
    EXPECT_EQ(values::toText(QVariant(35.5), FieldType::Float), QStringLiteral("35,5"));
}

} // namespace
