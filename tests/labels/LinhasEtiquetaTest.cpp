// How the label rows are made from the products, and the product codes they
// are chosen by.

#include "labels/LinhasEtiqueta.h"
#include "core/CodigoProduto.h"

#include <gtest/gtest.h>

namespace {

// Products with codes "1" to the count given and prices in steps of 10; zero gives an empty list.
std::vector<ProdutoEtiqueta> produtos(int quantos) {
    std::vector<ProdutoEtiqueta> lista;
    for (int i = 1; i <= quantos; ++i)
        lista.push_back({QString::number(i), QStringLiteral("PRODUTO %1").arg(i), 10.0 * i});
    return lista;
}

// The codes of each row, positions joined by blanks ("1 2 3 4").
QStringList codigos(const std::vector<LinhaEtiqueta>& linhas, int posicoes) {
    QStringList resultado;
    for (const LinhaEtiqueta& l : linhas) {
        QStringList linha;
        for (int p = 0; p < posicoes; ++p)
            linha << l.etiquetas[p].codigo;
        resultado << linha.join(u' ');
    }
    return resultado;
}

} // namespace

// Index 0 places each product once, left to right up to porLinha, and repeats the last product
// into the free positions of the last row up to porLinha: five products two per row end with "5 5
// ". Indexes 1 and 2 ignore porLinha and give two or three full rows of each product.
TEST(LinhasEtiqueta, ProdutosPorLinhaECopias) {
    const struct {
        int produtos;
        int copias;
        int porLinha;
        QStringList linhas; // the codes of the four positions of each row
    } casos[] = {
        {5, 0, 4, {"1 2 3 4", "5 5 5 5"}},
        {5, 0, 2, {"1 2  ", "3 4  ", "5 5  "}},
        {4, 0, 4, {"1 2 3 4"}},
        {3, 0, 1, {"1   ", "2   ", "3   "}},
        // "04 de cada": two rows of the product in every position.
        {1, 1, 4, {"1 1 1 1", "1 1 1 1"}},
        {1, 1, 1, {"1 1 1 1", "1 1 1 1"}},
        {2, 2, 4, {"1 1 1 1", "1 1 1 1", "1 1 1 1", "2 2 2 2", "2 2 2 2", "2 2 2 2"}},
        {0, 0, 4, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.produtos << " produtos, item " << c.copias << ", "
                                        << c.porLinha << " p/linha");
        // The last argument is left false so the prices are kept; TextosDaEtiqueta shows the true
        // case.
        const auto linhas =
            linhasEtiquetasBarras(produtos(c.produtos), c.copias, c.porLinha, false);
        EXPECT_EQ(codigos(linhas, 4), c.linhas);
    }
}

// Barcode labels cut the name to 25 characters and print the price with a comma and two decimals.
TEST(LinhasEtiqueta, TextosDaEtiqueta) {
    std::vector<ProdutoEtiqueta> lista{
        {QStringLiteral("000025"), QStringLiteral("SHAMPOO HIDRATANTE PROFISSIONAL 1L"), 1234.5},
        {QStringLiteral("ABC"), QStringLiteral("ESCOVA"), 12},
        {QStringLiteral("XYZ"), QStringLiteral("PENTE"), 3}};
    auto linhas = linhasEtiquetasBarras(lista, 0, 1, false);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].etiquetas[0].nome, QStringLiteral("SHAMPOO HIDRATANTE PROFIS"));
    EXPECT_EQ(linhas[0].etiquetas[0].preco, QStringLiteral("1234,50"));
    // The row index pads a numeric code to 14 digits, so 25 becomes 00000000000025.
    EXPECT_EQ(linhas[0].index, QStringLiteral("00000000000025"));
    // Codes that are no number count down from 0.
    EXPECT_EQ(linhas[1].index, QStringLiteral("00000000000000"));
    // XYZ, the second code that is not a number, gets -1, with the sign placed before the 14
    // padded digits.
    EXPECT_EQ(linhas[2].index, QStringLiteral("-00000000000001"));
    // With the last argument true, the price text is left empty.
    linhas = linhasEtiquetasBarras(lista, 0, 1, true);
    EXPECT_EQ(linhas[0].etiquetas[0].preco, QString());

    // Simple labels make a row of five positions, all holding the same product, and drop trailing
    // zeros from the price: 12 and 1234,5.
    const auto simples = linhasEtiquetasSimples(lista);
    ASSERT_EQ(simples.size(), 3u);
    for (const Etiqueta& e : simples[1].etiquetas)
        EXPECT_EQ(e.codigo, QStringLiteral("ABC"));
    EXPECT_EQ(simples[1].etiquetas[4].preco, QStringLiteral("12"));
    EXPECT_EQ(simples[0].etiquetas[0].preco, QStringLiteral("1234,5"));
}

TEST(CodigoProduto, CaixasEProcura) {
    // After trimming, a whole number is padded to six digits; a longer number stays as it is, and
    // text is only trimmed, keeping its case.
    EXPECT_EQ(codigoDaCaixa(QStringLiteral(" 25 ")), QStringLiteral("000025"));
    EXPECT_EQ(codigoDaCaixa(QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(codigoDaCaixa(QStringLiteral(" abc ")), QStringLiteral("abc"));
    // The search order is the six-digit form, then the code as typed, then the code without
    // leading zeros; for "25" the typed and stripped forms are the same, so it appears once.
    EXPECT_EQ(codigosParaProcurar(QStringLiteral("25")),
              (QStringList{QStringLiteral("000025"), QStringLiteral("25")}));
    EXPECT_EQ(
        codigosParaProcurar(QStringLiteral("0025")),
        (QStringList{QStringLiteral("000025"), QStringLiteral("0025"), QStringLiteral("25")}));
    // A code that is not a number is searched only as given.
    EXPECT_EQ(codigosParaProcurar(QStringLiteral("X1")), QStringList{QStringLiteral("X1")});
}
