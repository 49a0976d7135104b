#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

class Connection;

// The writers of the stock windows. Each runs its statements in one
// transaction on the main database: the ledger row and the change of stock on
// hand, or every price of a selection, are written together or not at all.
//
// Stock on hand moves by a relative update (ESTGERAL = COALESCE(ESTGERAL, 0)
// + difference), as the closing of a ticket moves it, never by writing back a
// value read earlier: a sale at another workstation in the meantime keeps its
// decrement. A unit of work that meets a concurrent change to the same rows is
// rolled back and run again from nothing, a few times.

// Why a write did not happen; nothing of it was written.
class EstoqueNaoGravado : public std::runtime_error {
public:
    explicit EstoqueNaoGravado(const QString& motivo)
        : std::runtime_error(motivo.toStdString()), m_motivo(motivo) {}
    const QString& motivo() const { return m_motivo; }

private:
    QString m_motivo;
};

// One stock entry or exit of one product. Values left empty are left out of
// the rows (a date that is no date, a quantity that is no number).
struct MovimentoEstoque {
    qint64 idProduto = 0; // the PRODUTOS row the lookup found
    QString codigo;       // its CODIGO, written into the ledger row
    bool saida = false;   // kind "0"; any other kind is an entry
    std::optional<double> quantidade;
    // The sale value of the movement: the ledger row's VALOR and, on an entry,
    // the product's VALOR, CUSTO and MEDIO.
    std::optional<double> valor;
    std::optional<QDate> data;
    QString historico;
};

// Appends the ESTFIC row and moves the product's stock (and on an entry sets
// its prices). A product deleted meanwhile, or any refusal of the database,
// throws EstoqueNaoGravado.
void gravaMovimento(Connection& conexao, const MovimentoEstoque& movimento);

// Inside a transaction the caller holds: moves the stock on hand of the
// product with this code (the first by ID) by the difference. No product with
// the code, nothing moves. A change of the same product at another workstation
// is waited for; refused when that one commits, the caller's unit of work runs
// again (runTransaction). Throws DatabaseError.
void somaEstoquePorCodigo(Connection& conexao, const QString& codigo, double diferenca);

// The price update.
enum class PrecoAtualizado { Venda, Custo };

// The new price of a product for a percent change: the sale value is taken to
// the cent first and the cost is not; the result is rounded to the cent (half
// away from zero). Nothing when it cannot be computed or passes 1 000 000 000.
std::optional<double> novoPreco(PrecoAtualizado qual, double atual, double percentual);

// A product whose price stayed as it was.
struct PrecoMantido {
    QString codigo;
    QString nome;
};

// Changes the sale values (or costs) of the products of one group (0: all) by
// the percent, all of them or none. Products whose new value cannot be
// computed keep theirs and come back in the list; products without a value are
// left alone. Throws EstoqueNaoGravado.
QList<PrecoMantido> atualizaPrecos(Connection& conexao, PrecoAtualizado qual, int grupo,
                                   double percentual);
