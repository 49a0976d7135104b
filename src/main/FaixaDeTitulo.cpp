/*
 * Makes the shared look of the configuration windows: a centered purple title label and a
 * style-sheet string. The caller puts the label in its layout. It applies the style sheet to a
 * window whose object name is the one passed, since the background rule is scoped to that name.
 */
#include "main/FaixaDeTitulo.h"

#include <QLabel>

QLabel* faixaDeTitulo(const QString& texto, QWidget* pai, int tamanhoDaLetra) {
    auto* faixa = new QLabel(texto, pai);
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setMinimumHeight(44);
    faixa->setStyleSheet(QStringLiteral("color: white; background: #80397b; font-size: %1px;"
                                        " font-weight: bold; padding: 6px;")
                             .arg(tamanhoDaLetra));
    return faixa;
}

QString estiloDeConfiguracao(const QString& nomeDaJanela) {
    // "#%1" selects only the widget with that object name, so the light background is not given to
    // the window's children.
    return QStringLiteral(
               "#%1 { background: #f6f4f7; }"
               "QGroupBox { font-weight: bold; color: #5b2756; border: 1px solid #d8cfd9;"
               " border-radius: 4px; margin-top: 10px; padding: 10px 8px 8px 8px; background: "
               "white; }"
               "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
               "QLineEdit { padding: 3px 5px; font-size: 13px; }"
               "QPushButton { min-height: 28px; padding: 0 14px; }")
        .arg(nomeDaJanela);
}
