#include "labels/UnitEtiqSimpQui.h"

#include "core/Numeros.h"
#include "labels/LayoutEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "platform/barcode/Barcode.h"
#include "platform/report/Fonts.h"

#include <array>

using namespace report;

namespace {

constexpr double kLargura = 140;
// One dot of the 203 dpi label printers, in report pixels (1/96 inch).
constexpr double kPontoDaImpressora = 96.0 / 203;

// The bars in whole dots of the label printer: a 14-character code at a
// fraction of a dot per bar does not scan.
void barrasEmPontos(QPainter& pintor, const QRectF& caixa, const QString& codigo) {
    barcode::drawCode39InDots(pintor, caixa, codigo, kPontoDaImpressora);
}

} // namespace

TFormEtiqSimpQui::TFormEtiqSimpQui(std::shared_ptr<const ReportSource> linhas) {
    const LayoutEtiqueta layout = layoutEtiquetasSimples();
    Report& r = QuickRep1;
    r.setTitle(QStringLiteral("Etiquetas Simples"));
    r.setPaper(Paper::A4);
    r.setMargins(10, layout.topoMm, 10, 7);
    const QFont nome = reportFont(QStringLiteral("Arial"), 7);
    const QFont preco = reportFont(QStringLiteral("Arial"), 8);

    Band& banda = r.addBand(BandType::Detail, layout.altura);
    struct Posicao {
        Label* nome;
        Label* preco;
        Barcode* barras;
    };
    std::array<Posicao, 5> posicoes;
    for (int p = 0; p < 5; ++p) {
        const double x = layout.esquerda[p];
        // The last position stops at the edge of the band.
        const double largura = std::max(20.0, std::min(kLargura, r.bandWidth() - x));
        posicoes[p].nome = &banda.addLabel({x, 0, largura, 12});
        posicoes[p].nome->setFont(nome).setClipped();
        posicoes[p].preco = &banda.addLabel({x, 12, largura, 15});
        posicoes[p].preco->setFont(preco).setClipped();
        posicoes[p].barras = &banda.addBarcode({x, 28, largura, 27}, barrasEmPontos);
    }
    banda.setBeforePrint([posicoes](Band& b) {
        for (int p = 1; p <= 5; ++p) {
            const Posicao& pos = posicoes[p - 1];
            pos.nome->setText(b.value(campoNome(p)).toString().left(15));
            const double valor = leNumero(b.value(campoPreco(p)).toString()).value_or(0);
            pos.preco->setText(QStringLiteral("R$ ") +
                               formataMascara(QStringLiteral("#0.00"), valor));
            pos.barras->setCode(b.value(campoCodigo(p)).toString().trimmed());
        }
        return true;
    });

    r.setSource(std::move(linhas));
}
