#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Atualiza Preços  (Custos/Vendas)": raises or lowers by a percent the sale
// values, or the costs, of all products or of one group, all of them in one
// go. No control of the program opens it; the main window has its handler.
class TFormAtuPreco : public QDialog {
    Q_OBJECT
public:
    explicit TFormAtuPreco(QWidget* parent = nullptr);
    ~TFormAtuPreco() override;

    QComboBox* ComboGrupo = nullptr; // "| Selecione o Grupo |"
    QLineEdit* EditVenda = nullptr;  // the percent of the sale values
    QPushButton* BotaoConfirmaVenda = nullptr;
    QLineEdit* EditCusto = nullptr; // the percent of the costs
    QPushButton* BotaoConfirmaCusto = nullptr;
    QPushButton* BotaoRetorna = nullptr; // "Retorna"

public slots:
    void BotaoConfirmaVendaClick();
    void BotaoConfirmaCustoClick();

private:
    void montaTela();
};
