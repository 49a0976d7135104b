#pragma once

#include "core/DialogoRelatorio.h"

// ".: Listagem de Débito :.": every client whose current account is not
// settled, with the balance and the phone, and the grand total. Each print
// counts every client's balance anew from the receivable rows and keeps it in
// CLIENTES.LIMITE (SaldoDevedores.h); the listing prints the balances it
// counted.
class TFormRelBaixa : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelBaixa(QWidget* parent = nullptr);
    ~TFormRelBaixa() override;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
