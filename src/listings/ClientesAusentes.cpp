/*
 * Runs the absent-clients select and copies its rows into the in-memory listing table.
 * consultaClientesAusentes leaves the query open for preencheAusentes to walk from its first row.
 * The field names that acrescentaAusente writes are the ones defineCamposDosAusentes declares on
 * the table.
 */
#include "listings/ClientesAusentes.h"

#include "core/LinhasRelatorio.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

void consultaClientesAusentes(Query& consulta, const QDate& inicio, const QDate& ate,
                              const QDate& hoje) {
    // Closed before the SQL and parameters change, in case it is still open from a previous run.
    consulta.close();
    // U keeps, per client, the newest sale date between INICIO and HOJE, but only when it is on or
    // before ATE. With sales on day 5 and day 20 and ATE on day 10, the newest is day 20, so the
    // client is dropped. M takes the highest ESTFIC ID among the sales on that date, and E and C
    // bring that row and its client.
    consulta.setSql(QStringLiteral(
        "SELECT C.NOME, C.EMAIL, C.FONE, C.FAX, E.DATA, E.CODIGO, E.HISTORICO,\n"
        "  (SELECT FIRST 1 P.NOME FROM PRODUTOS P WHERE P.CODIGO = E.CODIGO) AS PRODUTO\n"
        "FROM (SELECT X.CLIENTE, MAX(X.ID) AS ID\n"
        "      FROM (SELECT CLIENTE, MAX(DATA) AS ULTIMA FROM ESTFIC\n"
        "            WHERE SAIDA <> 0 AND DATA BETWEEN :INICIO AND :HOJE\n"
        "            GROUP BY CLIENTE\n"
        "            HAVING MAX(DATA) <= :ATE) U\n"
        "      JOIN ESTFIC X ON X.CLIENTE = U.CLIENTE AND X.DATA = U.ULTIMA\n"
        "      WHERE X.SAIDA <> 0\n"
        "      GROUP BY X.CLIENTE) M\n"
        "JOIN ESTFIC E ON E.ID = M.ID\n"
        "JOIN CLIENTES C ON C.CODIGO = M.CLIENTE"));
    // HOJE bounds the period from above, so a sale after ATE but up to HOJE still removes the
    // client.
    consulta.setParams({{QStringLiteral("INICIO"), inicio},
                        {QStringLiteral("HOJE"), hoje},
                        {QStringLiteral("ATE"), ate}});
    consulta.open();
}

void defineCamposDosAusentes(MemTable& linhas) {
    linhas.addDataField(QStringLiteral("Cliente"), FieldType::Text, 25);
    linhas.addDataField(QStringLiteral("servico"), FieldType::Text, 20);
    linhas.addDataField(QStringLiteral("Data"), FieldType::Date);
    linhas.addDataField(QStringLiteral("Email"), FieldType::Text, 40);
    linhas.addDataField(QStringLiteral("Fone"), FieldType::Text, 18);
}

namespace {

QString texto(const Dataset& d, const char* campo) {
    return d.fieldByName(QString::fromLatin1(campo)).asString();
}

void acrescentaAusente(const Dataset& origem, MemTable& destino) {
    // The history is the default; the product's name replaces it only when CODIGO is not blank and
    // the subselect found a product.
    QString servico = texto(origem, "HISTORICO");
    if (!texto(origem, "CODIGO").trimmed().isEmpty() &&
        !origem.fieldByName(QStringLiteral("PRODUTO")).isNull())
        servico = texto(origem, "PRODUTO");
    QString fone = texto(origem, "FONE");
    // A FONE of only spaces falls back to FAX, even when FAX is blank too.
    if (fone.trimmed().isEmpty())
        fone = texto(origem, "FAX");
    acrescentaLinha(destino,
                    {{QStringLiteral("Cliente"), texto(origem, "NOME")},
                     {QStringLiteral("servico"), servico},
                     {QStringLiteral("Data"), origem.fieldByName(QStringLiteral("DATA")).value()},
                     {QStringLiteral("Email"), texto(origem, "EMAIL")},
                     {QStringLiteral("Fone"), fone}});
}

} // namespace

void preencheAusentes(Dataset& origem, MemTable& destino) {
    // The dataset is created with no sort set, and first() after setting the sort puts the cursor
    // on the first client by name.
    destino.setSortFields(QString());
    destino.createDataset();
    for (origem.first(); !origem.eof(); origem.next())
        acrescentaAusente(origem, destino);
    destino.setSortFields(QStringLiteral("Cliente"));
    destino.first();
}
