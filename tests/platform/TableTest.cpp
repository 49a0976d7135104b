// The cursor over a real database table: what windows rely on when they open,
// move, locate, filter, sort, edit and post through the shared tables.

#include "platform/db/Table.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"

#include "support/BancoTeste.h"
#include "support/Teclado.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// Fixture: opens a `Connection` named "teste-tabela" on the test copy of DUROSALAO22.FDB from
// `BancoTeste`. It also gives helpers that insert clients and read values straight through SQL,
// bypassing `Table`.
class TabelaTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        salao = arquivo(QStringLiteral("DUROSALAO22.FDB"));
        logon = std::make_unique<Connection>(QStringLiteral("teste-tabela"));
        logon->setDatabase(salao);
        ASSERT_TRUE(logon->connect()) << logon->lastError().toStdString();
    }
    void TearDown() override {
        // The connection is destroyed before the base class's teardown runs, the reverse of the
        // order in `SetUp`.
        logon.reset();
        BancoTeste::TearDown();
    }

    // Inserts a client by direct SQL. `ultFatura` defaults to an empty `QVariant` when no date is
    // given.
    void cliente(int id, int codigo, const QString& nome, const QVariant& ultFatura = {}) {
        executaSql(salao,
                   QStringLiteral(
                       "INSERT INTO CLIENTES (ID, CODIGO, NOME, ULTFATURA) VALUES (?, ?, ?, ?)"),
                   {id, codigo, nome, ultFatura});
    }
    QVariant coluna(const QString& sql, const QVariantList& p = {}) {
        return valorSql(salao, sql, p);
    }
    std::unique_ptr<Table> clientes() {
        // The object name "TabCliente" is what a database error names the table by (see the
        // duplicate-key case).
        auto t = std::make_unique<Table>(*logon, QStringLiteral("CLIENTES"));
        t->setObjectName(QStringLiteral("TabCliente"));
        return t;
    }

    QString salao;
    std::unique_ptr<Connection> logon;
};

// Walks from the first row to end-of-file, collecting NOME, and leaves the cursor on the last row
// with `eof()` set.
QStringList nomes(Dataset& d) {
    QStringList out;
    d.first();
    while (!d.eof()) {
        out << d.fieldByName(QStringLiteral("NOME")).asString();
        d.next();
    }
    return out;
}

TEST_F(TabelaTest, CursorPercorreEMarcaInicioEFim) {
    cliente(1, 1, QStringLiteral("ANA"));
    cliente(2, 2, QStringLiteral("BIA"));
    cliente(3, 3, QStringLiteral("CAU"));
    auto t = clientes();
    t->open();
    // A newly opened table is at its first row, so `bof()` holds before any move.
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_TRUE(t->bof());
    EXPECT_EQ(nomes(*t), (QStringList{"ANA", "BIA", "CAU"}));
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recNo(), 3); // next() on the last row stays there
    t->prior();
    EXPECT_EQ(t->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("BIA"));
    t->first();
    t->prior();
    EXPECT_TRUE(t->bof());
    EXPECT_EQ(t->recNo(), 1);
    t->last();
    EXPECT_TRUE(t->eof());
    // `recNo` is one-based: row 2 has CODIGO 2.
    t->setRecNo(2);
    EXPECT_EQ(t->fieldByName(QStringLiteral("CODIGO")).asInteger(), 2);

    executaSql(salao, QStringLiteral("DELETE FROM CLIENTES"));
    // After the rows vanish and are refreshed, the cursor is at both ends at once. Fields then
    // read as empty text or zero instead of throwing.
    t->refresh();
    EXPECT_TRUE(t->isEmpty());
    EXPECT_TRUE(t->eof() && t->bof());
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QString());
    EXPECT_EQ(t->fieldByName(QStringLiteral("CODIGO")).asInteger(), 0);
    t->close();
    // Reading a field of a closed table throws, as does naming a field that does not exist.
    EXPECT_THROW(t->fieldByName(QStringLiteral("NOME")).asString(), DatabaseError);
    EXPECT_THROW(t->fieldByName(QStringLiteral("NAOEXISTE")), DatabaseError);
}

TEST_F(TabelaTest, EdicaoPendenteGravadaAoMoverELocalizarDescartadaAoFechar) {
    cliente(1, 1, QStringLiteral("ANA"));
    cliente(2, 2, QStringLiteral("BIA"));
    auto t = clientes();
    t->open();

    // Moving posts.
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ANA MARIA"));
    // Moving off a row in Edit posts it and returns to Browse. The database holds the new name
    // right away.
    t->next();
    EXPECT_EQ(t->state(), DatasetState::Browse);
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 1")).toString(),
              "ANA MARIA");

    // Locating posts.
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("BIANCA"));
    // `locate()` posts the pending edit before moving; here the row edited is ID 2 and the search
    // lands on CODIGO 1.
    EXPECT_TRUE(t->locate(QStringLiteral("CODIGO"), 1));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 2")).toString(),
              "BIANCA");

    // Closing discards.
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("PERDIDO"));
    // Closing drops the unposted "PERDIDO", so ID 1 keeps the name posted earlier.
    t->close();
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 1")).toString(),
              "ANA MARIA");

    // cancel() restores the row as it was.
    t->open();
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("OUTRO"));
    t->cancel();
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ANA MARIA"));

    // Writing a field outside edit is refused.
    EXPECT_THROW(t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("X")),
                 DatabaseError);
}

