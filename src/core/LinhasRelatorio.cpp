#include "core/LinhasRelatorio.h"

#include "platform/db/Dataset.h"
#include "platform/db/MemTable.h"

std::shared_ptr<report::MemorySource> linhasDe(const Dataset& origem, const QStringList& campos) {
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
    const int total = origem.isOpen() ? origem.recordCount() : 0;
    linhas->reserve(total);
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

namespace {

void preencheEGrava(MemTable& destino,
                    std::initializer_list<std::pair<QString, QVariant>> valores) {
    for (const auto& [campo, valor] : valores)
        destino.fieldByName(campo).setValue(valor);
    destino.post();
}

} // namespace

void acrescentaLinha(MemTable& destino,
                     std::initializer_list<std::pair<QString, QVariant>> valores) {
    destino.insert();
    preencheEGrava(destino, valores);
}

void acrescentaLinhaNoFim(MemTable& destino,
                          std::initializer_list<std::pair<QString, QVariant>> valores) {
    destino.append();
    preencheEGrava(destino, valores);
}
