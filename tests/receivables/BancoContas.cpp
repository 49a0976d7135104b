/*
 * Seeds and reads the receivables fixture with direct SQL on the main database. SetUp runs the
 * base setup first, then opens cash 7 and adds two clients and three supervisors. Tests add
 * titles, current-account entries and sale rows through these helpers, and read RECARQ back
 * through recarq and conta. titulo and lancamento take their IDs from the RECARQ generator and
 * return them, so a test can address the exact row later.
 */
#include "BancoContas.h"

void BancoContas::SetUp() {
    BancoComModulos::SetUp();
    // The UPDATE has no WHERE, so every CONTCAIXA row gets the cash and counter. A test later
    // passes cash 0 to make the window read the cash as closed.
    defineCaixa(7, 7);
    cliente(12, QStringLiteral("MARIA DA SILVA"), QStringLiteral("3232-1212"));
    cliente(13, QStringLiteral("ANA SOUZA"));
    criaUsuario(QStringLiteral("MESTRE"), QStringLiteral("1"), QStringLiteral("S"), 0);
    criaUsuario(QStringLiteral("CAIXA"), QStringLiteral("2"), QStringLiteral("C"), 0);
    criaUsuario(QStringLiteral("VENDAS"), QStringLiteral("3"), QStringLiteral("N"), 63);
}

void BancoContas::defineCaixa(int caixa, int numerador) {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = ?, NUMEDADOR = ?"),
               {caixa, numerador});
}

void BancoContas::cliente(qint64 codigo, const QString& nome, const QString& fax,
                          const QVariant& limite) {
    // An empty fax is written as NULL rather than an empty string. A default limite is an invalid
    // QVariant and is also bound as NULL.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, FAX, LIMITE) "
                              "VALUES (GEN_ID(CLIENTES, 1), ?, ?, ?, ?)"),
               {codigo, nome, fax.isEmpty() ? QVariant() : QVariant(fax), limite});
}

qint64 BancoContas::novoIdRecarq() const {
    // One generator step per call. first() expects exactly one row from GERAID.
    return linhasSql(bancoPrincipal(), QStringLiteral("SELECT GEN_ID(RECARQ, 1) AS ID FROM GERAID"))
        .first()[QStringLiteral("ID")]
        .toLongLong();
}

qint64 BancoContas::titulo(qint64 cliente, const QString& nome, int forma, int controle,
                           const QDate& data, double valor, bool pago) {
    const qint64 id = novoIdRecarq();
    // The duplicate number is form and control zero-padded to 2 and 6 digits: form 4, control 125
    // gives "04-000125". VENCIMENTO repeats the issue date, BAIXA is set only when paid, NFISCAL
    // holds the control and CAIXA is always 7.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                              "VENCIMENTO, BAIXA, VALOR, NFISCAL, CAIXA) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 7)"),
               {id,
                QStringLiteral("%1-%2")
                    .arg(forma, 2, 10, QLatin1Char('0'))
                    .arg(controle, 6, 10, QLatin1Char('0')),
                cliente, nome, data, data, pago ? QVariant(data) : QVariant(), valor, controle});
    return id;
}

qint64 BancoContas::lancamento(qint64 cliente, const QString& historico, const QDate& data,
                               double valor, bool credito, int caixa) {
    const qint64 id = novoIdRecarq();
    // The history is prefixed with ":". A credit sets BAIXA, CAIXABAIXA and VALOR3 to the date,
    // cash and value. A debit leaves those three NULL. VALOR1 holds the value either way.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO RECARQ (ID, CODIGO, NOME, EMISSAO, BAIXA, VALOR, "
                              "CAIXABAIXA, VALOR3, VALOR1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, cliente, QStringLiteral(":") + historico, data,
                credito ? QVariant(data) : QVariant(), valor,
                credito ? QVariant(caixa) : QVariant(), credito ? QVariant(valor) : QVariant(),
                valor});
    return id;
}

void BancoContas::servico(int controle, int tipo, int caixa, qint64 cliente, double valor) {
    // Every row gets the date 5 March 2024 and CODIGO 3. Only type, control, client, cash and
    // value vary.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, VALOR, CONTROLE, "
                              "CLIENTE, CAIXA) VALUES (GEN_ID(SERVICO, 1), ?, ?, 3, ?, ?, ?, ?)"),
               {QDate(2024, 3, 5), tipo, valor, controle, cliente, caixa});
}

QList<QVariantMap> BancoContas::recarq(const QString& onde, const QVariantList& parametros) const {
    // onde becomes part of the SQL text and only parametros are bound. The default "1 = 1" returns
    // every row, ordered by ID so the newest is last.
    return linhasSql(bancoPrincipal(),
                     QStringLiteral("SELECT * FROM RECARQ WHERE %1 ORDER BY ID").arg(onde),
                     parametros);
}

int BancoContas::conta(const QString& sql, const QVariantList& parametros) const {
    const QVariant valor = valorSql(bancoPrincipal(), sql, parametros);
    // Returns -1 when the query yields no valid value, so a missing row is told apart from a count
    // of 0.
    return valor.isValid() ? valor.toInt() : -1;
}
