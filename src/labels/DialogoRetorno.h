#pragma once

#include "core/DialogoRelatorio.h"
#include "labels/Retornos.h"

// The selection the return schedule and the return labels share: "Informe o
// período de retorno", "Periodo" first date "a" last date, "&Confirme" and
// "&Retorno". A date that does not exist stops "&Confirme" with its error.
class DialogoRetorno : public DialogoRelatorio {
    Q_OBJECT
public:
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;

protected:
    DialogoRetorno(const QString& titulo, const QString& cabecalho, QWidget* parent);
    // The period's line; a dialog adds its own controls after it, then the buttons.
    void botoesDoRetorno();
    // The bookings due back in the period typed.
    QList<Retorno> retornos() const;
};
