#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Inicializa Arquivos": empties chosen groups of tables of the main database,
// to start a new period or to clear test data. Each group is marked "S" or
// "N"; the marked ones are emptied together in one transaction, so a failure
// leaves every table as it was.
//
// The groups and their tables:
//   "Arquivo de Produtos"            PRODUTOS, ESTFIC, KITMASTER, KITPROD (asks first)
//   "Ficha de Movimento do estoque"  ESTFIC, and ESTGERAL := 0 on every product
//   "Contas a Receber"               RECARQ, RECFIC
//   "Contas a Pagar"                 PAGARQ, PAGFIC
//   "Controle de Caixa/Faturamento"  DESPLOJA, FATURA, VALES, CONTDATA, CONTCAIXA,
//                                    then one CONTCAIXA row with CAIXA 0 and NUMEDADOR 0
//   "Arquivo de serviços"            SERVICO
// The settlement codes (TIPBAIXA) stay: no window of the program can enter them again.
class TFormLimpa : public QDialog {
    Q_OBJECT
public:
    explicit TFormLimpa(QWidget* parent = nullptr);
    ~TFormLimpa() override;

    QLineEdit* EditProdutos = nullptr; // "Arquivo de Produtos"
    QLineEdit* EditFicha = nullptr;    // "Ficha de Movimento do estoque"
    QLineEdit* EditReceber = nullptr;  // "Contas a Receber"
    QLineEdit* EditPagar = nullptr;    // "Contas a Pagar"
    QLineEdit* EditCaixa = nullptr;    // "Controle de Caixa/Faturamento"
    QLineEdit* EditServicos = nullptr; // "Arquivo de serviços"
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

public slots:
    void BotaoConfirmarClick();
    void BotaoRetornarClick();

private:
    void montaTela();
    // Runs the marked groups in one transaction; false (after the message) when
    // the database refused any step and nothing was changed.
    bool inicializa(bool produtos);
};
