// Text blobs (client notes, appointment remarks, a professional's materials)
// hold UTF-8 text; a picture blob holds bytes. Whichever cursor reads them, a
// note comes back as the text that was written and a picture byte for byte.

#include "platform/db/Connection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include "support/BancoTeste.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks that text columns (CLIENTES.MEMO, VENDEDOR.MATERIAIS) come back as the same UTF-8 text,
// and that FOTOS.FOTO comes back as the same raw bytes, whether read through Query, MemTable or
// Table. SetUp opens one Connection per database file and seeds one row in each table with
// executaSql, so every test starts from a known single row. Writes made through the cursors are
// then checked by reading raw bytes with valorSql, which bypasses the classes under test. nota
// mixes accented letters with a newline, so any non-UTF-8 decoding would change it.
const QString nota = QStringLiteral("Coloração: ção, ã, é, ü\nÉ alérgica a amônia");

// Bytes that are no UTF-8 text: a picture read as text would lose them.
const QByteArray foto = QByteArray::fromHex("ffd8ffe000c3a7c328ff00");

class TextoLongoTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        salao = arquivo(QStringLiteral("DUROSALAO22.FDB"));
        fotos = arquivo(QStringLiteral("DUROFOTOS22.FDB"));
        logon = std::make_unique<Connection>(QStringLiteral("teste-texto-longo"));
        logon->setDatabase(salao);
        ASSERT_TRUE(logon->connect()) << logon->lastError().toStdString();
        conexaoFotos = std::make_unique<Connection>(QStringLiteral("teste-texto-longo-fotos"));
        conexaoFotos->setDatabase(fotos);
        ASSERT_TRUE(conexaoFotos->connect()) << conexaoFotos->lastError().toStdString();

        // The note is bound as its UTF-8 bytes, so the stored blob equals nota.toUtf8(), which the
        // asBlob checks compare against.
        executaSql(salao,
                   QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, MEMO) VALUES (1, 1, "
                                  "'ANA', ?)"),
                   {nota.toUtf8()});
        executaSql(salao,
                   QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME, MATERIAIS) VALUES (1, "
                                  "1, 'BIA', ?)"),
                   {nota.toUtf8()});
        // CODIGO is bound as the string that the parameterised picture query later filters on.
        executaSql(fotos, QStringLiteral("INSERT INTO FOTOS (ID, CODIGO, FOTO) VALUES (1, ?, ?)"),
                   {QStringLiteral("1000001"), foto});
    }
    // Both connections are dropped before BancoTeste::TearDown runs, so neither is still open
    // during the base cleanup.
    void TearDown() override {
        logon.reset();
        conexaoFotos.reset();
        BancoTeste::TearDown();
    }

    // Returns the first value of sql as raw bytes, read straight from the file, so a check here
    // does not depend on Query or Table.
    QByteArray bytes(const QString& arquivoBanco, const QString& sql) {
        return valorSql(arquivoBanco, sql).toByteArray();
    }

    QString salao;
    QString fotos;
    std::unique_ptr<Connection> logon;
    std::unique_ptr<Connection> conexaoFotos;
};

