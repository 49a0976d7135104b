#include "labels/UnitEtiqBar3.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "labels/LayoutEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "platform/barcode/Barcode.h"
#include "platform/report/Fonts.h"

#include <array>

using namespace report;

namespace {

constexpr double kLargura = 170;
constexpr double kLinha = 11;

} // namespace

TFormEtiqBar3::TFormEtiqBar3(std::shared_ptr<const ReportSource> linhas, const QString& empresa) {
    const LayoutEtiqueta layout = layoutPaginaDigitada();
    Report& r = QuickRep1;
    r.setTitle(QStringLiteral("Etiquetas Codigo de Barra"));
    r.setPaper(Paper::A4);
    r.setMargins(10, layout.topoMm, 10, 7);
    r.setFont(reportFont(QStringLiteral("Arial"), 7));

    Band& banda = r.addBand(BandType::Detail, layout.altura);
    struct Posicao {
        Label* empresa;
        Label* codigo;
        Label* preco;
        Label* nome;
        Barcode* barras;
    };
    std::array<Posicao, 4> posicoes;
    for (int p = 0; p < 4; ++p) {
        const double x = layout.esquerda[p];
        Posicao& pos = posicoes[p];
        pos.empresa = &banda.addLabel({x, 0, kLargura, kLinha});
        pos.codigo = &banda.addLabel({x, kLinha, kLargura, kLinha});
        pos.preco = &banda.addLabel({x, 2 * kLinha, kLargura, kLinha});
        pos.nome = &banda.addLabel({x, 3 * kLinha, kLargura, kLinha});
        for (Label* texto : {pos.empresa, pos.codigo, pos.preco, pos.nome})
            texto->setClipped();
        // Barcode top at 4 * 11 = 44, under the four text lines, 161 wide and 27 high.
        pos.barras = &banda.addBarcode({x, 4 * kLinha, 161, 27}, barcode::drawCode39);
    }
    const QString nomeEmpresa = empresa.left(25);
    banda.setBeforePrint([posicoes, nomeEmpresa](Band& b) {
        // Only position 1's code decides: when it is blank, every position of the band prints
        // blank, whatever the other fields hold.
        const bool vazia = b.value(campoCodigo(1)).toString().trimmed().isEmpty();
        for (int p = 1; p <= 4; ++p) {
            const Posicao& pos = posicoes[p - 1];
            const QString codigo = b.value(campoCodigo(p)).toString();
            // A price that leNumero cannot read prints as zero.
            const double preco = leNumero(b.value(campoPreco(p)).toString()).value_or(0);
            pos.empresa->setText(vazia ? QString() : nomeEmpresa);
            pos.codigo->setText(vazia ? QString() : QStringLiteral("Cod:") + codigo);
            // Price after "R$:", through FormataDireita with mask 0.00 and width 12.
            pos.preco->setText(vazia ? QString()
                                     : QStringLiteral("R$:") +
                                           FormataDireita(QStringLiteral("0.00"), 12, preco));
            // Name cut to 30 characters, as on the range labels.
            pos.nome->setText(vazia ? QString() : b.value(campoNome(p)).toString().left(30));
            pos.barras->setCode(vazia ? QString() : codigo.trimmed());
        }
        return true;
    });

    r.setSource(std::move(linhas));
}
