/*
 * Turns products into label rows, and the rows into the in-memory table the label reports read.
 * Each row carries an INDEX text and five positions. linhasEtiquetasBarras, linhasEtiquetasSimples
 * and linhaDaPagina each fill these positions in their own pattern through etiquetaDe, and
 * fonteDasEtiquetas flattens every row into sixteen columns. avisoSemCodigoDeBarras separately
 * reports which codes get no barcode.
 */
#include "labels/LinhasEtiqueta.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/barcode/Barcode.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// The longest name a label keeps; etiquetaDe cuts longer names to this length.
constexpr int kNome = 25;

// The product code read as a number in fourteen digits; a code that is not a
// number takes the running number instead (0, -1, -2 …).
QString indexDoCodigo(const QString& codigo, int& semNumero) {
    bool numero = false;
    const double n = codigo.trimmed().toDouble(&numero);
    // semNumero is decremented after it is used, so codes "123", "ABC" and "XYZ" give 123, 0 and
    // -1, each in fourteen digits.
    return FormataDireita(QStringLiteral("00000000000000"), 14, numero ? n : semNumero--);
}

QString indexCorrido(int n) {
    return FormataDireita(QStringLiteral("0000000000000"), 14, n);
}

QString precoDaEtiquetaDeBarras(const ProdutoEtiqueta& p, bool semPreco) {
    // The barcode labels format the price with the two-decimal mask; semPreco gives an empty text
    // instead.
    return semPreco ? QString() : formataMascara(QStringLiteral("0.00"), p.valor);
}

} // namespace

Etiqueta etiquetaDe(const ProdutoEtiqueta& produto, const QString& preco) {
    return Etiqueta{produto.codigo, produto.nome.left(kNome), preco};
}

QString precoComoTexto(double valor) {
    QLocale semMilhar;
    semMilhar.setNumberOptions(QLocale::OmitGroupSeparator);
    // The text has up to fifteen significant digits, no thousands separator and the default
    // locale's decimal sign, so 12.5 gives "12,5" where that sign is a comma.
    return semMilhar.toString(valor, 'g', 15);
}

std::vector<LinhaEtiqueta> linhasEtiquetasBarras(const std::vector<ProdutoEtiqueta>& produtos,
                                                 int copias, int porLinha, bool semPreco) {
    std::vector<LinhaEtiqueta> linhas;
    if (produtos.empty())
        return linhas;
    if (copias <= 0) {
        // Clamped to 1 to 4, so an out-of-range value still fills at least one position and never
        // writes past the fourth.
        porLinha = std::clamp(porLinha, 1, 4);
        int semNumero = 0;
        std::size_t atual = 0;
        while (atual < produtos.size()) {
            LinhaEtiqueta linha;
            // Each row takes its index from its first product.
            linha.index = indexDoCodigo(produtos[atual].codigo, semNumero);
            for (int p = 0; p < porLinha; ++p) {
                // Past the last product the row is completed with the last one.
                const ProdutoEtiqueta& produto = produtos[std::min(atual, produtos.size() - 1)];
                linha.etiquetas[p] =
                    etiquetaDe(produto, precoDaEtiquetaDeBarras(produto, semPreco));
                ++atual;
            }
            linhas.push_back(linha);
        }
        return linhas;
    }
    // In this mode the index runs across all rows instead of following the product codes.
    int corrido = 0;
    for (const ProdutoEtiqueta& produto : produtos) {
        const Etiqueta etiqueta = etiquetaDe(produto, precoDaEtiquetaDeBarras(produto, semPreco));
        // vez runs from 0 to copias inclusive, so item 2 with three products makes nine rows,
        // indexed 0 to 8.
        for (int vez = 0; vez <= copias; ++vez) {
            LinhaEtiqueta linha;
            linha.index = indexCorrido(corrido++);
            // Only four positions are filled; the fifth keeps empty texts.
            std::fill_n(linha.etiquetas.begin(), 4, etiqueta);
            linhas.push_back(linha);
        }
    }
    return linhas;
}

