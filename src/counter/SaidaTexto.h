#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Where fixed-pitch text (a receipt, the 40-column cash report) went.
enum class ResultadoSaida {
    Nenhuma,     // not put out: the setup says so
    Visualizada, // shown in the text viewer
    Impressa,    // printed
    NaoImpressa, // the printer failed or there is none; the operator was told
};

// Puts text lines out as line 15 of setup.INI (`destino`) says: "Visualizar"
// opens the text viewer, "Nao Imprimir" does nothing, anything else prints on the
// printer of that name (the default printer when none has it) in the given font
// size. When printing fails the operator sees `avisoFalha` and the printer's
// reason in the message box.
ResultadoSaida enviaTexto(const QStringList& linhas, const QString& destino, int tamanhoFonte,
                          const QString& trabalho, const QString& avisoFalha,
                          QWidget* pai = nullptr);
