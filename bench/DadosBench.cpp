// The data layer against a bare QSqlQuery fetch doing the same work, on a
// database the size of a busy salon: 50,000 clients and 200,000 SERVICO rows.
//
//   build/bench/data_bench [--benchmark_filter=...]
//
// Figures and ratios go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int kClientes = 50000;
constexpr int kServicos = 200000;
constexpr int kCaixas = 2000; // 100 SERVICO rows per cash

// Made once: the empty databases from sql/, then the rows by the engine itself.
void preparaBanco() {
    if (!criaBancoVazio())
        return;

    Connection c(QStringLiteral("enche"));
    c.setDatabase(arquivoBanco());
    if (!c.connect()) {
        std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
        std::exit(1);
    }
    QSqlDatabase db = c.db();
    executa(
        db,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO CLIENTES (ID, CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, FAX, VEDEDOR, "
            "ULTFATURA, LIMITE, CNPJ, OPERADOR, DEPEN1, DEPEN3, DEPEN4, EMAIL, MEMO) VALUES (:I, "
            ":I, "
            "'CLIENTE ' || LPAD(:I, 6, '0'), 'RUA DAS FLORES, ' || :I, 'SAO PAULO', 'SP', "
            "'01000-000', "
            "'(11) 5555-' || LPAD(MOD(:I, 10000), 4, '0'), MOD(:I, 20) + 1, DATEADD(-MOD(:I, 700) "
            "DAY TO "
            "DATE '2026-01-01'), 0, '123.456.789-00', 'DUROMEK', '(11) 9999-0000', '05', '11', "
            "'cliente' || :I || '@exemplo.com.br', 'Preferencias do cliente:' || ASCII_CHAR(10) || "
            "'- Corte Cabelo       :' || ASCII_CHAR(10) || '- Depilação          :' || "
            "ASCII_CHAR(10) || "
            "'- Pe e Mão           :' || ASCII_CHAR(10) || '- Escova             :' || "
            "ASCII_CHAR(10) || "
            "'- Massagem           :' || ASCII_CHAR(10) || '...'); I = I + 1; END END")
            .arg(kClientes));
    executa(db,
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, VALOR, CONTROLE, CLIENTE, "
                           "CAIXA, SERVICO, "
                           "COMISSAO, SERVICONOME, COMANDA) VALUES (:I, DATEADD(-MOD(:I, 700) DAY "
                           "TO DATE '2026-01-01'), "
                           "IIF(MOD(:I, 4) = 0, 2, 1), MOD(:I, 20) + 1, MOD(:I, 300) + 0.5, :I / "
                           "4, MOD(:I, %2) + 1, "
                           "MOD(:I, %3) + 1, '', 30, 'CORTE FEMININO', LPAD(MOD(:I, 50), 4, '0')); "
                           "I = I + 1; END END")
                .arg(kServicos)
                .arg(kClientes)
                .arg(kCaixas));
    executa(db, QStringLiteral("ALTER SEQUENCE CLIENTES RESTART WITH %1").arg(kClientes));
    executa(db, QStringLiteral("ALTER SEQUENCE SERVICO RESTART WITH %1").arg(kServicos));
    marcaBancoPronto();
}

// The columns a Table reads on open: every column but the blobs, which it
// reads on demand. The bare fetch reads the same.
QString colunasSemBlob(const QString& tabela) {
    Table t(conexaoDeMedida(), tabela);
    t.open();
    QStringList nomes;
    for (int i = 0; i < t.fieldCount(); ++i) {
        const Field& f = t.field(i);
        if (f.type() != FieldType::Memo && f.type() != FieldType::Blob)
            nomes << f.name();
    }
    return nomes.join(QStringLiteral(", "));
}

QString todasAsColunas(const QString& tabela) {
    Table t(conexaoDeMedida(), tabela);
    t.open();
    return t.fieldNames().join(QStringLiteral(", "));
}

// A bare fetch into memory: every value of every row kept, as a cursor must.
qint64 buscaCrua(const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q = executa(conexaoDeMedida().db(), sql, params);
    // The column count from the statement, not from record(): the driver's
    // record() reads the catalogue once per scaled NUMERIC column.
    const int n = int(sql.section(QStringLiteral(" FROM "), 0, 0).count(u',')) + 1;
    QList<QVariantList> linhas;
    while (q.next()) {
        QVariantList linha;
        linha.resize(n);
        for (int i = 0; i < n; ++i)
            linha[i] = q.value(i);
        linhas.append(std::move(linha));
    }
    return linhas.size();
}

