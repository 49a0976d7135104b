#pragma once

#include <QDialog>

class DbGrid;
class QPushButton;

// "Alterar Comissao  Atendente": the commission rows of one professional and
// cash range, as the commission window filtered TabServico, to correct a
// value, delete a row (Ctrl+Del) or release a held commission. Every change is
// stored at once; one the database refuses is shown in the error box and the
// grid then shows what is stored.
class TFormAltCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormAltCom(QWidget* parent = nullptr);
    ~TFormAltCom() override;

    DbGrid* Grade = nullptr;
    QPushButton* BotaoConfirma = nullptr; // "Confirma alteração"
    QPushButton* BotaoLiberar = nullptr;  // "Liberar Comissão"
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoConfirmaClick();
    // A held row (7) becomes due (1) and a due one held again; other kinds stay.
    void BotaoLiberarClick();

private:
    void montaTela();
    void grava();
};
