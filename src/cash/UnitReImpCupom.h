#pragma once

#include "core/JanelaRelatorio.h"

#include <QList>
#include <QString>

class Connection;
class QWidget;

// The reprint of a sale receipt ("Reimpressão do Cupom de Venda"): the sale
// lines that the closing of a ticket left in the stock ledger under one cash
// number and one control number, with the sale's date and client.

struct LinhaCupom {
    QString codigo;  // empty on the composition line of a sale
    QString produto; // the product's name; the composition's name on its line
    double quantidade = 0;
    double valor = 0; // unit price
};

struct CupomVenda {
    QString caixa; // as the caller gave them: they head the reprint
    QString nota;
    QString data;    // dd/mm/yy
    QString cliente; // the client's name, "Nao Encontrado..." for a code no client has
    // In product-code order, the line without a code first.
    QList<LinhaCupom> linhas;
    double total() const;
};

// Reads the sale lines of the cash and note. Cash and note come as texts (the
// client cheques hand over what they hold): one that is not a whole number
// selects nothing. The date and the client are those of the first line; a sale
// without lines keeps the ones given. Throws DatabaseError.
CupomVenda leCupom(Connection& conexao, const QString& caixa, const QString& nota,
                   const QString& data = {}, const QString& cliente = {});

// The reprint over a sale read by leCupom. Everything it prints is read before
// it renders, so its preview, printout and exports show the same sale.
class TFormReImpCupom : public JanelaRelatorio {
public:
    TFormReImpCupom(const CupomVenda& cupom, const DadosEmpresa& empresa);

    report::Label* QRLabelCaixa = nullptr;
    report::Label* QRLabelNota = nullptr;
    report::Label* QRLabelData = nullptr;
    report::Label* QRLabelCliente = nullptr;
};

// Reads the sale and the EMPRESA row, creates the reprint, previews it and
// frees it (the reprint window and the client cheques). Database errors reach
// the error box.
void reimprimeCupom(const QString& caixa, const QString& nota, const QString& data = {},
                    const QString& cliente = {}, QWidget* pai = nullptr);
