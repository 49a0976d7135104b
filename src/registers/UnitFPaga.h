#pragma once

#include "registers/Cadastro.h"

class QPlainTextEdit;

// "Cadastro de forma Pagamento": the payment methods the closing of a ticket
// offers. The edits are not bound: "Confirme" writes the method of the typed
// code. Codes run from 01 to 99; "BX" says how the closing settles a payment:
// "S" at once, "N" left open on the client's current account, "C" a card.
// Code 01 is cash, which the closing uses for the change: it is never deleted.
class TFormFPaga : public Cadastro {
    Q_OBJECT
public:
    explicit TFormFPaga(QWidget* parent = nullptr);
    ~TFormFPaga() override;

    QPlainTextEdit* MemoConsideracoes = nullptr;

    // Why a method cannot be written as typed; empty when it can.
    static QString recusaFormaPagamento(const QString& codigo, const QString& bx);

protected:
    QString recusaGravacao() const override;
    QString recusaExclusao() const override;
};
