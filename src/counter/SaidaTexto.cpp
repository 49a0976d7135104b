/*
 * Routes fixed-pitch text lines to the destination named in the setup: nowhere, the text viewer,
 * or a printer. A print failure is reported to the operator and becomes
 * ResultadoSaida::NaoImpressa.
 */
#include "counter/SaidaTexto.h"

#include "core/uMensagem.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/UnitVisao.h"
#include "platform/print/TextPrinter.h"

ResultadoSaida enviaTexto(const QStringList& linhas, const QString& destino, int tamanhoFonte,
                          const QString& trabalho, const QString& avisoFalha, QWidget* pai) {
    switch (destinoDe(destino)) {
    case Destino::NaoImprimir:
        return ResultadoSaida::Nenhuma;
    case Destino::Visualizar:
        visualizaTexto(linhas, pai);
        return ResultadoSaida::Visualizada;
    case Destino::Impressora:
        break;
    }
    // Reached only for a printer destination. The destination string itself is passed as the
    // printer name, together with the font size and the job name.
    const PrintOutcome impressao = printTextLines({linhas, tamanhoFonte, destino, trabalho});
    if (impressao.ok)
        return ResultadoSaida::Impressa;
    // The caller's warning comes first and the printer's error text follows on a new line.
    Mensagem(QStringLiteral("ATENÇÃO"), avisoFalha + QLatin1Char('\n') + impressao.error,
             QStringLiteral("1"), QStringLiteral("ALERTA"));
    return ResultadoSaida::NaoImpressa;
}
