/*
 * Looks clients up by code in batches and returns their contact data, either keyed by code or in
 * the order of the codes asked for. clientesExistentes builds on clientesPorCodigo, which does all
 * the reading.
 */
#include "labels/ClientesPorCodigo.h"

#include "platform/db/Query.h"

#include <QSet>

namespace {

// Codes asked for in one select: well below the engine's limit of an IN list.
constexpr qsizetype kPorConsulta = 200;

} // namespace

QHash<qint64, ClienteContato> clientesPorCodigo(Connection& conexao, const QList<qint64>& codigos) {
    // Duplicates are dropped and the codes sorted, so each code is asked for once.
    QList<qint64> unicos = QSet<qint64>(codigos.cbegin(), codigos.cend()).values();
    std::sort(unicos.begin(), unicos.end());
    QHash<qint64, ClienteContato> clientes;
    Query consulta(conexao);
    // The select runs in batches: 450 distinct codes give selects of 200, 200 and 50, the last
    // from mid past the end.
    for (qsizetype inicio = 0; inicio < unicos.size(); inicio += kPorConsulta) {
        const QList<qint64> parte = unicos.mid(inicio, kPorConsulta);
        // Each code gets its own named parameter, :C0, :C1 and so on, so the IN list never holds
        // the codes as text.
        QStringList marcas;
        for (qsizetype i = 0; i < parte.size(); ++i)
            marcas << QStringLiteral(":C%1").arg(i);
        consulta.setSql(QStringLiteral("SELECT CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, FONE, "
                                       "FAX, EMAIL FROM CLIENTES WHERE CODIGO IN (%1) ORDER BY ID")
                            .arg(marcas.join(QStringLiteral(", "))));
        consulta.clearParams();
        for (qsizetype i = 0; i < parte.size(); ++i)
            consulta.setParam(QStringLiteral("C%1").arg(i), parte[i]);
        consulta.open();
        for (consulta.first(); !consulta.eof(); consulta.next()) {
            const auto texto = [&consulta](const char* campo) {
                return consulta.fieldByName(QString::fromLatin1(campo)).asString();
            };
            const qint64 codigo = consulta.fieldByName(QStringLiteral("CODIGO")).asInteger();
            // Rows arrive ordered by ID, so the first row of a code is kept and later rows with
            // the same code are skipped.
            if (clientes.contains(codigo))
                continue;
            ClienteContato c{texto("NOME"), texto("ENDERECO"), texto("CIDADE"), texto("ESTADO"),
                             texto("CEP"),  texto("FONE"),     texto("EMAIL")};
            // A blank phone falls back to the FAX column.
            if (c.fone.trimmed().isEmpty())
                c.fone = texto("FAX");
            clientes.insert(codigo, c);
        }
        consulta.close();
    }
    return clientes;
}

QList<ClienteContato> clientesExistentes(Connection& conexao, const QList<qint64>& codigos) {
    const QHash<qint64, ClienteContato> clientes = clientesPorCodigo(conexao, codigos);
    QList<ClienteContato> existentes;
    existentes.reserve(codigos.size());
    // The loop walks the codes asked for, not the map, so order and repeats follow the input and
    // codes with no client are skipped.
    for (const qint64 codigo : codigos) {
        const auto c = clientes.constFind(codigo);
        if (c != clientes.cend())
            existentes.append(*c);
    }
    return existentes;
}

QString clienteNaoEncontrado(qint64 codigo) {
    return QStringLiteral("cliente não encontrado %1").arg(codigo);
}
