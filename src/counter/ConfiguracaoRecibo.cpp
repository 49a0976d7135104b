#include "counter/ConfiguracaoRecibo.h"

#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

#include <algorithm>

namespace {

// A feed count beyond this is a typing slip, not paper to throw away.
constexpr int kMaximoAvanco = 99;

} // namespace

QString arquivoSetup() {
    return DataFolder::inSalao(QStringLiteral("setup.INI"));
}

QStringList padroesSetup() {
    return {
        QStringLiteral("Tx Opcional"),
        QStringLiteral("10"),
        QStringLiteral("5,00"),
        QStringLiteral("S"),
        QStringLiteral("S"),
        QStringLiteral("S"),
        QStringLiteral("S"),
        QStringLiteral("S"),
        QStringLiteral("15"),
        QStringLiteral("7"),
        QStringLiteral("    OBRIGADO"),
        QStringLiteral("  VOLTE SEMPRE.. "),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("VI - Video (Visualiza)"),
        QStringLiteral("N"),
        QStringLiteral("#27 + #118 + #140"),
        QStringLiteral("N"),
        QStringLiteral("8"),
    };
}

std::optional<int> inteiroDoSetup(const QString& texto) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return valor;
}

ConfiguracaoRecibo configuracaoDasLinhas(const QStringList& linhas) {
    const auto linha = [&linhas](int i) { return i < linhas.size() ? linhas.at(i) : QString(); };
    ConfiguracaoRecibo c;
    c.imprimeRecibo = linha(6) == QStringLiteral("S");
    c.linhasAvanco = std::clamp(inteiroDoSetup(linha(9)).value_or(7), 0, kMaximoAvanco);
    c.rodape1 = linha(10);
    c.rodape2 = linha(11);
    c.destino = linha(15);
    const int fonte = inteiroDoSetup(linha(19)).value_or(7);
    c.tamanhoFonte = fonte > 0 ? fonte : 7;
    return c;
}

ConfiguracaoRecibo leConfiguracaoRecibo() {
    SettingsFile arquivo(arquivoSetup());
    arquivo.read();
    return configuracaoDasLinhas(arquivo.lines());
}

Destino destinoDe(const QString& linha15) {
    const QString nome = linha15.trimmed();
    // The setup window proposes "VI - Video (Visualiza)": a choice that says it
    // shows the text on screen does, instead of reaching the default printer
    // as a printer name that no printer has.
    if (nome == QStringLiteral("Visualizar") || nome == QStringLiteral("VI - Video (Visualiza)"))
        return Destino::Visualizar;
    if (nome == QStringLiteral("Nao Imprimir"))
        return Destino::NaoImprimir;
    return Destino::Impressora;
}
