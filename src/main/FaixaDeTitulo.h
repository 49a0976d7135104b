#pragma once

#include <QString>

class QLabel;
class QWidget;

// The purple band with the window's name across the top of the configuration
// and maintenance windows.
QLabel* faixaDeTitulo(const QString& texto, QWidget* pai, int tamanhoDaLetra = 20);

// The look of those windows: a light background, white framed groups with purple
// titles. `nomeDaJanela` is the window's object name, which the rule names.
QString estiloDeConfiguracao(const QString& nomeDaJanela);
