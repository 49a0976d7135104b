// The shared table module: the ID draw of every component, the calculated and
// lookup fields the windows show, and the in-memory row set of the listings.

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"

#include "support/BancoComModulos.h"

#include <gtest/gtest.h>

namespace {

class TabelaCompartilhadaTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        salao = arquivo(QStringLiteral("DUROSALAO22.FDB"));
    }

    // GEN_ID with an increment of 0 reads the generator's current value without advancing it, so
    // it can be compared with the ID the last insert drew.
    qint64 geradorAtual(const QString& banco, const QString& gerador) {
        return linhasSql(arquivo(banco),
                         QStringLiteral("SELECT GEN_ID(%1, 0) AS G FROM RDB$DATABASE").arg(gerador))
            .first()
            .value(QStringLiteral("G"))
            .toLongLong();
    }

    QString salao;
};

// Each component must draw its ID at insert from the named generator in the named database, so the
// new row's ID equals that generator's current value. The appended row draws the next one: if
// CLIENTES stands at 5 after the insert, the second row gets 6. Both posts add two rows to
// whatever the table already held.
TEST_F(TabelaCompartilhadaTest, CadaInclusaoSorteiaOIdNoGeradorDaSuaTabela) {
    const struct {
        Table* componente;
        const char* banco;
        const char* gerador;
    } casos[] = {
        {&Tabela->TabCliente, "DUROSALAO22.FDB", "CLIENTES"},
        {&Tabela->TabFatura, "DUROSALAO22.FDB", "FATURA"},
        {&Tabela->TabForma, "DUROSALAO22.FDB", "FORMAPAGA"},
        // The pictures live in their own database; their IDs come from the main one.
        {&Tabela->TabFoto, "DUROSALAO22.FDB", "FOTOS"},
        {&Tabela->TabHistorico, "DUROHISTOR22.FDB", "HISTORICO"},
        {&Tabela->TabAgenda, "Agenda22.FDB", "AGENDA"},
        {&Tabela->TabCheques, "DUROCHEQUES22.FDB", "CHEQUES"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.componente->objectName().toStdString());
        Table& t = *c.componente;
        t.open();
        const int antes = t.recordCount(); // a fresh main database has its cash method
        t.insert();
        const qint64 primeiro = t.fieldByName(QStringLiteral("ID")).asInteger();
        EXPECT_EQ(primeiro,
                  geradorAtual(QString::fromLatin1(c.banco), QString::fromLatin1(c.gerador)));
        t.post();
        t.append();
        EXPECT_EQ(t.fieldByName(QStringLiteral("ID")).asInteger(), primeiro + 1);
        t.post();
        EXPECT_EQ(t.recordCount(), antes + 2);
        t.close();
    }
}

// The ID is drawn at insert, not at post, so the cancelled insert still uses up its value. The
// posted row gets cancelado + 1, and PRODUTOS ends with just that row.
TEST_F(TabelaCompartilhadaTest, InclusaoCanceladaDeixaBuracoNosIds) {
    Table& prod = Tabela->TabProd;
    prod.open();
    prod.insert();
    const qint64 cancelado = prod.fieldByName(QStringLiteral("ID")).asInteger();
    prod.cancel();
    prod.insert();
    EXPECT_EQ(prod.fieldByName(QStringLiteral("ID")).asInteger(), cancelado + 1);
    prod.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ESCOVA"));
    prod.post();
    const auto ids = linhasSql(salao, QStringLiteral("SELECT ID FROM PRODUTOS"));
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids.first().value(QStringLiteral("ID")).toLongLong(), cancelado + 1);
}

// With GERAID emptied, the draw throws DatabaseError yet leaves the table in Insert with a null
// ID. Posting that row is refused too, and after cancel no client row reaches the database.
TEST_F(TabelaCompartilhadaTest, SorteioQueFalhaDeixaALinhaSemIdERecusada) {
    executaSql(salao, QStringLiteral("DELETE FROM GERAID"));
    Table& cli = Tabela->TabCliente;
    cli.open();
    EXPECT_THROW(cli.insert(), DatabaseError);
    EXPECT_EQ(cli.state(), DatasetState::Insert);
    EXPECT_TRUE(cli.fieldByName(QStringLiteral("ID")).isNull());
    cli.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("SEM ID"));
    EXPECT_THROW(cli.post(), DatabaseError);
    cli.cancel();
    EXPECT_TRUE(linhasSql(salao, QStringLiteral("SELECT ID FROM CLIENTES")).isEmpty());
}

