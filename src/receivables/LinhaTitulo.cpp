#include "receivables/LinhaTitulo.h"

#include "core/LinhasRelatorio.h"
#include "platform/db/Dataset.h"
#include "platform/db/MemTable.h"

#include <QDate>

namespace {

// A date column is copied only when it holds a date.
QVariant dataOuVazio(const Dataset& titulo, const QString& coluna) {
    const QDate data = titulo.fieldByName(coluna).asDate();
    return data.isValid() ? QVariant(data) : QVariant();
}

QVariant valorOuVazio(const Dataset& titulo, const QString& coluna) {
    const Field& campo = titulo.fieldByName(coluna);
    return campo.isNull() ? QVariant() : campo.value();
}

} // namespace

void insereLinhaTitulo(MemTable& balancete, const Dataset& titulo) {
    acrescentaLinha(
        balancete,
        {{QStringLiteral("Duplicata"), titulo.fieldByName(QStringLiteral("DUPLICATA")).asString()},
         {QStringLiteral("Codigo"), valorOuVazio(titulo, QStringLiteral("CODIGO"))},
         {QStringLiteral("Cliente"), titulo.fieldByName(QStringLiteral("NOME")).asString()},
         {QStringLiteral("Emissao"), dataOuVazio(titulo, QStringLiteral("EMISSAO"))},
         {QStringLiteral("Vencimento"), dataOuVazio(titulo, QStringLiteral("VENCIMENTO"))},
         {QStringLiteral("baixa"), dataOuVazio(titulo, QStringLiteral("BAIXA"))},
         {QStringLiteral("Valor"), valorOuVazio(titulo, QStringLiteral("VALOR"))},
         {QStringLiteral("Juros"), valorOuVazio(titulo, QStringLiteral("JUROS"))},
         {QStringLiteral("Tipo"), titulo.fieldByName(QStringLiteral("TIPO")).asString()}});
}
