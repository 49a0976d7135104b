#pragma once

#include "core/DialogoRelatorio.h"

class QPushButton;
class Query;

// The result of one sale line, from the cost and sale amounts as printed (to
// the cent), so that the printed result is their printed difference.
struct ResultadoLinha {
    double custo = 0;   // SAIDA x CUSTO
    double venda = 0;   // SAIDA x VALOR
    double apurado = 0; // venda - custo
    double quantidade = 0;
};
ResultadoLinha apuraLinha(double saida, double custo, double valor);

// "Apura Resultado": over a range of cash numbers, every stock exit with its
// cost, sale and result, grouped by product group, always previewed. Cash
// numbers that are not whole numbers stop the print without a word.
class TFormApura : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormApura(QWidget* parent = nullptr);
    ~TFormApura() override;

    QLineEdit* Edit1 = nullptr; // "Caixa de numeros "
    QLineEdit* Edit2 = nullptr; // "a"
    QPushButton* BotaoCaixa1 = nullptr;
    QPushButton* BotaoCaixa2 = nullptr;
    Query* QFic = nullptr;

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
