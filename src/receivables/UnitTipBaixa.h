#pragma once

#include <QDialog>

class DbGrid;
class QPushButton;

// "Cadastro de Tipos": the settlement codes (TIPBAIXA) that payable titles
// carry, edited in a grid of code and name. Every post and delete reaches the
// database at once; "Excluir" asks nothing.
class TFormTipBaixa : public QDialog {
    Q_OBJECT
public:
    explicit TFormTipBaixa(QWidget* parent = nullptr);
    ~TFormTipBaixa() override;

    DbGrid* DBGrid1 = nullptr;
    QPushButton* BotaoNovo = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoExcluir = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    void done(int resultado) override;

public slots:
    void NovoClick();
    // A post the database refuses shows its error; the row stays in editing.
    void ConfirmarClick();
    void ExcluirClick();

private:
    void montaTela();
};