TEST_F(TabelaTest, PostRecusadoDeixaALinhaEmEdicaoComErroClaro) {
    cliente(1, 1, QStringLiteral("ANA"));
    auto t = clientes();
    t->open();

    // Too long for NOME (40 characters).
    t->edit();
    // The 41-character value is accepted into the field. The length is only refused at `post()`,
    // whose error names the field and its 40-character limit.
    t->fieldByName(QStringLiteral("NOME")).setString(QString(41, u'X'));
    try {
        t->post();
        FAIL() << "post aceitou 41 caracteres";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("NOME"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("40"))) << e.text().toStdString();
    }
    // A refused post keeps the row in Edit with the rejected value, so the caller can correct it
    // and post again.
    EXPECT_EQ(t->state(), DatasetState::Edit);
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString().size(), 41);
    t->fieldByName(QStringLiteral("NOME")).setString(QString(40, u'X'));
    t->post();
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 1")).toString(),
              QString(40, u'X'));

    // Refused by the database itself (a repeated key): the insert stays, with
    // the database's message.
    t->append();
    // ID 1 already exists. The engine's own message is kept in `databaseText()`, and `text()`
    // names the table object.
    t->fieldByName(QStringLiteral("ID")).setInteger(1);
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("DUPLICADO"));
    try {
        t->post();
        FAIL() << "chave repetida aceita";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.databaseText().isEmpty());
        EXPECT_TRUE(e.text().contains(QStringLiteral("TabCliente")));
    }
    EXPECT_EQ(t->state(), DatasetState::Insert);
    // Only the key changes and the same Insert is posted again, which leaves two clients.
    t->fieldByName(QStringLiteral("ID")).setInteger(2);
    t->post();
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 2);

    // A required field left empty.
    t->append();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("SEM ID"));
    // ID left unset on a new row is refused too. After `cancel()` the insert is gone and the count
    // is back to 2.
    EXPECT_THROW(t->post(), DatabaseError);
    EXPECT_EQ(t->state(), DatasetState::Insert);
    t->cancel();
    EXPECT_EQ(t->recordCount(), 2);

    // A text that is no number, into a number field.
    t->edit();
    // A number field refuses text that is not a number when the text is set, before any post.
    EXPECT_THROW(t->fieldByName(QStringLiteral("CODIGO")).setString(QStringLiteral("12a")),
                 DatabaseError);
    t->cancel();
}

TEST_F(TabelaTest, EditarTabelaVaziaIniciaInclusaoECancelarRemoveALinha) {
    auto t = clientes();
    t->open();
    // `edit()` on an empty table starts an insert instead; cancelling removes that one new row.
    t->edit();
    EXPECT_EQ(t->state(), DatasetState::Insert);
    EXPECT_EQ(t->recordCount(), 1);
    t->cancel();
    EXPECT_EQ(t->recordCount(), 0);
    EXPECT_TRUE(t->eof());

    // A new row untouched is dropped when the cursor moves; a touched one posts.
    t->append();
    // An untouched appended row is dropped when the cursor moves. Setting any field, here ID 7,
    // makes the move post it.
    t->first();
    EXPECT_EQ(t->recordCount(), 0);
    t->append();
    t->fieldByName(QStringLiteral("ID")).setInteger(7);
    t->first();
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE ID = 7")).toInt(), 1);
}

TEST_F(TabelaTest, AlteracaoGravaSoAsColunasMudadas) {
    cliente(1, 1, QStringLiteral("ANA"));
    auto t = clientes();
    t->open();
    // Another workstation changes the city meanwhile.
    executaSql(salao, QStringLiteral("UPDATE CLIENTES SET CIDADE = 'SANTOS' WHERE ID = 1"));
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ANA PAULA"));
    t->post();
    const auto linha =
        linhasSql(salao, QStringLiteral("SELECT NOME, CIDADE FROM CLIENTES WHERE ID = 1"));
    EXPECT_EQ(linha.first().value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(linha.first().value(QStringLiteral("CIDADE")).toString(), QStringLiteral("SANTOS"));

    // A row deleted elsewhere is not quietly "updated".
    executaSql(salao, QStringLiteral("DELETE FROM CLIENTES WHERE ID = 1"));
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("FANTASMA"));
    // With the row gone, the update touches nothing and `post()` throws rather than report
    // success. The row stays in Edit until cancelled.
    EXPECT_THROW(t->post(), DatabaseError);
    EXPECT_EQ(t->state(), DatasetState::Edit);
    t->cancel();

    // Delete by key.
    cliente(2, 2, QStringLiteral("BIA"));
    t->refresh();
    ASSERT_TRUE(t->locate(QStringLiteral("ID"), 2));
    // `remove()` deletes by ID, leaving the table empty.
    t->remove();
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 0);
}

TEST_F(TabelaTest, EmpresaSemChaveGravaSuaUnicaLinha) {
    // EMPRESA has no key. Its single row can be edited and posted, but it cannot be deleted.
    Table empresa(*logon, QStringLiteral("EMPRESA"));
    empresa.open();
    ASSERT_EQ(empresa.recordCount(), 1);
    EXPECT_FALSE(empresa.hasKey());
    empresa.edit();
    empresa.fieldByName(QStringLiteral("NUMERADOR"))
        .setInteger(empresa.fieldByName(QStringLiteral("NUMERADOR")).asInteger() + 1);
    empresa.fieldByName(QStringLiteral("EMPRESA")).setString(QStringLiteral("SALÃO D'ÁVILA"));
    empresa.post();
    const auto linhas = linhasSql(salao, QStringLiteral("SELECT EMPRESA, NUMERADOR FROM EMPRESA"));
    ASSERT_EQ(linhas.size(), 1);
    // NUMERADOR reads back as 1, the old value plus one, in this fresh database.
    EXPECT_EQ(linhas.first().value(QStringLiteral("NUMERADOR")).toInt(), 1);
    EXPECT_EQ(linhas.first().value(QStringLiteral("EMPRESA")).toString(),
              QStringLiteral("SALÃO D'ÁVILA"));
    // Deleting from a table without a key throws, and the row count stays 1.
    EXPECT_THROW(empresa.remove(), DatabaseError);
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")).toInt(), 1);
}