// ------------------------------------------------------------ opening CLIENTES

void AbrirClientes_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("CLIENTES"));
    for (auto _ : state) {
        t.open();
        benchmark::DoNotOptimize(t.recordCount());
        t.close();
    }
}
BENCHMARK(AbrirClientes_Table)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void AbrirClientes_QSqlQuery(benchmark::State& state) {
    const QString sql =
        QStringLiteral("SELECT %1 FROM CLIENTES").arg(colunasSemBlob(QStringLiteral("CLIENTES")));
    for (auto _ : state)
        benchmark::DoNotOptimize(buscaCrua(sql));
}
BENCHMARK(AbrirClientes_QSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// For reference: the same bare fetch with the two blob columns, as "SELECT *" reads them.
void AbrirClientes_QSqlQuerySelectTudo(benchmark::State& state) {
    const QString sql =
        QStringLiteral("SELECT %1 FROM CLIENTES").arg(todasAsColunas(QStringLiteral("CLIENTES")));
    for (auto _ : state)
        benchmark::DoNotOptimize(buscaCrua(sql));
}
BENCHMARK(AbrirClientes_QSqlQuerySelectTudo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ------------------------------------------------------------ locating a code

void LocalizarCodigo_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("CLIENTES"));
    t.open();
    t.first(); // the rows are read at first use: not part of what is measured
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int> codigo(1, kClientes);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            t.locate(QStringLiteral("CODIGO"), QString::number(codigo(gerador))));
}
BENCHMARK(LocalizarCodigo_Table)->Unit(benchmark::kMicrosecond);

// The first locate after a change builds the index: the worst case of a window
// that edits and locates in turn.
void LocalizarCodigoAposAlteracao_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("CLIENTES"));
    t.open();
    t.first(); // the rows are read at first use: not part of what is measured
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int> codigo(1, kClientes);
    for (auto _ : state) {
        state.PauseTiming();
        t.setSortFields(QString()); // drops the index, as a post does
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            t.locate(QStringLiteral("CODIGO"), QString::number(codigo(gerador))));
    }
}
BENCHMARK(LocalizarCodigoAposAlteracao_Table)->Unit(benchmark::kMicrosecond);

void LocalizarNomeParcial_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("CLIENTES"));
    t.open();
    t.first(); // the rows are read at first use: not part of what is measured
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int> codigo(1, kClientes);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            t.locate(QStringLiteral("NOME"),
                     QStringLiteral("cliente %1").arg(codigo(gerador), 6, 10, QLatin1Char('0')),
                     LocateOption::PartialKey | LocateOption::CaseInsensitive));
}
BENCHMARK(LocalizarNomeParcial_Table)->Unit(benchmark::kMicrosecond);

void LocalizarCodigo_QSqlQuery(benchmark::State& state) {
    const QString sql = QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = ?")
                            .arg(colunasSemBlob(QStringLiteral("CLIENTES")));
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int> codigo(1, kClientes);
    for (auto _ : state)
        benchmark::DoNotOptimize(buscaCrua(sql, {codigo(gerador)}));
}
BENCHMARK(LocalizarCodigo_QSqlQuery)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------ SERVICO of one cash

void FiltrarServicoPorCaixa_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("SERVICO"));
    t.setSortFields(QStringLiteral("CAIXA"));
    t.setFilter(QStringLiteral("CAIXA = '1'"));
    t.setFiltered(true);
    t.open();
    int caixa = 1;
    for (auto _ : state) {
        caixa = caixa % kCaixas + 1;
        t.setFilter(QStringLiteral("CAIXA = '%1'").arg(caixa));
        benchmark::DoNotOptimize(t.recordCount());
    }
}
BENCHMARK(FiltrarServicoPorCaixa_Table)->Unit(benchmark::kMicrosecond);

