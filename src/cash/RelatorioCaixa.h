#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The movement of one cash number, as the cash report prints it: what each
// payment method took in, the sale total, the discounts, the opening float, the
// expenses and the current-account payments received in that cash. Any cash
// can be reported, open or closed.
//
// All of it is read once, by leMovimentoCaixa(), before anything is printed:
// the 40-column text and the 80-column report are made from that one reading,
// so they agree with each other and a preview, its printout and its exports
// show the same figures.
//
// The sums per payment method live here, in memory. They used to be kept in
// FORMAPAGA.VALOR, a column that the closing window of any workstation uses at
// the same moment for the payments of the sale it is closing: reporting a cash
// while another workstation closed a sale spoiled one or the other.

// The sum of one payment method in the cash.
struct SomaFormaPagamento {
    int cd = 0;   // FORMAPAGA.CD; -1 for a code that names no payment method
    QString nome; // FORMAPAGA.NOME
    double valor = 0;
};

struct DespesaCaixa {
    QString historico;
    double valor = 0;
};

// A receivable settled in the cash: a current-account credit (no DUPLICATA, no
// VENCIMENTO) or a title paid later.
struct RecebimentoCaixa {
    QString duplicata;
    QDate vencimento;
    double valor = 0; // VALOR3 + JUROS when VALOR3 is not 0, else VALOR + JUROS
};

// A sale line of the stock ledger (ESTFIC with a control number).
struct LinhaVendaCaixa {
    qint64 nfiscal = 0;
    QString codigo;
    // The product's name, or for the composition line of a sale (no code) its
    // HISTORICO; at most 30 characters. Empty for a code no product has.
    QString produto;
    QString vendedor;
    double saida = 0;
    double valor = 0;
    QString comanda;
};

struct MovimentoCaixa {
    int caixa = 0;
    // The opening date of the cash (dd/mm/yy); without an opening row, the date
    // of its first ledger line; empty when it has none either.
    QString data;
    double abertura = 0; // the opening float; 0 without an opening row

    // Every payment method in the table's order, with its sum (0 when it took
    // nothing). Titles whose code names no payment method follow, one entry per
    // code, named "Cod <code> s/cadastro": their money was taken in the cash and
    // counts in the sale total.
    QList<SomaFormaPagamento> formas;
    double descontos = 0; // the discount rows of the cash's sales
    QList<DespesaCaixa> despesas;
    QList<RecebimentoCaixa> recebimentos;
    QList<LinhaVendaCaixa> vendas;

    double totalVenda() const;
    double totalDespesas() const;
    double totalRecebimentos() const;
    double totalComReserva() const; // sale total + float
    // Sale total + float + current-account payments - expenses. The discounts
    // are not taken off: the titles that make the sale total are net of them.
    double totalGeral() const;
};

// Reads the movement of the cash. Throws DatabaseError.
MovimentoCaixa leMovimentoCaixa(Connection& conexao, int caixa);

// The salon's data at the top of the 40-column text.
struct EmpresaCaixa {
    QString nome;
    QString endereco;
    QString cidade;
    QString estado;
};
// From the company globals (NomeEmpresa, EnderecoEmpresa, ...).
EmpresaCaixa empresaDosGlobais();

// The 40-column text of the cash. `controleNormal` is the printer's pitch
// command, sent in front of the title.
QStringList linhasDoCaixa(const MovimentoCaixa& movimento, const EmpresaCaixa& empresa,
                          const QString& controleNormal);

// The cash number typed in a report dialog: a text that is not a whole number
// (or does not fit one) is cash 0.
int numeroDoCaixa(const QString& texto);

// The hint of "Imprimir" in the cash report dialogs: where to look when the
// printer does not print.
QString dicaDeImpressao();