std::vector<LinhaEtiqueta> linhasEtiquetasSimples(const std::vector<ProdutoEtiqueta>& produtos) {
    std::vector<LinhaEtiqueta> linhas;
    int semNumero = 0;
    for (const ProdutoEtiqueta& produto : produtos) {
        LinhaEtiqueta linha;
        linha.index = indexDoCodigo(produto.codigo, semNumero);
        linha.etiquetas.fill(etiquetaDe(produto, precoComoTexto(produto.valor)));
        linhas.push_back(linha);
    }
    return linhas;
}

LinhaEtiqueta linhaDaPagina(int caixa, const ProdutoEtiqueta* produto) {
    LinhaEtiqueta linha;
    // Box 1 gets index 0; a null product leaves every position empty, so the box prints blank.
    linha.index = indexCorrido(caixa - 1);
    if (produto)
        std::fill_n(linha.etiquetas.begin(), 4,
                    etiquetaDe(*produto, precoComoTexto(produto->valor)));
    return linha;
}

QString campoCodigo(int p) {
    // Position 1 uses "Cod1" and "Cus1", while the other positions use lowercase "cod" and "cus".
    return p == 1 ? QStringLiteral("Cod1") : QStringLiteral("cod%1").arg(p);
}
QString campoNome(int p) {
    return QStringLiteral("nom%1").arg(p);
}
QString campoPreco(int p) {
    return p == 1 ? QStringLiteral("Cus1") : QStringLiteral("cus%1").arg(p);
}

std::shared_ptr<report::MemorySource> fonteDasEtiquetas(const std::vector<LinhaEtiqueta>& linhas) {
    // INDEX plus three fields for each of five positions makes sixteen columns, in the same order
    // the values are appended below.
    QStringList campos{QStringLiteral("INDEX")};
    for (int p = 1; p <= 5; ++p)
        campos << campoCodigo(p) << campoNome(p) << campoPreco(p);
    auto fonte = std::make_shared<report::MemorySource>(campos);
    fonte->reserve(int(linhas.size()));
    for (const LinhaEtiqueta& linha : linhas) {
        QVariantList valores{linha.index};
        // All five positions are written, empty ones included, so every row has sixteen values.
        for (const Etiqueta& e : linha.etiquetas)
            valores << e.codigo << e.nome << e.preco;
        fonte->addRow(valores);
    }
    return fonte;
}

QString avisoSemCodigoDeBarras(const std::vector<ProdutoEtiqueta>& produtos) {
    // A long list would push the pages off the screen: the first ones, and how
    // many more.
    constexpr int kMostrados = 10;
    QStringList vistos;
    QStringList linhas;
    for (const ProdutoEtiqueta& p : produtos) {
        const QString codigo = p.codigo.trimmed();
        // Codes are compared trimmed; a code seen before, or one that has a symbology, is skipped.
        if (vistos.contains(codigo) || barcode::symbologyFor(codigo) != barcode::Symbology::None)
            continue;
        // Every failing code is counted, even past the tenth, so the closing line can say how many
        // were left out: 13 failing codes give ten lines and "… e mais 3 produtos.".
        vistos << codigo;
        if (vistos.size() > kMostrados)
            continue;
        QString motivo = QStringLiteral("produto sem código");
        if (!codigo.isEmpty()) {
            QStringList caracteres;
            for (const QChar c : barcode::code39Missing(codigo))
                caracteres << QStringLiteral("\"%1\"").arg(c);
            // When code39Missing lists no character, the reason given is that the code is too
            // long; otherwise each missing character is listed in quotes.
            motivo = caracteres.isEmpty() ? QStringLiteral("código longo demais para o código "
                                                           "de barras")
                                          : QStringLiteral("o código de barras não tem ") +
                                                caracteres.join(QStringLiteral(", "));
        }
        linhas << QStringLiteral("%1 - %2: %3")
                      .arg(codigo.isEmpty() ? QStringLiteral("(vazio)") : codigo, p.nome.trimmed(),
                           motivo);
    }
    // The result is empty when no product failed.
    if (vistos.isEmpty())
        return {};
    if (vistos.size() > kMostrados)
        linhas << QStringLiteral("… e mais %1 produtos.").arg(vistos.size() - kMostrados);
    return QStringLiteral("Etiquetas impressas sem código de barras (o Code 39 só tem letras sem "
                          "acento, números, espaço e - . $ / + %):\n") +
           linhas.join(QLatin1Char('\n'));
}
