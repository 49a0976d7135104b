#pragma once

#include <QString>

class Dataset;
class QComboBox;

// The "Centro de Custo" box of the stock windows: "0000 - Todos" followed by
// one item per group row of `tipos` in its order, each the group's code in four
// digits, " - " and its name; the first item selected.
void preencheGrupos(QComboBox& caixa, Dataset& tipos);

// The group the box selects: the number its first four characters hold, 0 for
// "0000 - Todos" (all groups).
int grupoEscolhido(const QComboBox& caixa);
