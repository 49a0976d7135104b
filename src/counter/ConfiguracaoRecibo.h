#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// setup.INI (in the salao folder): twenty lines of receipt and printer setup,
// written whole by the receipt setup window (TFormSetCom). Of its lines only these
// are read by the program: 6 (put the receipt out, "S"), 9 (feed lines), 10 and
// 11 (footer), 15 (printer name, "Visualizar" or "Nao Imprimir") and 19 (font
// size). A missing file or line reads as an empty line, so no receipt goes out.

inline constexpr int kLinhasSetup = 20;

// The path of setup.INI in the data folder.
QString arquivoSetup();

// The twenty values the setup window starts from when there is no file.
QStringList padroesSetup();

struct ConfiguracaoRecibo {
    bool imprimeRecibo = false; // line 6 is exactly "S"
    int linhasAvanco = 7;       // line 9; 7 when not a whole number
    QString rodape1;            // line 10, printed untrimmed when not blank
    QString rodape2;            // line 11, the same
    QString destino;            // line 15, untrimmed
    int tamanhoFonte = 7;       // line 19; 7 when not a whole number above 0
};

// From the lines of the file (missing lines are empty).
ConfiguracaoRecibo configuracaoDasLinhas(const QStringList& linhas);

// Reads setup.INI now.
ConfiguracaoRecibo leConfiguracaoRecibo();

// What line 15 asks for. "Visualizar" (or the setup's proposal "VI - Video
// (Visualiza)", which means the same) and "Nao Imprimir" count when the line
// holds them with blanks around; anything else names a printer as it stands.
enum class Destino { Visualizar, NaoImprimir, Impressora };
Destino destinoDe(const QString& linha15);

// A setting that must be a whole number ("7", " 12 "); std::nullopt otherwise.
std::optional<int> inteiroDoSetup(const QString& texto);
