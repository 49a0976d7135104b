#pragma once

#include "core/JanelaRelatorio.h"
#include "staff/LinhaComissao.h"

#include <memory>

// "RELATÓRIO DE VENDA - COMISSÃO SOBRE SERVIÇO": one line per sale item of the
// professional (date, note, ticket, client and service, value, product cost,
// payment kind, net, percent, commission), the totals of the value, the net and
// the commission, and below them the rent and the professional's debit
// balance, shown only (they are not taken off the commission).
//
// Rows: the SERVICO item rows selected, in cash order, with NomeCliente (the
// client's name) and CUSTO (the cost of the row's own product) beside them.
class TFormcomissaoQui : public JanelaRelatorio {
public:
    TFormcomissaoQui(std::shared_ptr<const report::ReportSource> linhas,
                     const DadosEmpresa& empresa, const ParametrosComissao& parametros);

    report::Label* QRLabelPeriodo = nullptr;     // "Caixa do periodo de:" a " a " b
    report::Label* QRLabelAtendente = nullptr;   // beside "ATENDENTE"
    report::Label* QRLabelDesconto = nullptr;    // beside "Desc p/cartão "
    report::Label* QRLabelAluguel = nullptr;     // beside "Taxas de Aluguel Material/espaço"
    report::Label* QRLabelFuncionario = nullptr; // under "Débitos do Funcionário"
    report::Label* QRLabelSaldo = nullptr;       // the debit balance

private:
    struct Totais {
        double valor = 0;
        double liquido = 0;
        double comissao = 0;
    };
    Totais m_totais;
};
