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
