/*
 * Fills a combo box with the groups and reads the chosen group back from the first four characters
 * of the item text, so the two functions depend on the four-digit "0000 - " prefix that
 * preencheGrupos writes.
 */
#include "stock/Grupos.h"

#include "core/Rotinas.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

#include <QComboBox>

void preencheGrupos(QComboBox& caixa, Dataset& tipos) {
    caixa.clear();
    caixa.addItem(QStringLiteral("0000 - Todos"));
    for (tipos.first(); !tipos.eof(); tipos.next())
        caixa.addItem(FormataDireita(QStringLiteral("0000"), 4,
                                     tipos.fieldByName(QStringLiteral("CODIGO")).asInteger()) +
                      QStringLiteral(" - ") + tipos.fieldByName(QStringLiteral("NOME")).asString());
    caixa.setCurrentIndex(0);
}

int grupoEscolhido(const QComboBox& caixa) {
    return caixa.currentText().left(4).toInt();
}
