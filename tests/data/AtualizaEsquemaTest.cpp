// The schema upkeep: columns that databases of older installations lack are
// added once, and a database that has them is left alone.

#include "data/AtualizaEsquema.h"
#include "platform/db/Connection.h"
#include "support/BancoTeste.h"
#include "support/EstacoesNoServidor.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class AtualizaEsquemaTest : public BancoTeste {
protected:
    QString salao() const { return arquivo(QStringLiteral("DUROSALAO22.FDB")); }

    // The column's type as the catalogue has it, empty when MESA lacks RETORNO.
    QString tipoDoRetorno() const {
        const auto linhas = linhasSql(
            salao(), "SELECT f.RDB$FIELD_TYPE AS TIPO, f.RDB$CHARACTER_LENGTH AS TAMANHO "
                     "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f "
                     "ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                     "WHERE rf.RDB$RELATION_NAME = 'MESA' AND rf.RDB$FIELD_NAME = 'RETORNO'");
        if (linhas.isEmpty())
            return {};
        return QStringLiteral("%1(%2)")
            .arg(linhas.first().value("TIPO").toInt() == 37 ? "VARCHAR" : "outro")
            .arg(linhas.first().value("TAMANHO").toInt());
    }

    // Every ALTER TABLE raises the table's format number.
    int formatoDaMesa() const {
        return linhasSql(salao(), "SELECT RDB$FORMAT AS F FROM RDB$RELATIONS "
                                  "WHERE RDB$RELATION_NAME = 'MESA'")
            .value(0)
            .value("F")
            .toInt();
    }
};

TEST_F(AtualizaEsquemaTest, AcrescentaRetornoUmaVezSo) {
    ASSERT_EQ(tipoDoRetorno(), QString());
    {
        Connection conexao(QStringLiteral("Logon"));
        conexao.setDatabase(salao());
        ASSERT_TRUE(conexao.connect()) << conexao.lastError().toStdString();
        QString erro;
        EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    }
    EXPECT_EQ(tipoDoRetorno(), QStringLiteral("VARCHAR(1)"));
    const int formato = formatoDaMesa();

    // The next start, on a closed connection as the module may leave it.
    {
        Connection conexao(QStringLiteral("Logon"));
        conexao.setDatabase(salao());
        QString erro;
        EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    }
    EXPECT_EQ(formatoDaMesa(), formato);

    // The column takes what the counter writes into it.
    executaSql(salao(), "INSERT INTO MESA (ID, MESA, CODIGO, RETORNO) VALUES (1, 1, '1', 'S')");
    EXPECT_EQ(linhasSql(salao(), "SELECT RETORNO FROM MESA").value(0).value("RETORNO"),
              QStringLiteral("S"));
}

// The descending code indexes: a database made before them gets the ones it
// lacks, descending, and keeps those it has.
TEST_F(AtualizaEsquemaTest, AcrescentaOsIndicesQueFaltam) {
    executaSql(salao(), "DROP INDEX IX_CLIENTES_CODIGO_DESC");
    executaSql(salao(), "DROP INDEX IX_FATURA_NOTA_DESC");
    const auto indices = [this] {
        return linhasSql(salao(),
                         "SELECT TRIM(RDB$INDEX_NAME) AS NOME, RDB$INDEX_TYPE AS TIPO "
                         "FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) LIKE 'IX\\_%\\_DESC' "
                         "ESCAPE '\\' ORDER BY 1");
    };
    ASSERT_EQ(indices().size(), 5);
    Connection conexao(QStringLiteral("Logon"));
    conexao.setDatabase(salao());
    QString erro;
    EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    const auto depois = indices();
    ASSERT_EQ(depois.size(), 7);
    for (const auto& indice : depois)
        EXPECT_EQ(indice.value("TIPO").toInt(), 1) << indice.value("NOME").toString().toStdString();
    EXPECT_EQ(depois.first().value("NOME").toString(), QStringLiteral("IX_CLIENTES_CODIGO_DESC"));
}