TEST_F(TabelaTest, LinhasLidasNoPrimeiroUsoDepoisDeAbrirOuFiltrar) {
    cliente(1, 1, QStringLiteral("ANA"));
    auto t = clientes();
    t->open();
    // Opened, not read yet: the windows' idiom of switching the filter off,
    // setting its text and switching it on costs one select, not a full read.
    cliente(2, 2, QStringLiteral("BIA"));
    // Rows are not read on `open()`. Clients inserted after opening, BIA and then BIA 2, still
    // appear, because the single select runs on first use with the final filter.
    t->setFiltered(false);
    t->setFilter(QStringLiteral("CODIGO = '2'"));
    t->setFiltered(true);
    cliente(3, 2, QStringLiteral("BIA 2"));
    EXPECT_EQ(nomes(*t), (QStringList{"BIA", "BIA 2"}));

    // A grid reads a table when it is bound, and after a change of filter once
    // the event loop turns.
    DbGrid grade;
    grade.setDataset(*t);
    // Binding a grid reads the table at once. A later filter change leaves a read pending until
    // the event loop turns.
    EXPECT_EQ(grade.model()->rowCount(), 2);
    t->setFilter(QStringLiteral("CODIGO = '1'"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(t->isPending());
    EXPECT_EQ(grade.model()->rowCount(), 1);
    // Column index 2 of the grid model is expected to hold NOME.
    EXPECT_EQ(grade.model()->index(0, 2).data().toString(), QStringLiteral("ANA"));

    // A select that fails is thrown by the call that needed the rows; the table
    // stays open and empty.
    Table genero(*logon, QStringLiteral("GENERO"));
    genero.open();
    executaSql(salao, QStringLiteral("DROP TABLE GENERO"));
    // The failing select throws from `first()`, the first call that needs rows. The table stays
    // open, with no rows and `eof()` set.
    EXPECT_THROW(genero.first(), DatabaseError);
    EXPECT_TRUE(genero.isOpen());
    EXPECT_EQ(genero.recordCount(), 0);
    EXPECT_TRUE(genero.eof());
}

struct CasoLocate {
    const char* campo;
    QVariant valor;
    LocateOptions opcoes;
    // Zero means `locate()` must fail and leave the cursor on the row it started from, which is
    // CODIGO 10.
    int codigoEsperado; // 0: not found
};

TEST_F(TabelaTest, LocateConverteOValorParaOTipoDoCampo) {
    cliente(1, 3, QStringLiteral("Ana Souza"), QDate(2024, 3, 5));
    cliente(2, 10, QStringLiteral("ANA LIMA"));
    cliente(3, 12, QStringLiteral("Bruna"));
    auto t = clientes();
    t->open();
    const QList<CasoLocate> casos = {
        {"CODIGO", QStringLiteral("03"), {}, 3},
        {"codigo", QStringLiteral(" 12 "), {}, 12},
        {"CODIGO", 10, {}, 10},
        {"CODIGO", 10.0, {}, 10},
        {"CODIGO", QStringLiteral("abc"), {}, 0},
        {"CODIGO", QStringLiteral(""), {}, 0},
        {"CODIGO", QStringLiteral("1"), LocateOption::PartialKey, 10},
        {"NOME", QStringLiteral("ANA LIMA"), {}, 10},
        {"NOME", QStringLiteral("ana lima"), {}, 0},
        {"NOME", QStringLiteral("ana lima"), LocateOption::CaseInsensitive, 10},
        {"NOME", QStringLiteral("ANA"), LocateOption::PartialKey, 10},
        {"NOME", QStringLiteral("ana"), LocateOption::PartialKey | LocateOption::CaseInsensitive,
         3},
        {"NOME", QStringLiteral("Br"), LocateOption::PartialKey, 12},
        {"ULTFATURA", QStringLiteral("05/03/24"), {}, 3},
        {"ULTFATURA", QDate(2024, 3, 5), {}, 3},
        {"ULTFATURA", QStringLiteral("31/02/24"), {}, 0},
    };
    for (const CasoLocate& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor.toString().toStdString());
        t->first();
        // Each case starts on the second row, so a failed search can be told apart from landing on
        // the first row.
        t->next(); // start elsewhere: not found leaves the cursor here
        const bool achou = t->locate(QString::fromLatin1(c.campo), c.valor, c.opcoes);
        EXPECT_EQ(achou, c.codigoEsperado != 0);
        EXPECT_EQ(t->fieldByName(QStringLiteral("CODIGO")).asInteger(),
                  c.codigoEsperado ? c.codigoEsperado : 10);
    }
    // Two fields at once.
    EXPECT_TRUE(t->locate(QStringLiteral("NOME;CODIGO"),
                          QVariantList{QStringLiteral("Bruna"), QStringLiteral("12")}));
    EXPECT_FALSE(
        t->locate(QStringLiteral("NOME;CODIGO"), QVariantList{QStringLiteral("Bruna"), 3}));
    // The index behind locate follows changes to the rows.
    t->locate(QStringLiteral("CODIGO"), 3);
    t->edit();
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(30);
    t->post();
    // After CODIGO 3 becomes 30, the old value is no longer found and the new one is.
    EXPECT_FALSE(t->locate(QStringLiteral("CODIGO"), 3));
    EXPECT_TRUE(t->locate(QStringLiteral("CODIGO"), 30));
}

TEST_F(TabelaTest, FiltroSelecionaNoBancoComValoresLigados) {
    cliente(1, 1, QStringLiteral("O'HARA"), QDate(2026, 12, 1));
    cliente(2, 2, QStringLiteral("OHARA"), QDate(2026, 12, 31));
    cliente(3, 3, QStringLiteral("ANA"), QDate(2027, 1, 1));
    cliente(4, 4, QString()); // NOME null
    auto t = clientes();
    // The filter is set before `open()` and applies to the first select. The doubled quote stands
    // for a single quote inside the value.
    t->setFilter(QStringLiteral("NOME = 'O''HARA'"));
    t->setFiltered(true);
    t->open();
    EXPECT_EQ(nomes(*t), QStringList{QStringLiteral("O'HARA")});

    struct Caso {
        const char* filtro;
        QList<int> ids;
    };
    const QList<Caso> casos = {
        {"NOME = 'x'' OR ''1''=''1'", {}},
        {"NOME = 'O''HARA'' OR ''1''=''1'", {}},
        {"CODIGO = '2'", {2}},
        {"Codigo >= '2' and (nome = 'ANA' or nome = 'OHARA')", {2, 3}},
        {"ULTFATURA >= '12/01/26' AND ULTFATURA <= '12/31/26'", {1, 2}},
        {"nome is null", {4}},
        {"CODIGO = ''", {}},
        {"CODIGO <> 'abc'", {}},
        {"", {1, 2, 3, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        t->setFilter(QString::fromUtf8(c.filtro));
        QList<int> ids;
        for (t->first(); !t->eof(); t->next())
            ids << int(t->fieldByName(QStringLiteral("ID")).asInteger());
        EXPECT_EQ(ids, c.ids);
    }
    // No filter text, however it was written, changed the stored rows.
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 4);

    // A filter the language cannot read is refused and the rows stay as they were.
    t->setFilter(QStringLiteral("CODIGO = '2'"));
    // A filter with extra text after the comparison throws. The previous filter and its one
    // selected row are kept.
    EXPECT_THROW(t->setFilter(QStringLiteral("CODIGO = '2'; DELETE FROM CLIENTES")), DatabaseError);
    EXPECT_EQ(t->filter(), QStringLiteral("CODIGO = '2'"));
    EXPECT_EQ(t->recordCount(), 1);

    // Switching filtering off selects every row again; a text set while off waits.
    t->setFiltered(false);
    EXPECT_EQ(t->recordCount(), 4);
    // A filter with a misspelled field is accepted while filtering is off. It fails only when
    // switched on, and filtering then stays off.
    t->setFilter(QStringLiteral(" cadigo = '1'"));
    EXPECT_EQ(t->recordCount(), 4);
    EXPECT_THROW(t->setFiltered(true), DatabaseError);
    EXPECT_FALSE(t->isFiltered());
}

// The engine sizes a parameter from its column (NOME VARCHAR(40)); a value
// longer than that is compared at its own length instead of refused as a
// truncation. Stored, it is still too long for the column.
TEST_F(TabelaTest, ValorMaiorQueAColunaSelecionaSemFalhar) {
    const QString quarenta = QStringLiteral("ANA MARIA DE SOUZA PRADO E SILVA COSTA X");
    ASSERT_EQ(quarenta.size(), 40);
    cliente(1, 1, quarenta);
    cliente(2, 2, QStringLiteral("BIA"));

    auto t = clientes();
    // A 41-character value compared with the 40-character column selects nothing instead of
    // throwing. A 1000-character value works the same way.
    t->setFilter(QStringLiteral("NOME = '%1'").arg(quarenta + QStringLiteral("Y")));
    t->setFiltered(true);
    t->open();
    EXPECT_EQ(t->recordCount(), 0);
    t->setFilter(QStringLiteral("NOME <> '%1' AND CODIGO > '0'").arg(QString(1000, u'Z')));
    EXPECT_EQ(nomes(*t), (QStringList{quarenta, QStringLiteral("BIA")}));

    Query q(*logon);
    q.setSql(QStringLiteral("SELECT NOME FROM CLIENTES WHERE UPPER(NOME) LIKE :NOME ORDER BY ID"));
    struct Caso {
        QString busca;
        QStringList achados;
    };
    const QList<Caso> casos = {
        {quarenta.left(38), {quarenta}},
        {quarenta.left(39), {quarenta}},
        {quarenta.mid(1), {quarenta}},
        {quarenta + QStringLiteral("X"), {}},
        {QString(1000, u'A'), {}},
        {QString(9000, u'A'), {}}, // beyond the longest text the engine casts to
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.busca.size());
        q.close();
        q.setParam(QStringLiteral("NOME"), QStringLiteral("%") + c.busca + QStringLiteral("%"));
        ASSERT_NO_THROW(q.open());
        EXPECT_EQ(nomes(q), c.achados);
    }

    Query grava(*logon);
    grava.setSql(QStringLiteral("UPDATE CLIENTES SET NOME = :NOME WHERE ID = 2"));
    // Storing the 41-character name is refused, and row 2 keeps "BIA".
    grava.setParam(QStringLiteral("NOME"), quarenta + QStringLiteral("Y"));
    EXPECT_THROW(grava.execute(), DatabaseError);
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 2")).toString(),
              QStringLiteral("BIA"));
}

