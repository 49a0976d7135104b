#pragma once

#include <QString>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls the label windows share.

// The large caption at the top of a label window.
QLabel* cabecalhoEtiqueta(const QString& texto, QWidget* pai);

// "Codigo" … "a": the range of product codes, opened on a range that spans
// every product; leaving a box rewrites a whole number with six digits.
QHBoxLayout* faixaDeCodigos(QWidget* pai, QLineEdit*& de, QLineEdit*& ate);

// "| Tipo de Papel |": "Folha Carta" (chosen) or "Folha A4".
QGroupBox* tipoDePapel(QWidget* pai, QRadioButton*& carta, QRadioButton*& a4);