// Workstations started at the same moment on a database that lacks a column:
// the other one's column comes first and this one's upkeep, made to wait for
// it, finds the column made meanwhile, counts it as done and reaches its login.
TEST_F(AtualizaEsquemaTest, DuasAtualizacoesAoMesmoTempoTerminamAsDuas) {
    EstacoesNoServidor servidor(pastaRaiz(), salao());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    LinhaPresa outra(servidor.banco(), QStringLiteral("ALTER TABLE MESA ADD RETORNO VARCHAR(1)"));
    bool feita = false;
    QString erro;
    {
        Estacao esta(servidor.banco(), [&](Connection& c) { feita = AtualizaEsquema(c, &erro); });
        if (!servidor.esperaEmEspera(1))
            ADD_FAILURE() << "a atualização não esperou pela outra estação";
        outra.confirma();
        esta.termina();
        EXPECT_EQ(esta.erro(), QString());
    }
    EXPECT_TRUE(feita) << erro.toStdString();
    EXPECT_EQ(tipoDoRetorno(), QStringLiteral("VARCHAR(1)"));
}

// The period indexes of the listings and the ledger cards' (CODIGO, DATA):
// made, ascending, on a database that lacks them, with their columns in order.
TEST_F(AtualizaEsquemaTest, AcrescentaOsIndicesDosPeriodos) {
    const QStringList novos{"IX_ESTFIC_CODIGO_DATA", "IX_PAGARQ_BAIXA",       "IX_PAGARQ_EMISSAO",
                            "IX_PAGARQ_VENCIMENTO",  "IX_PAGFIC_CODIGO_DATA", "IX_RECARQ_EMISSAO",
                            "IX_RECARQ_VENCIMENTO"};
    for (const QString& nome : novos)
        executaSql(salao(), QStringLiteral("DROP INDEX ") + nome);
    Connection conexao(QStringLiteral("Logon"));
    conexao.setDatabase(salao());
    QString erro;
    EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    EXPECT_TRUE(AtualizaEsquema(conexao, &erro)) << erro.toStdString();
    const auto indices = linhasSql(
        salao(), "SELECT TRIM(RDB$INDEX_NAME) AS NOME, COALESCE(RDB$INDEX_TYPE, 0) AS TIPO "
                 "FROM RDB$INDICES WHERE RDB$INDEX_NAME IN ('IX_ESTFIC_CODIGO_DATA', "
                 "'IX_PAGARQ_BAIXA', 'IX_PAGARQ_EMISSAO', "
                 "'IX_PAGARQ_VENCIMENTO', 'IX_PAGFIC_CODIGO_DATA', 'IX_RECARQ_EMISSAO', "
                 "'IX_RECARQ_VENCIMENTO') ORDER BY 1");
    ASSERT_EQ(indices.size(), novos.size());
    for (int i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(indices[i].value("NOME").toString(), novos[i]);
        EXPECT_EQ(indices[i].value("TIPO").toInt(), 0) << novos[i].toStdString();
    }
    const auto segmentos =
        linhasSql(salao(), "SELECT TRIM(RDB$FIELD_NAME) AS COLUNA FROM RDB$INDEX_SEGMENTS WHERE "
                           "RDB$INDEX_NAME = 'IX_ESTFIC_CODIGO_DATA' ORDER BY RDB$FIELD_POSITION");
    ASSERT_EQ(segmentos.size(), 2);
    EXPECT_EQ(segmentos[0].value("COLUNA").toString(), QStringLiteral("CODIGO"));
    EXPECT_EQ(segmentos[1].value("COLUNA").toString(), QStringLiteral("DATA"));
}

TEST_F(AtualizaEsquemaTest, BancoInacessivelDevolveOErroDoBanco) {
    ASSERT_TRUE(QFile::remove(salao()));
    Connection conexao(QStringLiteral("Logon"));
    conexao.setDatabase(salao());
    QString erro;
    EXPECT_FALSE(AtualizaEsquema(conexao, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("DUROSALAO22.FDB"))) << erro.toStdString();
}

} // namespace