// An amount beyond what a NUMERIC(15,2) column stores is refused by the
// database, and compared as the number it is, never wrapped around into some
// other amount.
TEST_F(TabelaTest, NumeroAlemDaColunaRecusadoSemDarAVolta) {
    cliente(1, 1, QStringLiteral("ANA"));
    auto t = clientes();
    t->open();
    t->edit();
    // 1e17 does not fit NUMERIC(15,2). The post throws, LIMITE stays null, and the same edit can
    // then take a valid value and post.
    t->fieldByName(QStringLiteral("LIMITE")).setFloat(1e17);
    EXPECT_THROW(t->post(), DatabaseError);
    EXPECT_TRUE(coluna(QStringLiteral("SELECT LIMITE FROM CLIENTES WHERE ID = 1")).isNull());
    t->fieldByName(QStringLiteral("LIMITE")).setFloat(1234.56);
    t->post();
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("SELECT LIMITE FROM CLIENTES WHERE ID = 1")).toDouble(),
                     1234.56);

    Query q(*logon);
    q.setSql(QStringLiteral("SELECT NOME FROM CLIENTES WHERE LIMITE < :TETO"));
    // The same 1e17 as a parameter is compared as a number: 1234.56 is below it, so ANA is
    // selected.
    q.setParam(QStringLiteral("TETO"), 1e17);
    q.open();
    EXPECT_EQ(nomes(q), QStringList{QStringLiteral("ANA")});
}

