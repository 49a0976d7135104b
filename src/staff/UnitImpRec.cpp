/*
 * Lays out one A4 receipt in a single title band: a box with the amount, the company, the history,
 * the city, state and date, and a signature line with the professional's name. Every text is fixed
 * at construction, so the report's source is an empty in-memory list.
 */
#include "staff/UnitImpRec.h"

#include "core/Numeros.h"
#include "platform/report/Fonts.h"

using namespace report;

TFormImpRec::TFormImpRec(const DadosReciboVale& recibo, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const double largura = preparaPagina(r, QStringLiteral("Recibo"), Paper::A4, 11, 20);
    const QFont titulo = reportFont(QStringLiteral("Arial"), 18, true);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 11, true);

    Band& banda = r.addBand(BandType::Title, 330);
    banda.addRectangle({0, 0, largura, 320});
    banda.addLabel({20, 16, 300, 30}, QStringLiteral("R E C I B O")).setFont(titulo);
    // The amount text is parsed and reformatted as "0.00"; unreadable text prints as "R$ 0.00".
    banda
        .addLabel({largura - 220, 18, 200, 24},
                  QStringLiteral("R$ ") +
                      formataMascara(QStringLiteral("0.00"), leNumero(recibo.valor).value_or(0)))
        .setFont(titulo)
        .setAlignment(Align::Right);
    banda.addLabel({20, 80, 120, 18}, QStringLiteral("Recebemos da")).setFont(negrito);
    banda.addLabel({150, 80, largura - 170, 18}, empresa.empresa);
    banda.addLabel({20, 112, 120, 18}, QStringLiteral("Referente a")).setFont(negrito);
    banda.addLabel({150, 112, largura - 170, 18}, recibo.historico);
    banda
        .addLabel({largura - 380, 176, 360, 18},
                  recibo.cidade + QLatin1Char('-') + recibo.estado + QLatin1Char(' ') + recibo.data)
        .setAlignment(Align::Right);
    banda.addHorizontalLine(largura - 360, 260, 340);
    banda.addLabel({largura - 360, 266, 340, 18}, recibo.funcionario).setAlignment(Align::Center);

    // The empty row list leaves the fixed title band as the only thing the receipt needs.
    r.setSource(std::make_shared<MemorySource>(QStringList{}));
}