// Three headers cover a known client, an unknown client code and all nulls. They check the
// fallback "Nao Declarado", that a null STATUS reads "Aberta" like 0 and 1 reads "Fechada", and
// that DELIVERY 5 reads "Delivery" while 0 and null read empty.
TEST_F(TabelaCompartilhadaTest, CamposCalculadosDaComanda) {
    executaSql(
        salao,
        QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (1, 7, 'MARIA DAS DORES')"));
    // The seller's name has 30 characters, so the 20-character cut of the calculated Nome shows.
    executaSql(salao, QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) VALUES (1, 2, 'JOANA "
                                     "DE ASSIS PEREIRA DA SILV')"));
    const struct {
        int mesa;
        QVariant cliente;
        QVariant status;
        QVariant delivery;
        const char* nomeCliente;
        const char* estado;
        const char* entrega;
    } casos[] = {
        {1, 7, 0, 0, "MARIA DAS DORES", "Aberta", ""},
        {2, 99, 1, 5, "Nao Declarado", "Fechada", "Delivery"},
        {3, QVariant(), QVariant(), QVariant(), "Nao Declarado", "Aberta", ""},
    };
    // CLIENTE holds the client's CODIGO (7), not its ID (1), and VENDEDOR 2 is the seller's
    // CODIGO, so both lookups match on the code column.
    for (const auto& c : casos)
        executaSql(
            salao,
            QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR, STATUS, DELIVERY) "
                           "VALUES (?, ?, ?, 2, ?, ?)"),
            {c.mesa, c.mesa, c.cliente, c.status, c.delivery});

    Table& cab = Tabela->TabCabMesa;
    // With the client table closed (names read from the database) and open.
    for (bool clientesAbertos : {false, true}) {
        SCOPED_TRACE(clientesAbertos ? "TabCliente aberta" : "TabCliente fechada");
        if (clientesAbertos)
            Tabela->TabCliente.open();
        cab.open();
        for (const auto& c : casos) {
            ASSERT_TRUE(cab.locate(QStringLiteral("MESA"), c.mesa));
            EXPECT_EQ(cab.fieldByName(QStringLiteral("NomeCliente")).asString(),
                      QString::fromUtf8(c.nomeCliente));
            EXPECT_EQ(cab.fieldByName(QStringLiteral("Estado")).asString(),
                      QString::fromUtf8(c.estado));
            EXPECT_EQ(cab.fieldByName(QStringLiteral("EDelivery")).asString(),
                      QString::fromUtf8(c.entrega));
        }
        cab.close();
    }
    EXPECT_EQ(Tabela->TabCliente.recNo(), 1); // the name lookup does not move the client table

    // The professional's name needs TabVendedor open, and keeps 20 characters.
    cab.open();
    // TabVendedor is still closed, so Nome reads empty; opening it fills Nome on the same current
    // row without reopening cab.
    EXPECT_EQ(cab.fieldByName(QStringLiteral("Nome")).asString(), QString());
    Tabela->TabVendedor.open();
    EXPECT_EQ(cab.fieldByName(QStringLiteral("Nome")).asString(),
              QStringLiteral("JOANA DE ASSIS PEREI"));

    // A client renamed through the shared table shows at once.
    Tabela->TabCliente.close();
    // With TabCliente closed the name is read from the database. After the rename is posted and
    // the table closed again, the same CABMESA row, still open, reads the new name.
    EXPECT_EQ(cab.fieldByName(QStringLiteral("NomeCliente")).asString(),
              QStringLiteral("MARIA DAS DORES"));
    Tabela->TabCliente.open();
    Tabela->TabCliente.edit();
    Tabela->TabCliente.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("MARIA DORES"));
    Tabela->TabCliente.post();
    Tabela->TabCliente.close();
    EXPECT_EQ(cab.fieldByName(QStringLiteral("NomeCliente")).asString(),
              QStringLiteral("MARIA DORES"));
}