TEST_F(TabelaTest, OrdemDefinidaEmExecucaoEOrdemMantidaAposGravar) {
    cliente(1, 3, QStringLiteral("CARLA"));
    cliente(2, 1, QStringLiteral("BRUNO"));
    cliente(3, 2, QStringLiteral("ANA"));
    cliente(4, 5, QString());
    auto t = clientes();
    // Sort field names are not case-sensitive.
    t->setSortFields(QStringLiteral("Codigo"));
    t->open();
    // By CODIGO the order is 1, 2, 3, 5; the nameless client has code 5 and comes last.
    EXPECT_EQ(nomes(*t), (QStringList{"BRUNO", "ANA", "CARLA", ""}));
    t->setSortFields(QStringLiteral("NOME"));
    // By NOME the null name sorts first.
    EXPECT_EQ(nomes(*t), (QStringList{"", "ANA", "BRUNO", "CARLA"}));

    // The cursor stays on its row through a change of order.
    t->locate(QStringLiteral("NOME"), QStringLiteral("BRUNO"));
    t->setSortFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BRUNO"));
    // Re-sorting keeps the cursor on BRUNO, who now has `recNo` 1, as code 1 is first.
    EXPECT_EQ(t->recNo(), 1);

    // A posted row takes its place in the order.
    t->append();
    t->fieldByName(QStringLiteral("ID")).setInteger(9);
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(4);
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("DORA"));
    t->post();
    // DORA, with code 4, is posted into fourth place between CARLA and the code 5 row, and the
    // cursor follows her.
    EXPECT_EQ(t->recNo(), 4);
    EXPECT_EQ(nomes(*t), (QStringList{"BRUNO", "ANA", "CARLA", "DORA", ""}));
}

TEST_F(TabelaTest, NotasLidasSobDemandaEGravadas) {
    // MEMO is stored as UTF-8 bytes and read back as text. Writing stores UTF-8 again, including
    // the line break.
    executaSql(salao, QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, MEMO) VALUES (1, 1, ?)"),
               {QStringLiteral("Preferências: café").toUtf8()});
    cliente(2, 2, QStringLiteral("SEM NOTAS"));
    auto t = clientes();
    t->open();
    EXPECT_EQ(t->fieldByName(QStringLiteral("MEMO")).asString(),
              QStringLiteral("Preferências: café"));
    t->next();
    EXPECT_TRUE(t->fieldByName(QStringLiteral("MEMO")).isNull());
    t->edit();
    t->fieldByName(QStringLiteral("MEMO")).setString(QStringLiteral("Corte: curto\nÉ alérgica"));
    t->post();
    EXPECT_EQ(QString::fromUtf8(
                  coluna(QStringLiteral("SELECT MEMO FROM CLIENTES WHERE ID = 2")).toByteArray()),
              QStringLiteral("Corte: curto\nÉ alérgica"));
}

// Two workstations writing the same row: the second waits for the first and
// then, run again, writes over what it committed, instead of being refused.
TEST_F(TabelaTest, TransacaoEsperaAOutraEGravaSobreOQueElaConfirmou) {
    executaSql(salao, QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 10"));
    // Adds one to EMPRESA's counter through a `Query` on the given connection.
    auto soma = [](Connection& c) {
        Query q(c);
        q.setSql(QStringLiteral("UPDATE EMPRESA SET NUMERADOR = NUMERADOR + 1"));
        q.execute();
    };
    std::promise<void> somou;
    // The other connection adds one inside an open transaction and signals. It then keeps the row
    // changed but uncommitted for 200 ms before committing.
    std::thread primeira([&] {
        Connection outra(QStringLiteral("teste-tabela-outra"));
        outra.setDatabase(salao);
        ASSERT_TRUE(outra.connect());
        Transaction transacao(outra);
        soma(outra);
        somou.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(transacao.commit());
    });
    somou.get_future().wait();

    // Begins once the other transaction has updated but not committed. `retryWhileConflicting`
    // must wait for that commit and then add on top of it: 10 + 1 + 1 = 12.
    Transaction segunda(*logon); // begun before the first one commits
    ASSERT_TRUE(segunda.isActive());
    EXPECT_TRUE(logon->readCommitted());
    EXPECT_NO_THROW(
        retryWhileConflicting(*logon, [&] { soma(*logon); })); // waits for the first one
    EXPECT_TRUE(segunda.commit());
    primeira.join();
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMERADOR FROM EMPRESA")).toInt(), 12);
}

TEST_F(TabelaTest, TransacaoDesfeitaNaoDeixaNadaGravado) {
    cliente(1, 1, QStringLiteral("ANA"));
    auto t = clientes();
    t->open();
    {
        // Leaving the block without `commit()` rolls back both the posted edit and the posted
        // append.
        Transaction tr(*logon);
        ASSERT_TRUE(tr.isActive());
        t->edit();
        t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ANA NOVA"));
        t->post();
        t->append();
        t->fieldByName(QStringLiteral("ID")).setInteger(2);
        t->post();
        // rolled back by the guard
    }
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 1")).toString(), "ANA");
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 1);
    // After refresh the table drops the rolled-back row ID 2 as well.
    t->refresh();
    EXPECT_EQ(t->recordCount(), 1);

    {
        Transaction tr(*logon);
        t->edit();
        t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ANA NOVA"));
        t->post();
        ASSERT_TRUE(tr.commit());
    }
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 1")).toString(),
              "ANA NOVA");
}

