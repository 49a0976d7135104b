/*
 * Copies the current title of a RECARQ or PAGARQ dataset into one row of the title-listing
 * MemTable. The constructor looks up the nine source fields by name once and keeps references to
 * them. It also builds a CamposDaLinha for the nine target columns. Each insere() reads the
 * dataset's current record through those references and appends it. Null values and cells without
 * a valid date are written as empty.
 */
#include "receivables/LinhaTitulo.h"

#include "platform/db/Dataset.h"
#include "platform/db/MemTable.h"
#include "platform/db/Values.h"

namespace {

// fieldByName is where a missing field makes the constructor throw.
const Field& campo(const Dataset& titulos, const char* nome) {
    return titulos.fieldByName(QString::fromLatin1(nome));
}

// A date column is copied only when it holds a date.
QVariant dataOuVazio(const Field& campo) {
    // A value that gives no valid date writes an empty cell instead of an invalid date.
    const QDate data = campo.asDate();
    return data.isValid() ? QVariant(data) : QVariant();
}

QVariant valorOuVazio(const Field& campo) {
    const QVariant valor = campo.value();
    return values::isNull(valor) ? QVariant() : valor;
}

} // namespace

// The stored references point into the dataset's own fields, so a LinhaTitulo must not outlive
// titulos.
LinhaTitulo::LinhaTitulo(const Dataset& titulos, MemTable& balancete)
    : m_duplicata(campo(titulos, "DUPLICATA")), m_codigo(campo(titulos, "CODIGO")),
      m_nome(campo(titulos, "NOME")), m_emissao(campo(titulos, "EMISSAO")),
      m_vencimento(campo(titulos, "VENCIMENTO")), m_baixa(campo(titulos, "BAIXA")),
      m_valor(campo(titulos, "VALOR")), m_juros(campo(titulos, "JUROS")),
      m_tipo(campo(titulos, "TIPO")),
      m_linha(balancete,
              {QStringLiteral("Duplicata"), QStringLiteral("Codigo"), QStringLiteral("Cliente"),
               QStringLiteral("Emissao"), QStringLiteral("Vencimento"), QStringLiteral("baixa"),
               QStringLiteral("Valor"), QStringLiteral("Juros"), QStringLiteral("Tipo")}) {}

QString LinhaTitulo::duplicata() const {
    return m_duplicata.asString();
}

QDate LinhaTitulo::baixa() const {
    return m_baixa.asDate();
}

void LinhaTitulo::insere() const {
    // Values follow the order of the column names given to m_linha; Duplicata, Cliente and Tipo go
    // as strings even when null.
    m_linha.acrescenta({m_duplicata.asString(), valorOuVazio(m_codigo), m_nome.asString(),
                        dataOuVazio(m_emissao), dataOuVazio(m_vencimento), dataOuVazio(m_baixa),
                        valorOuVazio(m_valor), valorOuVazio(m_juros), m_tipo.asString()});
}
