// The five databases as scripts/create-databases makes them from sql/: the
// tables and columns an installation holds, the generators the ID draw uses,
// the one-row tables and the rows a fresh installation starts with.

#include "support/BancoTeste.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// File names of the five databases. arquivo() in each test turns them into paths inside the test's
// folder.
const QString kSalao = QStringLiteral("DUROSALAO22.FDB");
const QString kHistorico = QStringLiteral("DUROHISTOR22.FDB");
const QString kAgenda = QStringLiteral("Agenda22.FDB");
const QString kCheques = QStringLiteral("DUROCHEQUES22.FDB");
const QString kFotos = QStringLiteral("DUROFOTOS22.FDB");

// Splits a blank-separated list. SkipEmptyParts means doubled blanks give no empty names, and ""
// gives an empty list, as the FOTOS database's generator list needs.
QStringList palavras(const char* texto) {
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

struct TabelaEsperada {
    const char* nome;
    // Blank-separated column names, compared with the catalogue in position order.
    const char* colunas; // in table order, separated by blanks
};

// One database file, the user tables it must hold and its generator names. The generator list is
// empty when the database has none.
struct BancoEsperado {
    QString arquivo;
    QList<TabelaEsperada> tabelas;
    const char* geradores;
};

// Every column the installed tables hold, the ones nothing reads included.
// MESA has no RETORNO: the program's start-up adds it.
const QList<BancoEsperado>& bancosEsperados() {
    // Built once, on first call, from the file-name constants above, and shared by every test that
    // walks it.
    static const QList<BancoEsperado> bancos = {
        {kSalao,
         {
             {"DUROMEK", "ID NOME SENHA MASTER RECEBER ESTOQUE PAGAR CHAVE"},
             {"EMPRESA", "EMPRESA ENDERECO CIDADE ESTADO CNPJ IESTADUAL NUMERADOR VENDA FAX FISCAL "
                         "CHAVE DATAFATURA SCL1 SCL2 SCL3 SCL4 SCL5 SCC1 SCC2 SCC3 SCC4 SCC5 "
                         "CANHOTO IMPSIMPLES"},
             {"CLIENTES",
              "ID CODIGO NOME ENDERECO CIDADE ESTADO CEP FONE FAX VEDEDOR ULTFATURA LIMITE CNPJ "
              "ESTADUAL OPERADOR DEPEN1 DEPEN2 DEPEN3 DEPEN4 EMAIL MEMO REF SIMBAHIA CENDERECO "
              "CCIDADE CESTADO CCEP CCNPJ CESTADUAL CONSUMO BLOQUEIO OBS NUMPEDIDO CAPITAL "
              "FUNDACAO FILIAIS CANCELADO TROCA NASC DEPEN5 RG CPF"},
             {"FORNECEDOR",
              "ID CODIGO NOME ENDERECO CIDADE ESTADO CEP FONE FAX ESTADUAL OPERADOR CNPJ"},
             {"PRODUTOS", "ID CODIGO NOME PESO CUBAGEM IPI CLAS CLASSE VALOR UNIDADE CUSTO MEDIO "
                          "FORNECEDOR MINIMO LOCACAO ESTGERAL ESTOQUE IMPFISCAL MEMO COMPOSICAO "
                          "TIPO CONTROLE ENTRADA SAIDA"},
             {"TIPOS", "ID CODIGO NOME QUANT VALOR"},
             {"TIPBAIXA", "ID CODIGO NOME"},
             {"GENERO", "ID CODIGO GENERO"},
             {"VENDEDOR", "ID CODIGO NOME ENDERECO CIDADE ESTADO CNPJ ESTADUAL CEP FONE ALUGUEL "
                          "MATERIAIS ADMISSAO SALARIO VALOR"},
             {"FATURA", "ID NOTA DATA CLIENTE VALOR VENDEDOR COMANDA CAIXA CODCLIENTE"},
             {"VALES", "ID CODIGO DATA HISTORICO DEBITO CREDITO"},
             {"SERVICO", "ID DATA TIPO CODIGO VALOR CONTROLE CLIENTE CAIXA SERVICO COMISSAO "
                         "SERVICONOME COMANDA"},
             {"COUVER", "ID CODIGO NOME VALOR VALOR2"},
             {"CONTDATA", "ID CAIXA DATA ABERTURA"},
             {"CONTCAIXA", "ID CAIXA NUMEDADOR FECHATEMPO"},
             {"CABMESA", "ID MESA CLIENTE VENDEDOR VALOR STATUS DELIVERY"},
             {"MESA", "ID MESA CODIGO NOMEP QUANT VALOR FUNC"},
             {"PAGARQ", "ID DUPLICATA CODIGO NOME EMISSAO VENCIMENTO BAIXA VALOR JUROS TIPO "
                        "BANCO IMPRESSO NFISCAL TOTAL"},
             {"PAGFIC", "ID DUPLICATA CODIGO DATA VALOR DC VENCIMENTO JUROS"},
             {"RECFIC", "ID DUPLICATA CODIGO DATA VALOR DC VENCIMENTO JUROS"},
             {"KITMASTER", "ID CODIGO NOME VALOT COMISSAO"},
             {"KITPROD", "ID CODIGO CODPROD QUANT"},
             {"ESTFIC", "ID CODIGO DATA HISTORICO ENTRADA SAIDA NFISCAL VENDEDOR VALOR CLIENTE "
                        "CAIXA COMANDA CCUSTO PEDIDO"},
             {"RECARQ", "ID DUPLICATA CODIGO NOME EMISSAO VENCIMENTO BAIXA VALOR JUROS NFISCAL "
                        "VENDEDOR CAIXA CAIXABAIXA VALOR1 VALOR3 TIPO IMPRESSO TOTAL VALOR2 "
                        "BANCO"},
             {"FORMAPAGA", "ID CD NOME BX VALOR VALOR1 VALOR2"},
             {"DESPLOJA", "ID DATA HISTORICO VALOR CAIXA"},
             {"GERAID", "ID"},
         },
         "DUROMEK CLIENTES FORNECEDOR DESPLOJA TIPOS TIPBAIXA GENERO VENDEDOR FATURA VALES "
         "SERVICO COUVER CONTDATA CONTCAIXA MESA CABMESA PAGFIC RECFIC KITPROD KITMASTER "
         "PRODUTOS ESTFIC RECARQ PAGARQ FORMAPAGA FOTOS"},
        {kHistorico,
         {
             {"HISTORICO", "ID DATA VALIDADE SERVICO FUNCIONARIO OBS1 OBS2 CLIENTE"},
             {"GERAID", "ID"},
         },
         "HISTORICO"},
        {kAgenda,
         {
             {"AGENDA", "ID DATA HORA ATENTENDE NOMECLI FONE SERVICO NOMEATEN OBS CODCLI"},
             {"GERAID", "ID"},
         },
         "AGENDA"},
        {kCheques,
         {
             {"CHEQUES", "ID BANCO CHEQUE CONTA EMISSAO VENCIMENTO BAIXA VALOR CODCLI "
                         "NOMEEMITENTE JUROS FATURA VENDEDOR TERMINAL CAIXA"},
             {"QGERAID", "ID"},
         },
         "CHEQUES"},
        // The pictures' IDs are drawn from generator FOTOS of the main database.
        {kFotos, {{"FOTOS", "ID CODIGO FOTO"}}, ""},
    };
    return bancos;
}

// Names read from the catalogue, joined by blanks: a failure then shows both lists.
std::string nomes(const QList<QVariantMap>& linhas) {
    // Each name is trimmed again, so padded catalogue text compares equal even where a query lacks
    // TRIM.
    QStringList lista;
    for (const QVariantMap& linha : linhas)
        lista << linha.value(QStringLiteral("NOME")).toString().trimmed();
    return lista.join(QLatin1Char(' ')).toStdString();
}

// The list is taken by value, so sorting never touches the caller's list. Tables and generators
// are sorted to match the catalogue queries' ORDER BY 1. Columns stay unsorted because their order
// is the table order.
std::string juntos(QStringList lista, bool ordena = false) {
    if (ordena)
        lista.sort();
    return lista.join(QLatin1Char(' ')).toStdString();
}

// The fixture adds nothing to BancoTeste, which supplies arquivo(), linhasSql() and executaSql().
class EsquemaTest : public BancoTeste {};

TEST_F(EsquemaTest, CadaBancoTemSuasTabelasEGeradores) {
    for (const BancoEsperado& banco : bancosEsperados()) {
        SCOPED_TRACE(banco.arquivo.toStdString());
        // Every query below reads this database's file directly.
        const QString arquivoBanco = arquivo(banco.arquivo);

        QStringList tabelas;
        for (const TabelaEsperada& t : banco.tabelas)
            tabelas << QString::fromLatin1(t.nome);
        // User tables only: a system flag of 0, or null through COALESCE. For Agenda22.FDB both
        // sides become "AGENDA GERAID", and any extra or missing table changes the string.
        EXPECT_EQ(nomes(linhasSql(arquivoBanco,
                                  "SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")),
                  juntos(tabelas, true));

        // For DUROFOTOS22.FDB the expected list is empty, so the catalogue must return no
        // generator at all.
        EXPECT_EQ(nomes(linhasSql(arquivoBanco,
                                  "SELECT TRIM(RDB$GENERATOR_NAME) AS NOME FROM RDB$GENERATORS "
                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")),
                  juntos(palavras(banco.geradores), true));

        // RDB$DATABASE has a single row, so this gives the database's one default character set.
        const auto charset = linhasSql(
            arquivoBanco, "SELECT TRIM(RDB$CHARACTER_SET_NAME) AS NOME FROM RDB$DATABASE");
        EXPECT_EQ(nomes(charset), "UTF8");
    }
}

// Exact lists in table order: a missing column, a stray one or RETORNO on MESA all show here.
// Every table but EMPRESA is keyed on ID alone, the key the program writes and deletes by.
TEST_F(EsquemaTest, ColunasEChaveDeCadaTabela) {
    for (const BancoEsperado& banco : bancosEsperados()) {
        for (const TabelaEsperada& tabela : banco.tabelas) {
            const QString nome = QString::fromLatin1(tabela.nome);
            SCOPED_TRACE((banco.arquivo + QLatin1Char(' ') + nome).toStdString());
            const QString arquivoBanco = arquivo(banco.arquivo);

            // Ordered by field position and compared unsorted, so a reordered column fails just
            // like a missing or stray one.
            EXPECT_EQ(nomes(linhasSql(arquivoBanco,
                                      "SELECT TRIM(RDB$FIELD_NAME) AS NOME "
                                      "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                      "ORDER BY RDB$FIELD_POSITION",
                                      {nome})),
                      juntos(palavras(tabela.colunas)));

            // A primary key's columns are the segments of the index behind its constraint, joined
            // by index name.
            const auto chave = linhasSql(arquivoBanco,
                                         "SELECT TRIM(s.RDB$FIELD_NAME) AS NOME "
                                         "FROM RDB$RELATION_CONSTRAINTS rc "
                                         "JOIN RDB$INDEX_SEGMENTS s "
                                         "ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                                         "WHERE rc.RDB$RELATION_NAME = ? "
                                         "AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'",
                                         {nome});
            // EMPRESA has no primary key at all, so its query returns no rows and nomes() gives
            // "".
            EXPECT_EQ(nomes(chave), nome == "EMPRESA" ? "" : "ID");
        }
    }
}

// The columns whose type the windows depend on: money to the cent, quantities and
// percents to three places, the text memos and the binary picture.
TEST_F(EsquemaTest, TiposDasColunasQueGuardamValores) {
    // One column of one table, with the type text that the switch below must produce for it.
    struct Caso {
        QString arquivo;
        const char* tabela;
        const char* coluna;
        const char* tipo;
    };
    const Caso casos[] = {
        {kSalao, "MESA", "VALOR", "NUMERIC(15,2)"},
        {kSalao, "MESA", "QUANT", "NUMERIC(15,3)"},
        {kSalao, "RECARQ", "VALOR", "NUMERIC(15,2)"},
        {kSalao, "FATURA", "VALOR", "NUMERIC(15,2)"},
        {kSalao, "PRODUTOS", "PESO", "NUMERIC(15,3)"},
        {kSalao, "PRODUTOS", "ESTGERAL", "FLOAT"},
        {kSalao, "PRODUTOS", "CODIGO", "VARCHAR(14)"},
        {kSalao, "SERVICO", "COMISSAO", "NUMERIC(15,3)"},
        {kSalao, "ESTFIC", "SAIDA", "NUMERIC(15,3)"},
        {kSalao, "KITPROD", "QUANT", "NUMERIC(15,3)"},
        {kSalao, "COUVER", "VALOR", "DOUBLE"},
        {kSalao, "FORMAPAGA", "VALOR", "FLOAT"},
        {kSalao, "CLIENTES", "MEMO", "BLOB TEXTO"},
        {kSalao, "CLIENTES", "NOME", "VARCHAR(40)"},
        {kSalao, "CLIENTES", "ULTFATURA", "DATE"},
        {kSalao, "VENDEDOR", "MATERIAIS", "BLOB TEXTO"},
        {kSalao, "EMPRESA", "CHAVE", "VARCHAR(240)"},
        {kAgenda, "AGENDA", "DATA", "VARCHAR(8)"},
        {kAgenda, "AGENDA", "OBS", "BLOB TEXTO"},
        {kCheques, "CHEQUES", "VALOR", "DOUBLE"},
        {kFotos, "FOTOS", "CODIGO", "VARCHAR(10)"},
        {kFotos, "FOTOS", "FOTO", "BLOB BINARIO"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tabela) + "." + caso.coluna);
        // The type details live on the field source, not on the relation field, hence the join.
        const auto linhas =
            linhasSql(arquivo(caso.arquivo),
                      "SELECT f.RDB$FIELD_TYPE AS TIPO, f.RDB$FIELD_SUB_TYPE AS SUBTIPO, "
                      "f.RDB$FIELD_PRECISION AS PRECISAO, f.RDB$FIELD_SCALE AS ESCALA, "
                      "f.RDB$CHARACTER_LENGTH AS TAMANHO "
                      "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = "
                      "rf.RDB$FIELD_SOURCE "
                      "WHERE rf.RDB$RELATION_NAME = ? AND rf.RDB$FIELD_NAME = ?",
                      {QString::fromLatin1(caso.tabela), QString::fromLatin1(caso.coluna)});
        // Exactly one row: the column exists, and the ASSERT stops this case before reading an
        // empty list.
        ASSERT_EQ(linhas.size(), 1);
        const QVariantMap& f = linhas.first();
        QString tipo;
        // Each field-type code the cases expect is turned into the name they use. Any other code
        // falls to the default.
        switch (f.value("TIPO").toInt()) {
        case 8:  // integer
        case 16: // int64
            // A negative scale marks a scaled numeric. Precision 15 with scale -2 gives
            // "NUMERIC(15,2)", while scale 0 gives "INTEGER".
            tipo = f.value("ESCALA").toInt() < 0 ? QStringLiteral("NUMERIC(%1,%2)")
                                                       .arg(f.value("PRECISAO").toInt())
                                                       .arg(-f.value("ESCALA").toInt())
                                                 : QStringLiteral("INTEGER");
            break;
        case 10:
            tipo = QStringLiteral("FLOAT");
            break;
        case 12:
            tipo = QStringLiteral("DATE");
            break;
        case 27:
            tipo = QStringLiteral("DOUBLE");
            break;
        case 37:
            // The length comes from the character length, so VARCHAR(14) on PRODUTOS.CODIGO reads
            // back as 14.
            tipo = QStringLiteral("VARCHAR(%1)").arg(f.value("TAMANHO").toInt());
            break;
        case 261:
            // Subtype 1 is reported as text, and every other subtype as binary.
            tipo = f.value("SUBTIPO").toInt() == 1 ? QStringLiteral("BLOB TEXTO")
                                                   : QStringLiteral("BLOB BINARIO");
            break;
        default:
            // The raw code goes into the text, so a failure names the unexpected type.
            tipo = QStringLiteral("tipo %1").arg(f.value("TIPO").toInt());
        }
        EXPECT_EQ(tipo.toStdString(), caso.tipo);
    }
}

TEST_F(EsquemaTest, InstalacaoNovaTrazAsLinhasIniciais) {
    // Tables that must hold exactly one row. The names differ in letter case, which is harmless
    // because unquoted Firebird identifiers are case-insensitive.
    const struct {
        QString arquivo;
        const char* tabela;
    } umaLinha[] = {
        {kSalao, "GeraID"},  {kHistorico, "GeraID"}, {kAgenda, "GeraId"}, {kCheques, "QGeraID"},
        {kSalao, "EMPRESA"}, {kSalao, "CONTCAIXA"},  {kSalao, "DUROMEK"},
    };
    for (const auto& caso : umaLinha) {
        SCOPED_TRACE(caso.arquivo.toStdString() + " " + caso.tabela);
        // COUNT(*) always yields one row, so the size check guards only a failed query.
        const auto linhas = linhasSql(
            arquivo(caso.arquivo),
            QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QString::fromLatin1(caso.tabela)));
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas.first().value("N").toInt(), 1);
    }

    const auto empresa = linhasSql(arquivo(kSalao), "SELECT NUMERADOR, VENDA FROM EMPRESA");
    ASSERT_EQ(empresa.size(), 1);
    // A fresh installation starts both counters at zero.
    EXPECT_EQ(empresa.first().value("NUMERADOR").toInt(), 0);
    EXPECT_EQ(empresa.first().value("VENDA").toInt(), 0);

    const auto caixa = linhasSql(arquivo(kSalao), "SELECT ID, CAIXA, NUMEDADOR FROM CONTCAIXA");
    ASSERT_EQ(caixa.size(), 1);
    // The row needs a real ID, because every table but EMPRESA is keyed on ID.
    EXPECT_FALSE(caixa.first().value("ID").isNull());
    EXPECT_EQ(caixa.first().value("CAIXA").toInt(), 0);
    EXPECT_EQ(caixa.first().value("NUMEDADOR").toInt(), 0);

    const auto usuario =
        linhasSql(arquivo(kSalao), "SELECT ID, NOME, SENHA, MASTER, CHAVE FROM DUROMEK");
    ASSERT_EQ(usuario.size(), 1);
    EXPECT_FALSE(usuario.first().value("ID").isNull());
    EXPECT_EQ(usuario.first().value("NOME").toString().toStdString(), "DUROMEK");
    EXPECT_EQ(usuario.first().value("SENHA").toString().toStdString(), "7086");
    EXPECT_EQ(usuario.first().value("MASTER").toString().toStdString(), "S");
    EXPECT_EQ(usuario.first().value("CHAVE").toInt(), 63);

    // The cash method, from which the closing gives change.
    const auto formas = linhasSql(arquivo(kSalao), "SELECT CD, NOME, BX FROM FORMAPAGA");
    ASSERT_EQ(formas.size(), 1);
    EXPECT_EQ(formas.first().value("CD").toInt(), 1);
    EXPECT_EQ(formas.first().value("NOME").toString().toStdString(), "DINHEIRO");
    EXPECT_EQ(formas.first().value("BX").toString().toStdString(), "S");
}