TEST_F(TabelaTest, ConsultaComParametrosEComando) {
    cliente(1, 1, QStringLiteral("ANA O'HARA"));
    cliente(2, 2, QStringLiteral("BIA"));
    cliente(3, 3, QStringLiteral("CAUANA"));
    Query q(*logon);
    q.setSql(
        QStringLiteral("SELECT * FROM CLIENTES WHERE (UPPER(NOME) LIKE :NOME) ORDER BY CODIGO"));
    q.setParam(QStringLiteral("NOME"), QStringLiteral("%ANA%"));
    q.open();
    EXPECT_EQ(nomes(q), (QStringList{"ANA O'HARA", "CAUANA"}));
    // A `Query` over a SELECT cannot be edited.
    EXPECT_THROW(q.edit(), DatabaseError);

    q.setSql(QStringLiteral("SELECT first 2 * FROM CLIENTES order by codigo desc"));
    q.open();
    EXPECT_EQ(nomes(q), (QStringList{"CAUANA", "BIA"}));
    // An integer column of a query reports `FieldType::Integer`.
    EXPECT_EQ(q.fieldByName(QStringLiteral("codigo")).type(), FieldType::Integer);

    Query u(*logon);
    u.setSql(QStringLiteral("UPDATE CLIENTES SET NOME = :N WHERE CODIGO = :C"));
    // The parameter value holds a quote and a colon, and it is stored exactly as given.
    // `execute()` returns the number of rows changed, here 1.
    u.setParam(QStringLiteral("N"), QStringLiteral("':x"));
    u.setParam(QStringLiteral("C"), 2);
    EXPECT_EQ(u.execute(), 1);
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 2")).toString(),
              QStringLiteral("':x"));

    u.setSql(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
    try {
        u.open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.databaseText().isEmpty());
    }

    // A query copied into an in-memory row set with an index field.
    q.setSql(QStringLiteral("SELECT ID, CODIGO, NOME FROM CLIENTES"));
    q.open();
    MemTable copia;
    // The sort order set before `copyFrom` applies to the copy. "':x" sorts first because the
    // apostrophe comes before letters.
    copia.setSortFields(QStringLiteral("NOME"));
    copia.copyFrom(q);
    EXPECT_EQ(nomes(copia), (QStringList{"':x", "ANA O'HARA", "CAUANA"}));
    EXPECT_EQ(copia.fieldByName(QStringLiteral("CODIGO")).type(), FieldType::Integer);
}

// What the engine says is read as what happened: a key already taken is a
// duplicate, not a concurrency conflict, and a plain error is neither.
TEST_F(TabelaTest, ErroDoBancoDizSeFoiChaveRepetida) {
    cliente(1, 1, QStringLiteral("ANA"));
    // A repeated ID must be reported as a duplicate key. The failed conversion of 'X' into CODIGO
    // must not be. Neither one is a concurrency conflict.
    const struct {
        const char* sql;
        bool chaveRepetida;
    } casos[] = {
        {"INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (1, 2, 'BIA')", true},
        {"UPDATE CLIENTES SET CODIGO = 'X' WHERE ID = 1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        Query q(*logon);
        q.setSql(QString::fromLatin1(c.sql));
        try {
            q.execute();
            // `ADD_FAILURE` rather than `FAIL`, so the loop goes on to the next case.
            ADD_FAILURE() << "comando aceito";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.isDuplicateKey(), c.chaveRepetida) << e.text().toStdString();
            EXPECT_FALSE(e.isConcurrencyConflict());
        }
    }
}

TEST(MemTableTest, LinhasEmMemoriaComOrdemCalculadoEBusca) {
    MemTable m;
    m.addDataField(QStringLiteral("Data"), FieldType::Date);
    m.addDataField(QStringLiteral("Historico"), FieldType::Text, 25);
    // Valor shows two decimals, and the expected "2,00" means a comma is the decimal separator.
    m.addDataField(QStringLiteral("Valor"), FieldType::Float)
        .setDisplayFormat(QStringLiteral("0.00"));
    m.addCalculatedField(
        QStringLiteral("Dobro"), FieldType::Float, 0, [](const Dataset& d, int row) {
            return QVariant(d.valueAt(row, QStringLiteral("Valor")).toDouble() * 2);
        });
    m.createDataset();
    m.setSortFields(QStringLiteral("Data"));
    struct L {
        QDate data;
        const char* hist;
        double valor;
    };
    for (const L& l : {L{QDate(2024, 3, 5), "B", 1.5}, L{QDate(2024, 1, 2), "A", 2},
                       L{QDate(2024, 3, 5), "C", 3}}) {
        m.insert();
        // Field lookup ignores case, so "DATA" reaches "Data".
        m.fieldByName(QStringLiteral("DATA")).setDate(l.data);
        m.fieldByName(QStringLiteral("Historico")).setString(QString::fromLatin1(l.hist));
        m.fieldByName(QStringLiteral("Valor")).setFloat(l.valor);
        m.post();
    }
    QStringList ordem;
    for (m.first(); !m.eof(); m.next())
        ordem << m.fieldByName(QStringLiteral("Historico")).asString();
    // Sorted by date, the January row A comes first. B and C, on the same March date, keep the
    // order they were inserted in.
    EXPECT_EQ(ordem, (QStringList{"A", "B", "C"}));
    m.first();
    EXPECT_EQ(m.fieldByName(QStringLiteral("Valor")).displayText(), QStringLiteral("2,00"));
    EXPECT_EQ(m.fieldByName(QStringLiteral("Dobro")).asFloat(), 4.0);
    EXPECT_THROW(m.fieldByName(QStringLiteral("Dobro")).setFloat(1), DatabaseError);

    m.edit();
    // Text beyond the field's 25 characters is cut to 25 instead of being refused.
    m.fieldByName(QStringLiteral("Historico")).setString(QString(26, u'x'));
    m.post();
    EXPECT_EQ(m.fieldByName(QStringLiteral("Historico")).asString(), QString(25, u'x'));

    // Emptying keeps the table open. Enabling a filter on a `MemTable` throws.
    m.emptyTable();
    EXPECT_TRUE(m.isOpen());
    EXPECT_EQ(m.recordCount(), 0);
    m.setFilter(QStringLiteral("Valor = 1"));
    EXPECT_THROW(m.setFiltered(true), DatabaseError);
}

