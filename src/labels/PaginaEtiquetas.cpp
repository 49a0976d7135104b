/*
 * Lays out a Letter page of address labels, three across, fed from an in-memory source.
 * bandasDeEtiquetas turns the address list into rows of twelve named fields.
 * montaPaginaDeEtiquetas places one clipped field per line per label on a detail band and binds it
 * to those field names. Both sides get their names from campo, so the source columns and the band
 * fields always match.
 */
#include "labels/PaginaEtiquetas.h"

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

using namespace report;

namespace {

// Field name for a line (1 to 4) and a label (1 to 3): campo(2, 3) gives "Linha2_3".
QString campo(int linha, int etiqueta) {
    return QStringLiteral("Linha%1_%2").arg(linha).arg(etiqueta);
}

} // namespace

std::shared_ptr<MemorySource> bandasDeEtiquetas(const QList<EnderecoEtiqueta>& enderecos,
                                                bool maiusculas) {
    QStringList campos;
    for (int linha = 1; linha <= 4; ++linha)
        for (int etiqueta = 1; etiqueta <= 3; ++etiqueta)
            campos << campo(linha, etiqueta);
    auto bandas = std::make_shared<MemorySource>(campos);
    for (qsizetype inicio = 0; inicio < enderecos.size(); inicio += 3) {
        QVariantList valores(campos.size());
        for (int etiqueta = 0; etiqueta < 3; ++etiqueta) {
            const EnderecoEtiqueta& e =
                enderecos[std::min<qsizetype>(inicio + etiqueta, enderecos.size() - 1)];
            const QString linhas[4] = {e.nome, e.endereco,
                                       e.cidade + QStringLiteral("  ") + e.estado, e.cep};
            for (int linha = 0; linha < 4; ++linha)
                valores[linha * 3 + etiqueta] =
                    maiusculas ? linhas[linha].toUpper() : linhas[linha];
        }
        bandas->addRow(valores);
    }
    return bandas;
}

Band& montaPaginaDeEtiquetas(Report& r, std::shared_ptr<const ReportSource> linhas) {
    r.setTitle(QStringLiteral("Etiquetas"));
    r.setPaper(Paper::Letter);
    r.setMargins(5, 12, 5, 5);
    r.setFont(reportFont(QStringLiteral("Arial"), 8));
    // Each label gets a third of the band. Its fields are inset 8 on each side, start 6 down and
    // are stacked 15 apart with a height of 14.
    const double largura = r.bandWidth() / 3;
    Band& banda = r.addBand(BandType::Detail, 100);
    for (int etiqueta = 0; etiqueta < 3; ++etiqueta)
        for (int linha = 0; linha < 4; ++linha)
            banda
                .addField({etiqueta * largura + 8, 6.0 + linha * 15, largura - 16, 14},
                          campo(linha + 1, etiqueta + 1))
                .setClipped();
    r.setSource(std::move(linhas));
    return banda;
}
