/*
 * Reads the label layouts from the INI files in the salon folder and lists the boxes the layout
 * windows edit. Each layout function opens its file once through Linhas and asks it for every line
 * with two fallbacks, one for a missing file and one for a bad line. The caixasEtiqueta lists name
 * file lines that the layout readers also read.
 */
#include "labels/LayoutEtiqueta.h"

#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

namespace {

// Line `linha` as a whole number: `semArquivo` when there is no file,
// `semLinha` when the line is missing or is no whole number.
class Linhas {
public:
    // The file is read once here, and m_existe records whether that read succeeded, which is what
    // separates the two fallbacks.
    explicit Linhas(const QString& caminho) : m_arquivo(caminho) { m_existe = m_arquivo.read(); }
    int valor(int linha, int semArquivo, int semLinha) const {
        if (!m_existe)
            return semArquivo;
        bool inteiro = false;
        const int n = m_arquivo.lineOr(linha, QString()).trimmed().toInt(&inteiro);
        return inteiro ? n : semLinha;
    }

private:
    SettingsFile m_arquivo;
    bool m_existe = false;
};

// The captions are UTF-8 literals, and reading them as UTF-8 keeps accents such as the one in
// "Distância".
QString nomeCaixa(const char* texto) {
    return QString::fromUtf8(texto);
}

} // namespace

QString arquivoEtiqueta1() {
    return DataFolder::inSalao(QStringLiteral("etiqueta1.INI"));
}

QString arquivoEtiqueta2() {
    return DataFolder::inSalao(QStringLiteral("etiqueta2.INI"));
}

LayoutEtiqueta layoutEtiquetasDeBarras() {
    const Linhas l(arquivoEtiqueta1());
    LayoutEtiqueta layout;
    // The two fallback sets of the barcode layout differ; the defaults in caixasEtiqueta1 match
    // the missing-line set (64, 30, 213, 385, 565, 11).
    layout.altura = l.valor(0, 71, 64);
    layout.esquerda = {l.valor(1, 8, 30), l.valor(2, 184, 213), l.valor(3, 360, 385),
                       l.valor(4, 536, 565), 0};
    layout.topoMm = l.valor(5, 7, 11);
    layout.fonte = l.valor(7, 7, 6);
    return layout;
}

LayoutEtiqueta layoutPaginaDigitada() {
    const Linhas l(arquivoEtiqueta1());
    LayoutEtiqueta layout;
    layout.altura = l.valor(0, 71, 71);
    layout.esquerda = {l.valor(1, 8, 8), l.valor(2, 184, 184), l.valor(3, 360, 360),
                       l.valor(4, 536, 536), 0};
    layout.topoMm = l.valor(5, 7, 7);
    return layout;
}

LayoutEtiqueta layoutEtiquetasSimples() {
    const Linhas l(arquivoEtiqueta2());
    LayoutEtiqueta layout;
    layout.altura = l.valor(0, 80, 80);
    layout.esquerda = {l.valor(1, 1, 1), l.valor(2, 150, 150), l.valor(3, 300, 300),
                       l.valor(4, 450, 450), l.valor(5, 600, 600)};
    layout.topoMm = l.valor(8, 12, 12);
    return layout;
}

QList<CaixaLayout> caixasEtiqueta1() {
    return {
        {nomeCaixa("Alinhamento do top da Etiqueta (Vertical)"), 5, QStringLiteral("11")},
        {nomeCaixa("Distância de uma etiqueta para outra (Vertical)"), 0, QStringLiteral("64")},
        {nomeCaixa("Distância da Etiqueta margem para 1 (Horizontal)"), 1, QStringLiteral("30")},
        {nomeCaixa("Distância da Etiqueta 1 para a 2 (Horizontal)"), 2, QStringLiteral("213")},
        {nomeCaixa("Distância da Etiqueta 2 para a 3 (Horizontal)"), 3, QStringLiteral("385")},
        {nomeCaixa("Distância da Etiqueta 3 para a 4 (Horizontal)"), 4, QStringLiteral("565")},
    };
}

QList<CaixaLayout> caixasEtiqueta2() {
    return {
        {nomeCaixa("Alinhamento do top da Etiqueta (Vertical)"), 8, QStringLiteral("12")},
        {nomeCaixa("Distância de uma etiqueta para outra (Vertical)"), 0, QStringLiteral("57")},
        {nomeCaixa("Distância da Etiqueta margem para 1 (Horizontal)"), 1, QStringLiteral("4")},
        {nomeCaixa("Distância da Etiqueta 1 para a 2 (Horizontal)"), 2, QStringLiteral("109")},
        {nomeCaixa("Distância da Etiqueta 2 para a 3 (Horizontal)"), 3, QStringLiteral("213")},
        {nomeCaixa("Distância da Etiqueta 3 para a 4 (Horizontal)"), 4, QStringLiteral("322")},
        {nomeCaixa("Distância da Etiqueta 4 para a 5 (Horizontal)"), 5, QStringLiteral("428")},
        {nomeCaixa("Distância da Etiqueta 5 para a 6 (Horizontal)"), 6, QStringLiteral("534")},
        {nomeCaixa("Distância da Etiqueta 6 para a 7 (Horizontal)"), 7, QStringLiteral("640")},
    };
}
