#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Where the label texts fall on a pre-cut sheet, from etiqueta1.INI (barcode
// labels and the typed page) and etiqueta2.INI (simple labels) in the salon
// folder: whole numbers in report pixels, the top margin in millimetres. Each
// report has its own values for a missing file and for a line that is missing
// or no whole number.

struct LayoutEtiqueta {
    int altura = 0;                   // from one label row to the next
    std::array<int, 5> esquerda = {}; // left edge of each position
    int topoMm = 0;                   // top margin of the page
    int fonte = 0;                    // size of the label texts (barcode labels)
};

QString arquivoEtiqueta1();
QString arquivoEtiqueta2();

// The barcode labels: no file 71, 8, 184, 360, 536, 7 mm, size 7; a line
// missing or unreadable 64, 30, 213, 385, 565, 11 mm, size 6.
LayoutEtiqueta layoutEtiquetasDeBarras();
// The typed page: 71, 8, 184, 360, 536 and 7 mm either way.
LayoutEtiqueta layoutPaginaDigitada();
// The simple labels: 80, 1, 150, 300, 450, 600 and 12 mm either way.
LayoutEtiqueta layoutEtiquetasSimples();

// The boxes of a layout window: caption, line of the file, default.
struct CaixaLayout {
    QString legenda;
    int linha;
    QString padrao;
};
// The boxes of the barcode labels' layout (etiqueta1.INI, lines 0 to 5).
QList<CaixaLayout> caixasEtiqueta1();
// The boxes of the simple labels' layout (etiqueta2.INI, lines 0 to 8).
QList<CaixaLayout> caixasEtiqueta2();