void FiltrarServicoPorCaixa_QSqlQuery(benchmark::State& state) {
    const QString sql = QStringLiteral("SELECT %1 FROM SERVICO WHERE CAIXA = ?")
                            .arg(colunasSemBlob(QStringLiteral("SERVICO")));
    int caixa = 1;
    for (auto _ : state) {
        caixa = caixa % kCaixas + 1;
        benchmark::DoNotOptimize(buscaCrua(sql, {caixa}));
    }
}
BENCHMARK(FiltrarServicoPorCaixa_QSqlQuery)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------ inserting 1,000 rows

// As the closing writes its rows: an ID drawn from the generator, then one
// insert that commits by itself.
void Incluir1000_Table(benchmark::State& state) {
    Table t(conexaoDeMedida(), QStringLiteral("SERVICO"));
    Query geraId(conexaoDeMedida());
    t.afterInsert = [&geraId](Dataset& d) {
        geraId.setSql(QStringLiteral("SELECT GEN_ID(SERVICO,1) AS teste FROM GeraID"));
        geraId.open();
        d.fieldByName(QStringLiteral("ID"))
            .setInteger(geraId.fieldByName(QStringLiteral("teste")).asInteger());
    };
    t.setFilter(QStringLiteral("CAIXA = '999999'"));
    t.setFiltered(true);
    t.open();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            t.append();
            t.fieldByName(QStringLiteral("DATA")).setDate(QDate(2026, 1, 2));
            t.fieldByName(QStringLiteral("TIPO")).setInteger(1);
            t.fieldByName(QStringLiteral("VALOR")).setFloat(35.5);
            t.fieldByName(QStringLiteral("CAIXA")).setInteger(999999);
            t.fieldByName(QStringLiteral("SERVICONOME")).setString(QStringLiteral("ESCOVA"));
            t.post();
        }
    }
}
BENCHMARK(Incluir1000_Table)->Unit(benchmark::kMillisecond)->Iterations(3);

void Incluir1000_QSqlQuery(benchmark::State& state) {
    QSqlDatabase db = conexaoDeMedida().db();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            QSqlQuery g(db);
            g.setForwardOnly(true);
            g.exec(QStringLiteral("SELECT GEN_ID(SERVICO,1) AS teste FROM GeraID"));
            g.next();
            const qint64 id = g.value(0).toLongLong();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CAIXA, "
                                     "SERVICONOME) VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v :
                 QVariantList{id, QDate(2026, 1, 2), 1, 35.5, 999999, QStringLiteral("ESCOVA")})
                q.addBindValue(v);
            if (!q.exec())
                std::exit(1);
        }
    }
}
BENCHMARK(Incluir1000_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

// ------------------------------------------------------------ the client picker

// The search the client picker (TFormBusca) runs when the typing pauses: every
// client whose name contains the text, in the seven columns its grid shows. A
// containing search cannot use the index on NOME, so each one reads the whole
// table; what it costs beyond that grows with the rows it brings back. "C"
// matches all 50,000 names (as the first letter typed matches most clients),
// "12" 2,475 of them, "000123" one.
void BuscaCliente(benchmark::State& state, const char* colunas, const char* texto) {
    Query q(conexaoDeMedida());
    q.setSql(QStringLiteral("SELECT %1 FROM CLIENTES\nWHERE (UPPER(NOME) LIKE :NOME)")
                 .arg(QLatin1String(colunas)));
    q.setParam(QStringLiteral("NOME"),
               QStringLiteral("%") + QLatin1String(texto) + QStringLiteral("%"));
    int linhas = 0;
    for (auto _ : state) {
        q.open();
        linhas = q.recordCount();
        q.close();
    }
    state.counters["linhas"] = linhas;
}
const char* const kColunasDaBusca = "CODIGO, NOME, CNPJ, ENDERECO, CIDADE, FONE, REF";
BENCHMARK_CAPTURE(BuscaCliente, uma_letra, kColunasDaBusca, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscaCliente, duas_letras, kColunasDaBusca, "12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuscaCliente, nome_inteiro, kColunasDaBusca, "000123")
    ->Unit(benchmark::kMillisecond);
// For reference: the first letter with "SELECT *", notes included.
BENCHMARK_CAPTURE(BuscaCliente, uma_letra_select_tudo, "*", "C")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    preparaBanco();
    if (const int erro = rodaMedidas(argc, argv))
        return erro;
    {
        QSqlDatabase db = conexaoDeMedida().db();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM SERVICO WHERE CAIXA = 999999"));
    }
    return 0;
}
