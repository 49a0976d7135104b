#pragma once

#include <QLineEdit>
#include <QString>

// The height of a row of address labels, in report pixels: line 0 of
// EtiHist.INI, shared by the direct-mail labels and the return labels.
// "100" when the file is missing or its line is no whole number.
QString leAlturaEtiqueta();
// Writes the height as the file's only line.
void gravaAlturaEtiqueta(const QString& altura);
// The text as a height: the whole number it holds, from 1 to 900 (a row that
// fits on the page); "100" for anything else.
QString alturaValida(const QString& texto);

// "Tamanho da Etiqueta (megapixal)": the height from EtiHist.INI; leaving the
// edit puts "100" in place of a text that is no whole number and saves it.
class CampoAlturaEtiqueta : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoAlturaEtiqueta(QWidget* parent = nullptr);

    // Checks and saves, as leaving the edit does.
    void confirma();

protected:
    void focusOutEvent(QFocusEvent* evento) override;
};