TEST_F(TabelaTest, EscritaComReturningDevolveUmaLinhaSo) {
    Query q(*logon);
    // An UPDATE with RETURNING opened as a query gives one row with the new value. `COALESCE`
    // makes a null counter start at zero.
    q.setSql(QStringLiteral(
        "UPDATE EMPRESA SET NUMERADOR = COALESCE(NUMERADOR, 0) + 1 RETURNING NUMERADOR"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERADOR")).asInteger(), 1);
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMERADOR FROM EMPRESA")).toInt(), 1);
}

} // namespace

// ---------------------------------------------------------------- fetch on demand

namespace {

// Codes 1..n (n rows), a repeated code and a client without a code, written
// out of order.
void clientesParaPaginas(const std::function<void(int, const QVariant&, const QString&)>& cliente) {
    // Ordered by CODIGO, with the null code first, the walk must give SEM, A, B, C1, C2, D, E, F.
    // C1 and C2 share code 3.
    cliente(10, 5, QStringLiteral("E"));
    cliente(11, 1, QStringLiteral("A"));
    cliente(12, 3, QStringLiteral("C1"));
    cliente(13, 2, QStringLiteral("B"));
    cliente(14, QVariant(), QStringLiteral("SEM"));
    cliente(15, 4, QStringLiteral("D"));
    cliente(16, 3, QStringLiteral("C2"));
    cliente(17, 6, QStringLiteral("F"));
}

// Walks from the last row back to `bof()`, prepending each name, so the result is in forward
// order.
QStringList nomesParaTras(Dataset& d) {
    QStringList out;
    d.last();
    while (!d.bof()) {
        out.prepend(d.fieldByName(QStringLiteral("NOME")).asString());
        d.prior();
    }
    return out;
}

} // namespace

TEST_F(TabelaTest, PaginasPercorremATabelaNaOrdemSemLerTudo) {
    clientesParaPaginas([this](int id, const QVariant& codigo, const QString& nome) {
        executaSql(salao,
                   QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (?, ?, ?)"),
                   {id, codigo, nome});
    });
    const QStringList ordem{"SEM", "A", "B", "C1", "C2", "D", "E", "F"};
    for (int pagina : {1, 2, 3}) {
        SCOPED_TRACE(pagina);
        auto t = clientes();
        t->setSortFields(QStringLiteral("CODIGO"));
        // Page sizes of 1, 2 and 3 each cut the eight rows at different places.
        t->setPageSize(pagina);
        t->open();
        t->first();
        EXPECT_TRUE(t->isPaged());
        // A page, or the page and the whole group of equal codes it cut.
        EXPECT_LE(t->loadedRowCount(), pagina + 1);
        EXPECT_TRUE(t->hasRowsAfter());
        EXPECT_EQ(nomes(*t), ordem);
        // After walking through every page, no rows are left to read after the cursor.
        EXPECT_FALSE(t->hasRowsAfter());

        t->close();
        t->open();
        // `last()` reads only the closing page, leaving rows before it unread.
        t->last();
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("F"));
        EXPECT_LE(t->loadedRowCount(), pagina + 1);
        EXPECT_TRUE(t->hasRowsBefore());
        EXPECT_EQ(nomesParaTras(*t), ordem);

        // A code far from the rows read is found on the database, its
        // neighbours read as the cursor moves.
        t->first();
        // Code 4 lies past the rows read so far. It is found on the database, and D's neighbours
        // C2 and E are read as the cursor moves to them.
        ASSERT_TRUE(t->locate(QStringLiteral("CODIGO"), 4));
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("D"));
        t->prior();
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("C2"));
        t->next();
        t->next();
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("E"));
        ASSERT_TRUE(t->locate(QStringLiteral("CODIGO"), 3));
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("C1"));
        // A code absent from the table leaves the cursor on C1.
        EXPECT_FALSE(t->locate(QStringLiteral("CODIGO"), 9));
        EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("C1"));
        ASSERT_TRUE(t->locate(QStringLiteral("NOME"), QStringLiteral("B")));
        EXPECT_EQ(t->fieldByName(QStringLiteral("CODIGO")).asInteger(), 2);
    }
}

