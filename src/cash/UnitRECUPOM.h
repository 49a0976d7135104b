#pragma once

#include <QDialog>

class DbGrid;
class QPushButton;

// "..:: Reimprimir Cupom ::..": the sales (FATURA through the shared TabFatura,
// in note order), the newest one chosen at first; "&V-Visualizar Nota" or Enter
// in the grid previews the reprint of the chosen sale (TFormReImpCupom). It
// hands nothing back.
class TFormReCupom : public QDialog {
    Q_OBJECT
public:
    explicit TFormReCupom(QWidget* parent = nullptr);
    ~TFormReCupom() override;

    DbGrid* Grade = nullptr;
    QPushButton* BotaoVisualizar = nullptr; // "&V-Visualizar Nota"
    QPushButton* BotaoRetornar = nullptr;   // "&R-Retornar"

public slots:
    void BotaoVisualizarClick();

protected:
    void done(int resultado) override;

private:
    void montaTela();
    void fechaTabela();

    bool m_abriuFatura = false;
};
