#pragma once

#include "labels/LinhasEtiqueta.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct JanelaRelatorio;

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

// "Confirmar" of the windows that print a range of products: the code boxes
// are rewritten as leaving them would, the products of the range go into the
// report `monta` builds, which is previewed on the chosen sheet. False when
// something failed (the operator was told).
bool previaDaFaixa(
    QWidget* pai, QLineEdit* de, QLineEdit* ate, const QRadioButton* a4,
    const std::function<std::unique_ptr<JanelaRelatorio>(const std::vector<ProdutoEtiqueta>&)>&
        monta);