TEST_F(TabelaTest, PaginasMantemOCursorAoGravarEExcluir) {
    clientesParaPaginas([this](int id, const QVariant& codigo, const QString& nome) {
        executaSql(salao,
                   QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (?, ?, ?)"),
                   {id, codigo, nome});
    });
    auto t = clientes();
    t->setSortFields(QStringLiteral("CODIGO"));
    t->setPageSize(2);
    t->open();
    t->first();
    // With pages of two rows, only SEM and A have been read.
    t->next(); // A, the last row read
    ASSERT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("A"));
    // The row that follows a deleted one becomes current, read if need be.
    t->remove();
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("B"));

    // A new code beyond the rows read: the walk still meets every row once.
    t->append();
    t->fieldByName(QStringLiteral("ID")).setInteger(30);
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(7);
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("G"));
    t->post();
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("G"));
    t->prior();
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("F"));
    // G (code 7) was posted past the rows read. The full walk still meets each of the eight rows
    // once, and A is gone.
    EXPECT_EQ(nomes(*t), (QStringList{"SEM", "B", "C1", "C2", "D", "E", "F", "G"}));

    t->locate(QStringLiteral("CODIGO"), 5);
    t->edit();
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("E2"));
    // `refresh()` posts the pending edit before re-reading, so E2 survives both the refresh and
    // the backward walk.
    t->refresh();
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("E2"));
    EXPECT_EQ(nomesParaTras(*t), (QStringList{"SEM", "B", "C1", "C2", "D", "E2", "F", "G"}));
}

TEST_F(TabelaTest, InclusaoEmTabelaNaoLidaNaoLeNada) {
    cliente(1, 1, QStringLiteral("ANA"));
    cliente(2, 2, QStringLiteral("BIA"));
    auto t = clientes();
    DbGrid grade;
    grade.setDataset(*t);
    t->open();
    t->insert();
    t->fieldByName(QStringLiteral("ID")).setInteger(3);
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(3);
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("CAU"));
    t->post();
    // Posting the insert into an opened table that was never read stores only the new row, without
    // reading the table.
    EXPECT_EQ(t->loadedRowCount(), 1);
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("CAU"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 3")).toString(),
              QStringLiteral("CAU"));
    // A grid over the table reads the others once the row is stored.
    QCoreApplication::processEvents();
    EXPECT_EQ(grade.model()->rowCount(), 3);
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("CAU"));
    // A name typed into a bound edit lands in the row written.
    t->close();
    DbEdit nome;
    nome.bind(*t, QStringLiteral("NOME"));
    t->open();
    t->insert();
    t->fieldByName(QStringLiteral("ID")).setInteger(4);
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(4);
    // Text typed into the bound edit goes into the inserted row's NOME before `post()`.
    digita(&nome, QStringLiteral("DAVI"));
    t->post();
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 4")).toString(),
              QStringLiteral("DAVI"));
    // Before the grid's read comes round, a use that needs the rest reads it,
    // the cursor staying on the new row.
    EXPECT_EQ(t->recordCount(), 4);
    EXPECT_EQ(t->fieldByName(QStringLiteral("CODIGO")).asInteger(), 4);
    EXPECT_EQ(nomes(*t), (QStringList{"ANA", "BIA", "CAU", "DAVI"}));
}

// A row written that the filter does not select stays current among the
// selected ones, as it did when the rows were read before the insert.
TEST_F(TabelaTest, InclusaoForaDoFiltroContinuaNaLinhaGravada) {
    cliente(1, 1, QStringLiteral("ANA"));
    cliente(2, 2, QStringLiteral("BIA"));
    auto t = clientes();
    t->open();
    t->setFilter(QStringLiteral("CODIGO = '1'"));
    t->setFiltered(true);
    t->insert();
    t->fieldByName(QStringLiteral("ID")).setInteger(9);
    t->fieldByName(QStringLiteral("CODIGO")).setInteger(9);
    t->fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("ZECA"));
    t->post();
    // The filter selects only ANA, yet the count is 2: ZECA stays, as the current row, even though
    // CODIGO 9 does not match.
    EXPECT_EQ(t->recordCount(), 2);
    EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ZECA"));
}

TEST_F(TabelaTest, GradeRecebeLinhasIncluidasSemRecomecarELePaginasAoRolar) {
    for (int i = 1; i <= 60; ++i)
        cliente(i, i, QStringLiteral("CLIENTE %1").arg(i, 2, 10, QLatin1Char('0')));
    auto t = clientes();
    t->setSortFields(QStringLiteral("CODIGO"));
    t->setPageSize(10);
    DbGrid grade;
    grade.resize(400, 200);
    grade.setDataset(*t);
    grade.addColumn(QStringLiteral("NOME"));
    t->open();
    t->first();
    DatasetModel& modelo = *grade.datasetModel();
    // With pages of ten, the model first exposes ten rows and reports that more can be fetched;
    // `fetchMore` adds the next page.
    EXPECT_EQ(modelo.rowCount(), 10);
    ASSERT_TRUE(modelo.canFetchMore({}));

    int recomecos = 0;
    int incluidas = 0;
    QObject::connect(&modelo, &QAbstractItemModel::modelReset, [&] { ++recomecos; });
    QObject::connect(&modelo, &QAbstractItemModel::rowsInserted, [&] { ++incluidas; });
    modelo.fetchMore({});
    EXPECT_EQ(modelo.rowCount(), 20);
    EXPECT_EQ(modelo.data(modelo.index(19, 0)).toString(), QStringLiteral("CLIENTE 20"));
    // The table is made writable before `insert()`.
    t->setReadOnly(false);
    t->insert();
    t->cancel();
    // The insert-then-cancel pair must update the model in place: no reset, two `rowsInserted`
    // notifications, and the count back at 20.
    EXPECT_EQ(recomecos, 0);
    EXPECT_EQ(incluidas, 2);
    EXPECT_EQ(modelo.rowCount(), 20);
}
