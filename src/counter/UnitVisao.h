#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;

// The text viewer: shows a fixed-pitch text built by another window (the sale
// receipt, the 40-column cash report) and lets the operator print it on a chosen
// printer or save it as a Word document (RTF under a ".doc" name). The caller
// puts the text into impTexto, shows the window modally and frees it.
class TFormVisao : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisao(QWidget* parent = nullptr);

    // The lines impTexto holds, as they are printed and saved.
    QStringList linhas() const;
    // Shows the lines without the printer controls they may carry (a screen
    // shows text only).
    void defineLinhas(const QStringList& linhas);

    QTextEdit* impTexto = nullptr;
    QComboBox* ComboImpressora = nullptr;
    QToolButton* BotaoFechar = nullptr;
    QToolButton* BotaoImprimir = nullptr;
    QToolButton* BotaoSalvar = nullptr;

public slots:
    void BotaoFecharClick();
    void BotaoImprimirClick();
    void BotaoSalvarClick();

private:
    void montaTela();
};

// Creates the viewer with the lines, shows it modally and frees it.
void visualizaTexto(const QStringList& linhas, QWidget* parent = nullptr);
