#pragma once

#include <QList>
#include <QString>

#include <optional>

// The sale plan of a closing: everything the closing of a ticket decides before
// anything is written, worked out from what the closing window holds. It reads
// no table and writes nothing, so a test (or a second look at a sale) gets the
// same figures the writer (GravaVenda.h) stores.
//
// Money is worked in whole cents: each payment is taken to the cent, and the
// split, the change and the titles add up exactly to the amount due.

// A payment method of FORMAPAGA, in the table's own order.
struct FormaPagamento {
    int cd = 0; // "01" is cash, and the change comes off it
    QString nome;
    QString bx; // "S" settled at once, "N" left open on the client's account, "C" card
};

// One of the three payment rows of the closing window: the method chosen in its
// box (none when the box names no method) and the amount typed.
struct Pagamento {
    std::optional<int> cd;
    double valor = 0;
};

// An item row of the ticket (MESA), as the closing read it.
struct ItemVenda {
    qint64 id = 0;
    QString codigo;   // a product code, or "*" followed by a service composition code
    QString nome;     // NOMEP
    double quant = 0; // QUANT
    double valor = 0; // unit price
    qint64 func = 0;  // the item's professional

    bool ehComposicao() const { return codigo.startsWith(QLatin1Char('*')); }
    // The composition code: the characters after the "*" (at most twenty), trimmed.
    QString codigoComposicao() const { return codigo.mid(1, 20).trimmed(); }
    double total() const { return quant * valor; }
};

struct EntradaVenda {
    QList<FormaPagamento> formas; // every FORMAPAGA row, in table order
    QList<Pagamento> pagamentos;  // the payment rows of the window
    QList<ItemVenda> itens;
    double desconto = 0; // R
    double taxa = 0;     // administrative fee percent F
};

// The kinds of SERVICO rows a closing writes.
namespace TipoServico {
inline constexpr int ItemLiberado = 1; // commission due
inline constexpr int Venda = 2;        // the sale row
inline constexpr int Desconto = 6;     // the discount row
inline constexpr int ItemConta = 7;    // paid partly on the client's account: commission held
inline constexpr int ItemCartao = 9;   // paid partly by card
} // namespace TipoServico

// A sale title: one RECARQ row per payment method with an amount.
struct TituloVenda {
    int cd = 0;
    double valor = 0;     // what was paid with the method; the cash method's less the change
    bool baixado = false; // settled on the sale date; a method with BX "N" leaves it open
};

// "03-000124": the method in two digits and the control number in six.
QString duplicataDoTitulo(int cd, int controle);

// The SERVICO row of one ticket item.
struct LinhaItemVenda {
    int tipo = TipoServico::ItemLiberado;
    double valor = 0; // QUANT x VALOR less the fee, to the cent
};

enum class RecusaVenda {
    Nenhuma,
    PagamentoInferior, // the payments do not cover the amount due
    TrocoSemDinheiro,  // a change to give and no cash method (code 01) to give it from
    ValorRecusado,     // an amount the sale cannot take: PlanoVenda::motivo says which and why
};

// The field of the closing window an amount was refused in.
enum class CampoVenda { Nenhum, Total, Desconto, Pagamento };

struct PlanoVenda {
    RecusaVenda recusa = RecusaVenda::Nenhuma;
    bool aceito() const { return recusa == RecusaVenda::Nenhuma; }

    // A refused amount: the field it was typed in (for a payment, its row in
    // EntradaVenda::pagamentos).
    CampoVenda campoRecusado = CampoVenda::Nenhum;
    int pagamentoRecusado = -1;
    // What the operator reads of any refusal (for an amount, naming its field).
    QString motivo;

    double totalConta = 0; // sum of QUANT x VALOR
    double desconto = 0;   // R
    double devido = 0;     // A: total less discount
    double pago = 0;       // S: the sum of the payments taken
    double troco = 0;      // the change given, 0 when none

    // The amount paid with each method (before the change comes off), in the
    // order of EntradaVenda::formas. A refused closing keeps it too: the window
    // shows what is still missing from it.
    QList<double> porForma;

    bool vendaCartao = false; // a card method (BX "C") took an amount
    bool vendaConta = false;  // an account method (BX "N") took an amount

    QList<TituloVenda> titulos;  // in FORMAPAGA order, methods with an amount only
    double valorVenda = 0;       // the SERVICO sale row: A less the fee
    QList<LinhaItemVenda> itens; // one per ticket item, in the ticket's order
};

// Works the closing out. A refused plan still carries the totals and the split.
// Every amount is checked before it is worked with, in whole cents: a discount
// below zero or above the ticket's total, a payment below zero, a payment with
// no method to take it, and any amount (total, discount, payment, title) that
// the money columns cannot hold are refused, so that an accepted plan takes
// every amount typed (its `pago` is their sum) and its arithmetic never overflows.
PlanoVenda planejaVenda(const EntradaVenda& entrada);

// An amount less the administrative fee: x - x * F / 100 when F > 0, else x.
double menosTaxa(double valor, double taxa);

// What the operator reads when the payments do not cover the amount due, and
// when there is a change but no cash method to give it from.
extern const QString kPagamentoInferior;
extern const QString kTrocoSemDinheiro;
