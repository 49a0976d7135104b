#pragma once

#include <QDialog>

class PictureView;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Ajuda na Configuração da Impressora": how to name the printers' ports in the
// printer setup, locally, through USB and on the network.
class TFormAjuImp : public QDialog {
    Q_OBJECT
public:
    explicit TFormAjuImp(QWidget* parent = nullptr);

    QPlainTextEdit* Texto = nullptr;
    // FiguraAjuda when it can be read; otherwise a printer drawn by the program.
    PictureView* Figura = nullptr;
    QLabel* LabelSuporte = nullptr; // EmpresaSuporte
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoRetornarClick();

private:
    void montaTela();
};
