#pragma once

#include "core/DialogoRelatorio.h"

#include <QDate>

#include <array>
#include <map>

class MemTable;
class QPushButton;

// What the payment methods took in one cash period: f1 ... f7 the methods 01 to
// 07, f8 "Outros" (a code above 7, or one that is not a number); `data` the
// emission of the last title read.
struct FaturamentoCaixa {
    QDate data;
    std::array<double, 8> formas{};
    double soma() const;
};

// Adds one sale title to its cash period: the method's code is the number in
// the first two characters of the trimmed title number; a code of 0 or less
// counts in no column.
void somaTitulo(FaturamentoCaixa& caixa, const QString& duplicata, double valor,
                const QDate& emissao);

// "Faturamento por Periodo": one line per cash period of a range with what each
// payment method took, always previewed; the dialog stays open for another
// range. A last number below the first is refused with a message.
class TFormFecMes : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFecMes(QWidget* parent = nullptr);
    ~TFormFecMes() override;

    QLineEdit* Edit1 = nullptr; // "Caixa Numero de": digits only
    QLineEdit* Edit2 = nullptr; // "a"
    QPushButton* BotaoCaixa1 = nullptr;
    QPushButton* BotaoCaixa2 = nullptr;
    // One row per cash period with sales: Caixa, Data, f1 ... f8; sorted by Caixa.
    MemTable* TabRela = nullptr;

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