TEST_F(TabelaCompartilhadaTest, CamposCalculadosDeItensProdutosEServicos) {
    executaSql(salao, QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR) "
                                     "VALUES (1, 1, 'ABC', 'CORTE', 2, 17.25)"));
    executaSql(salao, QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR) "
                                     "VALUES (2, 1, '12345678901234', 'ESCOVA', 1, 30)"));
    executaSql(salao,
               QStringLiteral("INSERT INTO TIPOS (ID, CODIGO, NOME) VALUES (1, 4, 'CABELO')"));
    executaSql(salao, QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR, CLASSE) "
                                     "VALUES (1, '10', 'XAMPU', 12.5, 4)"));
    executaSql(salao,
               QStringLiteral(
                   "INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) VALUES (1, 'K1', '10', 1)"));
    executaSql(salao, QStringLiteral("INSERT INTO SERVICO (ID, TIPO, VALOR) VALUES (1, 7, 40)"));

    Table& mesa = Tabela->TabMesa;
    mesa.open();
    // CODIGONOME pads the code to 14 characters and adds a space and the name: "ABC" gets 11
    // spaces, a 14-character code none.
    EXPECT_EQ(mesa.fieldByName(QStringLiteral("CODIGONOME")).asString(),
              QStringLiteral("ABC") + QString(11, u' ') + QStringLiteral(" CORTE"));
    // tot is QUANT times VALOR, 2 × 17.25 = 34.50, shown with a decimal comma and two places like
    // VALOR.
    EXPECT_EQ(mesa.fieldByName(QStringLiteral("tot")).displayText(), QStringLiteral("34,50"));
    EXPECT_EQ(mesa.fieldByName(QStringLiteral("VALOR")).displayText(), QStringLiteral("17,25"));
    mesa.next();
    EXPECT_EQ(mesa.fieldByName(QStringLiteral("CODIGONOME")).asString(),
              QStringLiteral("12345678901234 ESCOVA"));
    // Before the start-up upkeep adds MESA.RETORNO the field reads empty and refuses a value.
    EXPECT_TRUE(mesa.fieldByName(QStringLiteral("RETORNO")).isNull());
    mesa.edit();
    mesa.fieldByName(QStringLiteral("RETORNO")).setString(QStringLiteral("S"));
    EXPECT_THROW(mesa.post(), DatabaseError);
    mesa.cancel();

    Table& prod = Tabela->TabProd;
    prod.open();
    // Valor2 shows VALOR 12.5 as "12,50". NomeCusto looks up CLASSE 4 in TIPOS and reads empty
    // until TabTipos is open.
    EXPECT_EQ(prod.fieldByName(QStringLiteral("Valor2")).asString(), QStringLiteral("12,50"));
    EXPECT_EQ(prod.fieldByName(QStringLiteral("NomeCusto")).asString(), QString());
    Tabela->TabTipos.open();
    EXPECT_EQ(prod.fieldByName(QStringLiteral("NomeCusto")).asString(), QStringLiteral("CABELO"));

    Table& kit = Tabela->TabKitProd;
    kit.open();
    // The kit's NOME is the product matching CODPROD '10', read from the open TabProd: once that
    // table closes the name goes empty.
    EXPECT_EQ(kit.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("XAMPU"));
    prod.close();
    EXPECT_EQ(kit.fieldByName(QStringLiteral("NOME")).asString(), QString());

    Table& serv = Tabela->TabServico;
    serv.open();
    // LIBERADO reads "NAO" for TIPO 7 and "SIM" once TIPO is 1, and the changed TIPO is stored in
    // SERVICO.
    EXPECT_EQ(serv.fieldByName(QStringLiteral("LIBERADO")).asString(), QStringLiteral("NAO"));
    serv.edit();
    serv.fieldByName(QStringLiteral("TIPO")).setInteger(1);
    serv.post();
    EXPECT_EQ(serv.fieldByName(QStringLiteral("LIBERADO")).asString(), QStringLiteral("SIM"));
    EXPECT_EQ(linhasSql(salao, QStringLiteral("SELECT TIPO FROM SERVICO"))
                  .first()
                  .value(QStringLiteral("TIPO"))
                  .toInt(),
              1);
}

TEST_F(TabelaCompartilhadaTest, EmpresaEBalancete) {
    Table& empresa = Tabela->TabEmpresa;
    empresa.open();
    empresa.edit();
    empresa.fieldByName(QStringLiteral("NUMERADOR"))
        .setInteger(empresa.fieldByName(QStringLiteral("NUMERADOR")).asInteger() + 1);
    empresa.post();
    // NUMERADOR in a fresh main database is 0, so one increment posted through TabEmpresa stores
    // 1.
    EXPECT_EQ(linhasSql(salao, QStringLiteral("SELECT NUMERADOR FROM EMPRESA"))
                  .first()
                  .value(QStringLiteral("NUMERADOR"))
                  .toInt(),
              1);

    // The balance set lives in memory only. With the sort on DATA, rows come back in date order,
    // not insertion order: the 2024-01-02 row, inserted second, is read first.
    MemTable& b = Tabela->TabBalancete;
    b.createDataset();
    b.setSortFields(QStringLiteral("DATA"));
    b.insert();
    b.fieldByName(QStringLiteral("DATA")).setString(QStringLiteral("05/03/24"));
    b.fieldByName(QStringLiteral("Historico"))
        .setString(QStringLiteral("123456789012345678901234567890"));
    b.fieldByName(QStringLiteral("Valor")).setFloat(50);
    b.post();
    b.insert();
    b.fieldByName(QStringLiteral("DATA")).setDate(QDate(2024, 1, 2));
    b.post();
    b.first();
    EXPECT_EQ(b.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2024, 1, 2));
    b.next();
    // Historico keeps 25 of the 30 characters given, Valor shows two decimals, and DATA, set from
    // text, gives that text back.
    EXPECT_EQ(b.fieldByName(QStringLiteral("Historico")).asString(),
              QStringLiteral("1234567890123456789012345"));
    EXPECT_EQ(b.fieldByName(QStringLiteral("Valor")).displayText(), QStringLiteral("50,00"));
    EXPECT_EQ(b.fieldByName(QStringLiteral("DATA")).asString(), QStringLiteral("05/03/24"));
    // A second createDataset empties the rows but keeps the sort field.
    b.createDataset();
    EXPECT_EQ(b.recordCount(), 0);
    EXPECT_EQ(b.sortFields(), QStringLiteral("DATA"));
}

} // namespace
