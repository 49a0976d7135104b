/*
 * Reads and writes the small line-based settings files: the central picture's path, the serial
 * reader's settings and the printer's settings. Each reader starts from defaults, replaces them
 * with the lines the file has, and stores the result in globals. leConfiguracaoImpressora also
 * derives the pitch control strings from the printer kind.
 */
#include "main/Configuracoes.h"

#include "core/Globais.h"
#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

#include <QImageReader>
#include <QStringList>

namespace {

// The order is port, speed, parity, data bits, stop bits and reader flag, matching the indexes
// assigned to the globals below.
const QStringList kPadraoSerial{
    QStringLiteral("COM1"), QStringLiteral("2400"), QStringLiteral("0"),
    QStringLiteral("7"),    QStringLiteral("1"),    QStringLiteral("N"),
};

// Printers of kind "1" take the PCL pitch commands (10 and 20 characters per
// inch); any other kind is a dot-matrix printer, driven by DC2 and SI.
const QString kEsc(QChar(27));

} // namespace

QString caminhoImagemCentral() {
    SettingsFile arquivo(DataFolder::inSalao(QStringLiteral("templogo.ini")));
    if (!arquivo.read())
        return {};
    // Only the first line is used, trimmed so that stray spaces around the path do not keep the
    // file from opening.
    return arquivo.lineOr(0, QString()).trimmed();
}

QImage leImagem(const QString& caminho) {
    if (caminho.isEmpty())
        return {};
    QImageReader leitor(caminho);
    // Auto-transform applies the orientation stored in the file, so a photo taken sideways is
    // shown upright.
    leitor.setAutoTransform(true);
    return leitor.read();
}

bool gravaImagemCentral(const QString& caminho) {
    SettingsFile arquivo(DataFolder::inSalao(QStringLiteral("templogo.ini")));
    arquivo.setLines({caminho});
    return arquivo.write();
}

void leConfiguracaoSerial() {
    SettingsFile arquivo(DataFolder::inSalao(QStringLiteral("PORTA.INI")));
    QStringList valores = kPadraoSerial;
    if (arquivo.read()) {
        // A file cut short by hand keeps the defaults for the lines it lacks.
        for (int i = 0; i < valores.size(); ++i)
            valores[i] = arquivo.lineOr(i, valores.at(i));
    } else if (!arquivo.exists()) {
        arquivo.setLines(kPadraoSerial);
        // The write's result is not checked; the globals get the defaults either way.
        arquivo.write();
    }
    PortaSerial = valores.at(0);
    VelocidadeSerial = valores.at(1);
    ParidadeSerial = valores.at(2);
    DadosSerial = valores.at(3);
    ParadaSerial = valores.at(4);
    LeitorSerial = valores.at(5);
}

void leConfiguracaoImpressora() {
    PortaImpressora = QStringLiteral("LPT1");
    PortaImpressora2 = QStringLiteral("0");
    TipoImpressora = QStringLiteral("LPT1");

    SettingsFile arquivo(DataFolder::inRoot(QStringLiteral("DMKSETUP.INI")));
    if (arquivo.read()) {
        PortaImpressora = arquivo.lineOr(0, PortaImpressora);
        TipoImpressora = arquivo.lineOr(1, TipoImpressora);
        PortaImpressora2 = arquivo.lineOr(2, PortaImpressora2);
    }

    // Only the exact text "1" selects the PCL commands, so the default "LPT1" drives a dot-matrix
    // printer.
    if (TipoImpressora == QLatin1String("1")) {
        ControleNormal = kEsc + QStringLiteral("(s10h");
        ControleCondensado = kEsc + QStringLiteral("(s20h");
    } else {
        ControleNormal = QString(QChar(18));     // DC2
        ControleCondensado = QString(QChar(15)); // SI
    }
}
