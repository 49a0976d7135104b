/*
 * Fixture that gives a salon ready to sell on LOGON's main connection, plus the SQL helpers its
 * tests use to write and read back. SetUp runs the base fixture, then uses grava to write the
 * company, cash 7 and its opening, three payment methods, two clients, two professionals, three
 * products and the composition K1 with its two components. grava, linhas and valor each build a
 * QSqlQuery on LOGON->Logon.db() and pass it to executaConsulta. abreComanda writes a ticket the
 * way the counter leaves it. estoque and numerador read back the values a sale is expected to
 * change.
 */
#include "BancoVenda.h"

#include "data/UnitLogon.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void BancoVenda::SetUp() {
    BancoComModulos::SetUp();
    // Stops before seeding when the base fixture failed fatally, since LOGON may not be connected.
    if (HasFatalFailure())
        return;
    // No WHERE clause, so every EMPRESA row gets control number 41.
    grava(QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 41, EMPRESA = 'SALAO DA ANA', "
                         "ENDERECO = 'RUA DAS FLORES, 12', CIDADE = 'CAMPINAS', ESTADO = 'SP', "
                         "CNPJ = '12.345.678/0001-90', FAX = '(19) 3232-4545'"));
    grava(QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 7, NUMEDADOR = 7"));
    grava(QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                         "VALUES (GEN_ID(CONTDATA, 1), 7, '2026-03-14', 100)"));
    const struct {
        int cd;
        const char* nome;
        const char* bx;
    } formas[] = {{2, "CHEQUE", "S"}, {3, "CARTAO", "C"}, {4, "CONTA", "N"}};
    // 01 DINHEIRO comes with the installation; the salon adds the others.
    for (const auto& f : formas)
        grava(QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX, VALOR) "
                             "VALUES (GEN_ID(FORMAPAGA, 1), ?, ?, ?, 0)"),
              {f.cd, QString::fromLatin1(f.nome), QString::fromLatin1(f.bx)});
    // Both clients share one address, city and document.
    for (const auto& [codigo, nome] :
         {std::pair{12, "MARIA DA SILVA"}, std::pair{20, "JOANA PRADO"}})
        grava(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, ENDERECO, CIDADE, CNPJ) "
                             "VALUES (GEN_ID(CLIENTES, 1), ?, ?, 'RUA B, 9', 'VALINHOS', "
                             "'123.456.789-00')"),
              {codigo, QString::fromLatin1(nome)});
    for (const auto& [codigo, nome] : {std::pair{5, "ANA"}, std::pair{6, "BIA"}})
        grava(QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                             "VALUES (GEN_ID(VENDEDOR, 1), ?, ?)"),
              {codigo, QString::fromLatin1(nome)});
    // Each product gets its own PESO and initial ESTGERAL; VALOR is 10 for all three.
    const struct {
        const char* codigo;
        const char* nome;
        double peso;
        double estoque;
    } produtos[] = {{"101", "ESCOVA MODELADORA", 10, 50},
                    {"102", "TINTURA CASTANHO", 5, 10},
                    {"103", "OXIDANTE 20 VOL", 0, 3}};
    for (const auto& p : produtos)
        grava(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, PESO, VALOR, ESTGERAL) "
                             "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, 10, ?)"),
              {QString::fromLatin1(p.codigo), QString::fromLatin1(p.nome), p.peso, p.estoque});
    grava(QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT, COMISSAO) "
                         "VALUES (GEN_ID(KITMASTER, 1), 'K1', 'COLORACAO COMPLETA', 80, 40)"));
    // K1's composition: each K1 sold consumes 2 of 102 and 0.5 of 103, so one K1 takes 102 from 10
    // to 8 and 103 from 3 to 2.5.
    grava(QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                         "VALUES (GEN_ID(KITPROD, 1), 'K1', '102', 2)"));
    grava(QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                         "VALUES (GEN_ID(KITPROD, 1), 'K1', '103', 0.5)"));
}

void BancoVenda::grava(const QString& sql, const QVariantList& parametros) {
    QSqlQuery q(LOGON->Logon.db());
    // The success flag from executaConsulta is dropped; grava cannot tell its caller whether the
    // statement ran.
    executaConsulta(q, sql, parametros);
}

// Returns an empty list both when the statement fails and when it finds no rows. Column names are
// upper-cased, so a column returned as "n" is read under "N".
QList<QVariantMap> BancoVenda::linhas(const QString& sql, const QVariantList& parametros) {
    QList<QVariantMap> resultado;
    QSqlQuery q(LOGON->Logon.db());
    // Forward-only, since rows are read once in order.
    q.setForwardOnly(true);
    if (!executaConsulta(q, sql, parametros))
        return resultado;
    while (q.next()) {
        QVariantMap linha;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            linha.insert(r.fieldName(i).toUpper(), q.value(i));
        resultado << linha;
    }
    return resultado;
}

// Returns an invalid QVariant on failure or on no rows, which conta, estoque and numerador then
// read as 0.
QVariant BancoVenda::valor(const QString& sql, const QVariantList& parametros) {
    QSqlQuery q(LOGON->Logon.db());
    q.setForwardOnly(true);
    if (!executaConsulta(q, sql, parametros) || !q.next())
        return {};
    return q.value(0);
}

void BancoVenda::abreComanda(int numero, int cliente, int vendedor, const QList<Item>& itens) {
    // STATUS is not among the columns, so the header gets the column's default.
    grava(QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR) "
                         "VALUES (GEN_ID(CABMESA, 1), ?, ?, ?)"),
          {numero, cliente, vendedor});
    for (const Item& item : itens)
        grava(QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR, FUNC) "
                             "VALUES (GEN_ID(MESA, 1), ?, ?, ?, ?, ?, ?)"),
              {numero, item.codigo, item.nome, item.quant, item.valor, item.func});
}

// Two items: 2 x 35,50 = 71,00 of product 101, plus 80,00 for the composition K1 written under
// code "*K1", 151,00 in all.
QList<BancoVenda::Item> BancoVenda::itensPadrao() {
    return {{QStringLiteral("101"), QStringLiteral("ESCOVA MODELADORA"), 2, 35.5, 5},
            {QStringLiteral("*K1"), QStringLiteral("COLORACAO COMPLETA"), 1, 80, 6}};
}

double BancoVenda::estoque(const QString& produto) {
    // A product code that does not exist gives 0, the same as an empty stock.
    return valor(QStringLiteral("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = ?"), {produto})
        .toDouble();
}

int BancoVenda::numerador() {
    // Reads the first EMPRESA row only.
    return valor(QStringLiteral("SELECT NUMERADOR FROM EMPRESA")).toInt();
}
