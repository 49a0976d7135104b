#pragma once

#include "core/JanelaRelatorio.h"

#include <QString>

// "R E C I B O": the receipt of one advance or settlement of a professional,
// signed by the professional. The same text serves debits and credits.
struct DadosReciboVale {
    QString valor;     // as typed
    QString historico; // "Referente a"
    QString data;      // as typed, dd/mm/yy
    QString funcionario;
    QString cidade; // CidadeEmpresa
    QString estado; // EstadoEmpresa
};

class TFormImpRec : public JanelaRelatorio {
public:
    TFormImpRec(const DadosReciboVale& recibo, const DadosEmpresa& empresa);
};
