/*
 * Builds the barcode label report: one detail band with four positions. Their x offsets, the band
 * height, the top margin and the font size come from layoutEtiquetasDeBarras. The constructor
 * creates each position's three text lines and its barcode. A before-print hook then fills the
 * name, the code with price and the barcode of each row from the source fields, and leaves
 * positions past posicoesEmUso blank. The company line is set apart by defineEmpresa. The hook
 * captures this, so posicoesEmUso and the company must be set before the preview runs.
 */
#include "labels/UnitEtiqBar.h"

#include "labels/LayoutEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "platform/barcode/Barcode.h"
#include "platform/report/Fonts.h"

using namespace report;

namespace {

constexpr double kLargura = 170; // of each text of a position
constexpr double kLinha = 12;    // from one text to the next
constexpr QSizeF kBarras{161, 17};

} // namespace

TFormEtiqBar::TFormEtiqBar(std::shared_ptr<const ReportSource> linhas) {
    const LayoutEtiqueta layout = layoutEtiquetasDeBarras();
    Report& r = QuickRep1;
    r.setTitle(QStringLiteral("Etiquetas Codigo de Barra"));
    r.setPaper(Paper::A4);
    r.setMargins(10, layout.topoMm, 10, 7);
    const QFont fonte = reportFont(QStringLiteral("Arial"), layout.fonte);
    r.setFont(fonte);

    Band& banda = r.addBand(BandType::Detail, layout.altura);
    std::array<Label*, 4> nomes = {};
    std::array<Label*, 4> codigos = {};
    std::array<Barcode*, 4> barras = {};
    for (int p = 0; p < 4; ++p) {
        // The barcode stands under the texts of its own position.
        const double x = layout.esquerda[p];
        m_empresa[p] = &banda.addLabel({x, 0, kLargura, kLinha});
        nomes[p] = &banda.addLabel({x, kLinha, kLargura, kLinha});
        codigos[p] = &banda.addLabel({x, 2 * kLinha, kLargura, kLinha});
        for (Label* texto : {m_empresa[p], nomes[p], codigos[p]})
            texto->setClipped();
        // Barcode top at 3 * 12 + 1 = 37, just under the code line that spans 24 to 36.
        barras[p] = &banda.addBarcode({QPointF(x, 3 * kLinha + 1), kBarras}, barcode::draw);
    }
    banda.setBeforePrint([this, nomes, codigos, barras](Band& b) {
        for (int p = 1; p <= 4; ++p) {
            // With posicoesEmUso at 2, positions 3 and 4 get empty texts and an empty code even
            // when the row holds values for them.
            const bool emUso = p <= posicoesEmUso;
            const QString codigo = b.value(campoCodigo(p)).toString();
            // The product name is cut to 30 characters.
            nomes[p - 1]->setText(emUso ? b.value(campoNome(p)).toString().left(30) : QString());
            codigos[p - 1]->setText(
                emUso ? codigo + QLatin1Char(' ') + b.value(campoPreco(p)).toString() : QString());
            // The barcode gets the code without the surrounding spaces the text line keeps.
            barras[p - 1]->setCode(emUso ? codigo.trimmed() : QString());
        }
        return true;
    });

    r.setSource(std::move(linhas));
}

void TFormEtiqBar::defineEmpresa(const QString& empresa) {
    // The company is cut to 20 characters and is the same on every position; it is fixed text, not
    // read per row.
    for (Label* linha : m_empresa)
        linha->setText(empresa.left(20));
}