TEST_F(TextoLongoTest, ConsultaLeNotasComoTextoEFotosComoBytes) {
    struct Caso {
        const char* sql;
        const char* campo;
    };
    // Covers a plain column, SELECT *, an alias, a join and an explicit cast to text. campo is the
    // name the result exposes, which is the alias where there is one, and every case must still
    // report Memo.
    const Caso casos[] = {
        {"SELECT MEMO FROM CLIENTES", "MEMO"},
        {"SELECT * FROM CLIENTES", "MEMO"},
        {"SELECT C.NOME, C.MEMO AS NOTAS FROM CLIENTES C WHERE C.ID = 1", "NOTAS"},
        {"SELECT V.MATERIAIS FROM VENDEDOR V JOIN CLIENTES C ON C.ID = V.ID", "MATERIAIS"},
        {"SELECT CAST(MEMO AS BLOB SUB_TYPE TEXT) AS TEXTO FROM CLIENTES", "TEXTO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        Query q(*logon);
        q.setSql(QString::fromLatin1(c.sql));
        q.open();
        // Only one row is seeded per table, and the join matches ID 1 on both sides, so each
        // result has exactly one record.
        ASSERT_EQ(q.recordCount(), 1);
        const Field& f = q.fieldByName(QString::fromLatin1(c.campo));
        EXPECT_EQ(f.type(), FieldType::Memo);
        EXPECT_EQ(f.asString(), nota);
        EXPECT_EQ(f.displayText(), nota);
        // For a Memo field, asBlob must yield the UTF-8 encoding, not some other byte form of the
        // text.
        EXPECT_EQ(f.asBlob(), nota.toUtf8());
        // Rows copied into memory keep the text.
        MemTable copia;
        copia.copyFrom(q);
        EXPECT_EQ(copia.fieldByName(QString::fromLatin1(c.campo)).asString(), nota);
    }

    // A located note is found by its text.
    Query q(*logon);
    q.setSql(QStringLiteral("SELECT ID, MEMO FROM CLIENTES"));
    q.open();
    EXPECT_TRUE(q.locate(QStringLiteral("MEMO"), nota));

    Query f(*conexaoFotos);
    f.setSql(QStringLiteral("SELECT FOTO FROM FOTOS WHERE CODIGO = :C"));
    f.setParam(QStringLiteral("C"), QStringLiteral("1000001"));
    f.open();
    EXPECT_EQ(f.fieldByName(QStringLiteral("FOTO")).type(), FieldType::Blob);
    EXPECT_EQ(f.fieldByName(QStringLiteral("FOTO")).asBlob(), foto);
}

// execute returns the affected row count, which is 1 for the single seeded client. The raw bytes
// are decoded as UTF-8 to prove that the parameter was stored in that encoding.
TEST_F(TextoLongoTest, ConsultaGravaNotaComoUtf8) {
    Query u(*logon);
    u.setSql(QStringLiteral("UPDATE CLIENTES SET MEMO = :M WHERE ID = 1"));
    u.setParam(QStringLiteral("M"), QStringLiteral("Nova nota: ção, ã, é, ü"));
    EXPECT_EQ(u.execute(), 1);
    EXPECT_EQ(QString::fromUtf8(bytes(salao, QStringLiteral("SELECT MEMO FROM CLIENTES"))),
              QStringLiteral("Nova nota: ção, ã, é, ü"));
}

TEST_F(TextoLongoTest, TabelaLeEGravaNotasComoTextoEFotosComoBytes) {
    struct Caso {
        const char* tabela;
        const char* campo;
        QStringList colunas; // empty: every column
    };
    const Caso casos[] = {
        {"CLIENTES", "MEMO", {}},
        {"VENDEDOR", "MATERIAIS", {}},
        {"CLIENTES", "MEMO", {QStringLiteral("ID"), QStringLiteral("MEMO")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        Table t(*logon, QString::fromLatin1(c.tabela));
        // An empty list keeps the table's default column set.
        if (!c.colunas.isEmpty())
            t.setColumns(c.colunas);
        t.open();
        Field& f = t.fieldByName(QString::fromLatin1(c.campo));
        EXPECT_EQ(f.type(), FieldType::Memo);
        EXPECT_EQ(f.asString(), nota);

        // The suffix makes the written value differ from the seed, so a post that changed nothing
        // would fail the check.
        const QString outra = nota + QStringLiteral(" (revisto)");
        t.edit();
        f.setString(outra);
        t.post();
        // %1 takes the column and %2 the table, e.g. SELECT MEMO FROM CLIENTES, and the single row
        // makes the first value the edited one.
        EXPECT_EQ(QString::fromUtf8(bytes(salao, QStringLiteral("SELECT %1 FROM %2")
                                                     .arg(QString::fromLatin1(c.campo),
                                                          QString::fromLatin1(c.tabela)))),
                  outra);
        // The Field reference taken before refresh is read again afterwards, so the test relies on
        // it staying valid.
        t.refresh();
        EXPECT_EQ(f.asString(), outra);

        // The note is put back so that the later CLIENTES case again reads the seeded text.
        t.edit();
        f.setString(nota);
        t.post();
    }

    Table t(*conexaoFotos, QStringLiteral("FOTOS"));
    t.open();
    Field& f = t.fieldByName(QStringLiteral("FOTO"));
    EXPECT_EQ(f.type(), FieldType::Blob);
    EXPECT_EQ(f.asBlob(), foto);
    // Extra bytes are appended so the written picture differs from the seeded one.
    const QByteArray outra = foto + QByteArray::fromHex("00e9fc");
    t.edit();
    f.setBlob(outra);
    t.post();
    EXPECT_EQ(bytes(fotos, QStringLiteral("SELECT FOTO FROM FOTOS")), outra);
}

} // namespace