// The draws run exactly as the program writes them. Each advances its generator by
// one, and the first one lies above any ID a fresh installation already holds, so
// the first row inserted never collides with the installed ones.
TEST_F(EsquemaTest, SorteioDeIdAvancaDeUmEmUm) {
    // The generator's database and the table's database are separate fields because the FOTOS
    // generator lives in the main database while its table lives in DUROFOTOS22.FDB.
    const struct {
        QString arquivoGerador;
        const char* sorteio;
        QString arquivoTabela;
        const char* tabela;
    } casos[] = {
        {kSalao, "SELECT GEN_ID(CLIENTES,1) AS teste FROM GeraID", kSalao, "CLIENTES"},
        {kSalao, "SELECT GEN_ID(DUROMEK,1) AS teste FROM GeraID", kSalao, "DUROMEK"},
        {kSalao, "SELECT GEN_ID(CONTCAIXA,1) AS teste FROM GeraID", kSalao, "CONTCAIXA"},
        {kSalao, "SELECT GEN_ID(Fatura,1) AS teste FROM GeraID", kSalao, "FATURA"},
        {kSalao, "SELECT GEN_ID(FormaPaga,1) AS teste FROM GeraID", kSalao, "FORMAPAGA"},
        {kSalao, "SELECT GEN_ID(PRODUTOS,1) AS teste FROM GeraId", kSalao, "PRODUTOS"},
        {kSalao, "SELECT GEN_ID(FOTOS,1) AS teste FROM GeraID", kFotos, "FOTOS"},
        {kHistorico, "SELECT GEN_ID(HISTORICO,1) AS teste FROM GeraID", kHistorico, "HISTORICO"},
        {kAgenda, "SELECT GEN_ID(AGENDA,1) AS teste FROM GeraId", kAgenda, "AGENDA"},
        {kCheques, "SELECT GEN_ID(CHEQUES,1) AS teste FROM QGeraID", kCheques, "CHEQUES"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sorteio);
        // COALESCE turns an empty table's MAX into 0, so the first draw only has to be positive
        // there.
        const auto maior = linhasSql(arquivo(caso.arquivoTabela),
                                     QStringLiteral("SELECT COALESCE(MAX(ID), 0) AS M FROM %1")
                                         .arg(QString::fromLatin1(caso.tabela)));
        ASSERT_EQ(maior.size(), 1);

        // Two draws in a row on the same generator. With a largest installed ID of 3, the first
        // must be at least 4 and the second exactly one more.
        const auto primeiro = linhasSql(arquivo(caso.arquivoGerador), caso.sorteio);
        const auto segundo = linhasSql(arquivo(caso.arquivoGerador), caso.sorteio);
        ASSERT_EQ(primeiro.size(), 1);
        ASSERT_EQ(segundo.size(), 1);
        // The alias teste is unquoted, so it comes back upper-cased and is read as "TESTE".
        const qlonglong a = primeiro.first().value("TESTE").toLongLong();
        const qlonglong b = segundo.first().value("TESTE").toLongLong();
        EXPECT_GT(a, maior.first().value("M").toLongLong());
        EXPECT_EQ(b, a + 1);
    }
}

// The start-up adds MESA.RETORNO to databases that lack it; a fresh one lacks it
// and takes the statement the start-up runs.
TEST_F(EsquemaTest, MesaSemRetornoAceitaAColunaDoInicio) {
    // Looks up the RETORNO column on MESA by name. The query returns no rows while the column is
    // absent.
    const QString consulta = "SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                             "WHERE RDB$RELATION_NAME = 'MESA' AND RDB$FIELD_NAME = 'RETORNO'";
    EXPECT_TRUE(linhasSql(arquivo(kSalao), consulta).isEmpty());

    // The same ALTER TABLE statement that the start-up uses. Afterwards the catalogue lists the
    // column.
    executaSql(arquivo(kSalao), "ALTER TABLE MESA ADD RETORNO VARCHAR(1)");
    EXPECT_EQ(nomes(linhasSql(arquivo(kSalao), consulta)), "RETORNO");
}

} // namespace
