/*
 * Provides look-ups shared by the payables windows: a supplier's name by code, and the text items
 * of the settlement-type picker.
 */
#include "payables/ConsultasPagar.h"

#include "core/Consultas.h"
#include "core/Rotinas.h"
#include "data/UnitLogon.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

std::optional<QString> nomeDoFornecedor(qint64 codigo) {
    return nomePorCodigo(LOGON->Logon, QStringLiteral("FORNECEDOR"), codigo);
}

QStringList itensTiposDeBaixa(Dataset& tipos) {
    QStringList itens;
    // The loop rewinds the dataset and leaves it past its last row, so callers must not rely on
    // the current row afterwards.
    for (tipos.first(); !tipos.eof(); tipos.next())
        itens << FormataDireita(QStringLiteral("000"), 3,
                                tipos.fieldByName(QStringLiteral("CODIGO")).asInteger()) +
                     u' ' + tipos.fieldByName(QStringLiteral("NOME")).asString();
    return itens;
}
