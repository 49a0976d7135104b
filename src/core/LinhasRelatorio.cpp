/*
 * Copies a dataset's rows into an in-memory report source, and adds rows to an in-memory row set.
 * linhasDe first chooses the field indices, then either shares each stored row whole or builds
 * each row cell by cell. acrescentaLinha looks its fields up by name on every row, while
 * CamposDaLinha resolves the names to indices once and reuses them for each row it adds.
 */
#include "core/LinhasRelatorio.h"

#include "platform/db/Dataset.h"
#include "platform/db/MemTable.h"

std::shared_ptr<report::MemorySource> linhasDe(const Dataset& origem, const QStringList& campos) {
    // Called before the field list and the row count are read.
    origem.sync();
    QList<int> indices;
    QStringList nomes;
    if (campos.isEmpty()) {
        for (int i = 0; i < origem.fieldCount(); ++i) {
            const Field& campo = origem.field(i);
            if (campo.type() == FieldType::Blob || campo.type() == FieldType::Memo)
                continue;
            indices << i;
            nomes << campo.name();
        }
    } else {
        for (const QString& nome : campos) {
            indices << origem.fieldIndex(nome);
            nomes << nome;
        }
    }
    auto linhas = std::make_shared<report::MemorySource>(nomes);
    // A closed dataset gives a source that has the column names and no rows.
    const int total = origem.isOpen() ? origem.recordCount() : 0;
    linhas->reserve(total);
    // Rows of stored values only, all of them taken: each is shared, not
    // copied value by value (a year's listing is a hundred thousand rows).
    bool inteiras = campos.isEmpty() && indices.size() == origem.fieldCount();
    // The shared path holds only when every field was taken, in dataset order, and each is a
    // stored data field. A single calculated or lookup field sends all rows through the
    // cell-by-cell copy below.
    for (int i = 0; inteiras && i < indices.size(); ++i)
        inteiras = indices[i] == i && origem.field(i).kind() == FieldKind::Data;
    if (inteiras) {
        for (int linha = 0; linha < total; ++linha)
            linhas->addRow(origem.rowValues(linha));
        return linhas;
    }
    for (int linha = 0; linha < total; ++linha) {
        QVariantList valores;
        valores.reserve(indices.size());
        for (const int indice : std::as_const(indices))
            valores << origem.valueAt(linha, indice);
        linhas->addRow(valores);
    }
    return linhas;
}

QString entreAspas(const QString& valor) {
    QString dobrado = valor;
    dobrado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + dobrado + u'\'';
}

void acrescentaLinha(MemTable& destino,
                     std::initializer_list<std::pair<QString, QVariant>> valores) {
    // The new row is opened, then filled, then posted, so every value is set before the row takes
    // its place.
    destino.append();
    for (const auto& [campo, valor] : valores)
        destino.fieldByName(campo).setValue(valor);
    destino.post();
}

// The indices are resolved once, here; acrescenta then sends its values in the order of `nomes`.
CamposDaLinha::CamposDaLinha(MemTable& destino, const QStringList& nomes) : m_destino(destino) {
    m_campos.reserve(nomes.size());
    for (const QString& nome : nomes)
        m_campos << destino.fieldByName(nome).index();
}

void CamposDaLinha::acrescenta(std::initializer_list<QVariant> valores) const {
    m_destino.addRow(m_campos, QVariantList(valores));
}
