// The windows over years of data, through their own code, each action beside
// the bare query that shows the same rows; the same actions over a salon of
// 1,000 clients, to show that none grows with the tables.
//
//   build/bench/janelas_bench [--benchmark_filter=...]
//
// Argument 0: 1,000 clients; 1: 200,000 clients, 1,000,000 SERVICO, 250,000
// FATURA and 200,000 HISTORICO rows; 2 (the windows that are opened): the
// same databases with no rows, what building the window costs by itself.
// Figures go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"
#include "ModulosDeMedida.h"

#include "cash/UnitCancel.h"
#include "cash/UnitRECUPOM.h"
#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitInsHistor.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"
#include "registers/UnitCliente.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct Tamanho {
    const char* pasta;
    int clientes;
    int servicos;
    int faturas;
    int historicos;
};

// Index 0, 1 and 2 are the benchmark argument: the /pequeno, /grande and /vazio installations.
// Each count is also the restart value of its table's sequence, and half the client count (500 or
// 100,000) is the code searched in the register benchmarks.
constexpr Tamanho kTamanhos[] = {
    {"/pequeno", 1000, 5000, 1250, 1000},
    {"/grande", 200000, 1000000, 250000, 200000},
    {"/vazio", 0, 0, 0, 0},
};

// The installation of one size: its data folder, whose salao/ holds the databases.
QString raiz(int tamanho) {
    // For size 1 this gives VELUNE_BENCH_DIR followed by "/grande". usaBanco puts this folder in
    // DUROMEK_DIR; preparaBanco fills its salao/ subfolder.
    return QStringLiteral(VELUNE_BENCH_DIR) + QString::fromLatin1(kTamanhos[tamanho].pasta);
}
QString pasta(int tamanho) {
    return raiz(tamanho) + QStringLiteral("/salao");
}

// Made once per size: the empty databases from sql/, then the rows by the engine.
void preparaBanco(int tamanho) {
    const QString p = pasta(tamanho);
    // When criaBancoVazio returns false, nothing is connected or filled and marcaBancoPronto is
    // never reached for this size.
    if (!criaBancoVazio(p))
        return;
    const Tamanho& t = kTamanhos[tamanho];
    // The salon tables and HISTORICO live in two separate database files, so each gets its own
    // Connection under its own name.
    Connection salao(QStringLiteral("enche"));
    salao.setDatabase(p + QStringLiteral("/DUROSALAO22.FDB"));
    Connection historico(QStringLiteral("enche-historico"));
    historico.setDatabase(p + QStringLiteral("/DUROHISTOR22.FDB"));
    // Either connection failing ends the process with exit code 1 after printing both errors,
    // since no benchmark can run on a half-built size.
    if (!salao.connect() || !historico.connect()) {
        std::fprintf(stderr, "%s %s\n", qPrintable(salao.lastError()),
                     qPrintable(historico.lastError()));
        std::exit(1);
    }
    const auto bloco = [](int n, const QString& corpo) {
        return QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                              "BEGIN %2; I = I + 1; END END")
            .arg(n)
            .arg(corpo);
    };
    executa(
        salao.db(),
        bloco(t.clientes,
              QStringLiteral(
                  "INSERT INTO CLIENTES (ID, CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, FONE, "
                  "VEDEDOR, ULTFATURA, LIMITE, CNPJ, OPERADOR, EMAIL, REF, MEMO) VALUES (:I, :I, "
                  "'CLIENTE ' || LPAD(:I, 6, '0'), 'RUA DAS FLORES, ' || :I, 'SAO PAULO', "
                  "'SP', '01000-000', '(11) 5555-' || LPAD(MOD(:I, 10000), 4, '0'), "
                  "MOD(:I, 20) + 1, DATEADD(-MOD(:I, 700) DAY TO DATE '2026-01-01'), 0, "
                  "'123.456.789-00', 'DUROMEK', 'cliente' || :I || '@exemplo.com.br', "
                  "'INDICACAO', 'Preferencias do cliente:' || ASCII_CHAR(10) || "
                  "'- Corte Cabelo       :' || ASCII_CHAR(10) || '...')")));
    // CLIENTE is MOD(I, clientes) + 1, so every service points at an existing client code. Integer
    // division groups rows: with 1,000 clients, I = 801 gives CLIENTE 802, CONTROLE 200 and CAIXA
    // 3. Every fourth row has TIPO 2.
    executa(salao.db(),
            bloco(t.servicos,
                  QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, VALOR, CONTROLE, "
                                 "CLIENTE, CAIXA, SERVICO, COMISSAO, SERVICONOME, COMANDA) VALUES "
                                 "(:I, DATEADD(-MOD(:I, 1800) DAY TO DATE '2026-01-01'), "
                                 "IIF(MOD(:I, 4) = 0, 2, 1), MOD(:I, 20) + 1, MOD(:I, 300) + 0.5, "
                                 ":I / 4, MOD(:I, %1) + 1, :I / 400 + 1, '', 30, 'CORTE FEMININO', "
                                 "LPAD(MOD(:I, 50), 4, '0'))")
                      .arg(t.clientes)));
    // CLIENTE (the padded name) and CODCLIENTE come from the same MOD(I, clientes) + 1, so they
    // agree. For example, I = 1000 with 1,000 clients names 'CLIENTE 000001' with code 1. NOTA
    // equals I, so the highest notes are the newest rows.
    executa(salao.db(),
            bloco(t.faturas,
                  QStringLiteral("INSERT INTO FATURA (ID, NOTA, DATA, CLIENTE, VALOR, VENDEDOR, "
                                 "COMANDA, CAIXA, CODCLIENTE) VALUES (:I, :I, DATEADD(-MOD(:I, "
                                 "1800) DAY TO DATE '2026-01-01'), 'CLIENTE ' || LPAD(MOD(:I, %1) "
                                 "+ 1, 6, '0'), MOD(:I, 300) + 10.5, MOD(:I, 20) + 1, MOD(:I, 50), "
                                 ":I / 100 + 1, MOD(:I, %1) + 1)")
                      .arg(t.clientes)));
    // Written through the second connection. VALIDADE is always 30 days after DATA, and CLIENTE
    // cycles over the client codes as in SERVICO.
    executa(historico.db(),
            bloco(t.historicos,
                  QStringLiteral("INSERT INTO HISTORICO (ID, DATA, VALIDADE, SERVICO, "
                                 "FUNCIONARIO, OBS1, CLIENTE) VALUES (:I, DATEADD(-MOD(:I, 1800) "
                                 "DAY TO DATE '2026-01-01'), DATEADD(30 - MOD(:I, 1800) DAY TO "
                                 "DATE '2026-01-01'), 'CORTE FEMININO', 'ANA', 'RETORNO', "
                                 "MOD(:I, %1) + 1)")
                      .arg(t.clientes)));
    // Restarts each table's sequence at that table's row count, the highest ID the block inserted,
    // so IDs drawn later start from the filled range rather than from zero. The empty size
    // restarts at 0.
    for (const auto& [banco, sequencia, n] :
         {std::tuple{salao.db(), "CLIENTES", t.clientes},
          std::tuple{salao.db(), "SERVICO", t.servicos},
          std::tuple{salao.db(), "FATURA", t.faturas},
          std::tuple{historico.db(), "HISTORICO", t.historicos}})
        executa(banco, QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2")
                           .arg(QString::fromLatin1(sequencia))
                           .arg(n));
    // Reached only after every table and sequence of this size is in place.
    marcaBancoPronto(p);
}

// The program's data module over the databases of one size, as the start-up
// leaves it (the shared tables closed).
int g_tamanho = -1;

// Points the globals LOGON and Tabela at one size. g_tamanho starts at -1, so the first call
// always builds them. Consecutive benchmarks on the same size reuse the open modules, and the
// reconnect cost falls only when the argument changes.
void usaBanco(int tamanho) {
    if (g_tamanho == tamanho)
        return;
    // LOGON and Tabela are single globals, so the previous size's modules are released before new
    // ones replace them.
    soltaModulos();
    // The start-up's own connection step, on the installation of this size.
    qputenv("DUROMEK_DIR", raiz(tamanho).toUtf8());
    LOGON = new TLOGON;
    LOGON->DataModuleCreate();
    // A failed connection ends the process with exit code 1; the benchmarks dereference LOGON's
    // connections directly.
    if (!LOGON->Logon.isConnected()) {
        std::fprintf(stderr, "%s\n", qPrintable(LOGON->Logon.lastError()));
        std::exit(1);
    }
    // Built on the already connected LOGON, so it must come after the check above.
    Tabela = new TTabela(*LOGON);
    // The same operator name the filled CLIENTES rows carry in OPERADOR.
    NomeOperador = QStringLiteral("DUROMEK");
    // Recorded only once the connection has succeeded, so a failure never leaves a stale size
    // marked as current.
    g_tamanho = tamanho;
}

// The bare query: prepared, run and every row fetched with every value of
// its `colunas` columns read.
int cru(Connection& c, const QString& sql, const QVariantList& valores = {}, int colunas = 1) {
    // The ? placeholders are filled from valores in order.
    QSqlQuery q = executa(c.db(), sql, valores);
    int linhas = 0;
    // Every row is fetched and each of its first `colunas` values converted, so transfer and
    // conversion are timed, not just execution. DoNotOptimize keeps the reads from being dropped.
    // Returns the row count: 101 for a FIRST 101 query on a full table, 0 on an empty one or for
    // an INSERT.
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++linhas;
    }
    return linhas;
}

// The client columns the register reads (every one but the blobs).
const QString kColunasCliente = QStringLiteral(
    "ID, CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, FONE, FAX, VEDEDOR, ULTFATURA, LIMITE, "
    "CNPJ, ESTADUAL, OPERADOR, DEPEN1, DEPEN2, DEPEN3, DEPEN4, EMAIL, REF, SIMBAHIA, CENDERECO, "
    "CCIDADE, CESTADO, CCEP, CCNPJ, CESTADUAL, CONSUMO, BLOQUEIO, NUMPEDIDO, CAPITAL, FUNDACAO, "
    "FILIAIS, CANCELADO, TROCA, NASC, DEPEN5, RG, CPF");
// The FATURA columns in table order, for the bare archive query.
const QString kColunasFatura =
    QStringLiteral("ID, NOTA, DATA, CLIENTE, VALOR, VENDEDOR, COMANDA, CAIXA, CODCLIENTE");
// The columns the picker's bare search reads.
const QString kColunasBusca = QStringLiteral("CODIGO, NOME, CNPJ, ENDERECO, CIDADE, FONE, REF");

// Counts commas plus one: kColunasBusca has six commas, so 7. This holds only while no listed
// column expression contains a comma itself.
int colunas(const QString& lista) {
    return int(lista.count(u',')) + 1;
}

// Resident memory of this process in MB, from the VmRSS line of Linux's /proc/self/status, which
// is given in kB. "VmRSS:   204800 kB" gives 200. Returns 0 when no such line is read.
long memoriaResidenteMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return 0;
}

// ---------------------------------------------------------------- the client register

void Cadastro_Abre(benchmark::State& state) {
    // Each iteration builds and destroys a whole client register. Argument 2 times the same on
    // empty databases.
    usaBanco(int(state.range(0)));
    for (auto _ : state) {
        TFormCliente janela;
        // Reading a field of the built window keeps its construction from being optimised away.
        benchmark::DoNotOptimize(janela.EditCodigo->text());
        // Overwritten every iteration, so the reported figure is the resident memory after the
        // last window built.
        state.counters["memoria_MB"] = double(memoriaResidenteMb());
    }
}
// Only the opening benchmarks also run on the empty size (Arg 2).
BENCHMARK(Cadastro_Abre)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The register's own actions on an open window.
template <typename Acao> void noCadastro(benchmark::State& state, Acao acao) {
    // Built once, outside the timed loop, so only the action is measured. The window's position
    // carries over from one iteration to the next.
    usaBanco(int(state.range(0)));
    TFormCliente janela;
    for (auto _ : state)
        acao(janela);
}

void Cadastro_Primeiro(benchmark::State& state) {
    noCadastro(state, [](TFormCliente& j) { j.PrimeiroClick(); });
}
void Cadastro_Ultimo(benchmark::State& state) {
    noCadastro(state, [](TFormCliente& j) { j.UltimoClick(); });
}
void Cadastro_Novo(benchmark::State& state) {
    noCadastro(state, [](TFormCliente& j) { j.NovoClick(); });
}
void Cadastro_ProcuraCodigo(benchmark::State& state) {
    noCadastro(state, [n = int(state.range(0))](TFormCliente& j) {
        j.UltimoClick(); // far from the code searched
        // Codes equal row numbers, so code 500 (or 100,000 on the large size) always exists.
        j.EditCodigo->setText(QString::number(kTamanhos[n].clientes / 2));
        // Runs the window's own handling of the typed code, just as leaving the field would.
        j.EditCodigoExit();
    });
}
BENCHMARK(Cadastro_Primeiro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cadastro_Ultimo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cadastro_Novo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cadastro_ProcuraCodigo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The data part of those actions alone: the register's table as it reads it.
template <typename Acao> void naTabelaDoCadastro(benchmark::State& state, Acao acao) {
    usaBanco(int(state.range(0)));
    // The shared table object the register reads, driven directly without a window.
    Table& t = Tabela->TabCliente;
    for (auto _ : state) {
        // Closed and reopened with the register's sort and page size on every iteration, so each
        // action starts from a fresh open whose cost is included.
        t.close();
        t.setSortFields(QStringLiteral("CODIGO"));
        t.setPageSize(100);
        t.open();
        acao(t);
        // Reading NOME of the current row makes sure the row the action moved to has been fetched.
        benchmark::DoNotOptimize(t.fieldByName(QStringLiteral("NOME")).asString());
    }
    // Restores the shared table to closed, unsorted and unpaged, as the start-up leaves it, before
    // later benchmarks or windows use it.
    t.close();
    t.setSortFields({});
    t.setPageSize(0);
}
void Tabela_PrimeiraPagina(benchmark::State& state) {
    naTabelaDoCadastro(state, [](Table& t) { t.first(); });
}
void Tabela_UltimaPagina(benchmark::State& state) {
    naTabelaDoCadastro(state, [](Table& t) { t.last(); });
}
void Tabela_ProcuraCodigo(benchmark::State& state) {
    // Same code as Cadastro_ProcuraCodigo: 500 or 100,000.
    const int codigo = kTamanhos[state.range(0)].clientes / 2;
    naTabelaDoCadastro(state, [codigo](Table& t) {
        // Moves to the far end first, like the window benchmark, so locate starts away from the
        // code it looks for.
        t.last();
        t.locate(QStringLiteral("CODIGO"), codigo);
    });
}
BENCHMARK(Tabela_PrimeiraPagina)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Tabela_UltimaPagina)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Tabela_ProcuraCodigo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One row more than the register's page size of 100, in the register's sort order, with every
// non-blob column read.
void Cru_PrimeiraPaginaDeClientes(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        cru(LOGON->Logon,
            QStringLiteral("SELECT FIRST 101 %1 FROM CLIENTES ORDER BY CODIGO")
                .arg(kColunasCliente),
            {}, colunas(kColunasCliente));
}
void Cru_UltimaPaginaDeClientes(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        cru(LOGON->Logon,
            QStringLiteral("SELECT FIRST 101 %1 FROM CLIENTES ORDER BY CODIGO DESC")
                .arg(kColunasCliente),
            {}, colunas(kColunasCliente));
}
// A single aggregate row; cru reads its one column.
void Cru_MaiorCodigo(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        cru(LOGON->Logon, QStringLiteral("SELECT MAX(CODIGO) FROM CLIENTES"));
}
void Cru_ClienteDoCodigo(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    const int codigo = kTamanhos[state.range(0)].clientes / 2;
    for (auto _ : state)
        cru(LOGON->Logon,
            QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = ?").arg(kColunasCliente),
            {codigo}, colunas(kColunasCliente));
}
// What the register shows of a move, bare: the rows it reads (a page, or the
// rows of one code), and the notes (MEMO) of the one client the window shows,
// as the window reads them.
void linhasComNotas(const QString& sql, const QVariantList& valores = {}) {
    // Reads the rows like cru but keeps column 0 of the first row, which is ID because
    // kColunasCliente starts with ID. Then it fetches that one client's MEMO separately. With no
    // rows, mostrado stays invalid, is bound as a null parameter, and the MEMO query finds no row.
    QSqlQuery q = executa(LOGON->Logon.db(), sql, valores);
    const int n = colunas(kColunasCliente);
    QVariant mostrado;
    while (q.next()) {
        if (!mostrado.isValid())
            mostrado = q.value(0);
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(q.value(i));
    }
    cru(LOGON->Logon, QStringLiteral("SELECT MEMO FROM CLIENTES WHERE ID = ?"), {mostrado});
}
void paginaComNotas(const QString& ordem) {
    // An empty ordem gives ascending order and "DESC" gives descending. The two-argument arg fills
    // %1 and %2 in one pass.
    linhasComNotas(QStringLiteral("SELECT FIRST 101 %1 FROM CLIENTES ORDER BY CODIGO %2")
                       .arg(kColunasCliente, ordem));
}
void Cru_PrimeiraPaginaComNotas(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        paginaComNotas(QString());
}
void Cru_UltimaPaginaComNotas(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        paginaComNotas(QStringLiteral("DESC"));
}
// "Último", then a code: the last page and its client's notes, then the rows
// of the code and that client's notes.
void Cru_UltimoECodigoComNotas(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    // Same code the register benchmarks search for.
    const int codigo = kTamanhos[state.range(0)].clientes / 2;
    for (auto _ : state) {
        paginaComNotas(QStringLiteral("DESC"));
        linhasComNotas(
            QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = ?").arg(kColunasCliente),
            {codigo});
    }
}
// Registered in this order, which is the order they run in unless filtered.
BENCHMARK(Cru_PrimeiraPaginaComNotas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_UltimoECodigoComNotas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_UltimaPaginaComNotas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_PrimeiraPaginaDeClientes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_UltimaPaginaDeClientes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_MaiorCodigo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_ClienteDoCodigo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the client picker

void buscaNaJanela(benchmark::State& state, const QString& texto) {
    // One picker is reused; each iteration sets the text and runs its change handling. The linhas
    // counter is the number of rows the picker's query holds after the last run.
    usaBanco(int(state.range(0)));
    TFormBusca janela;
    for (auto _ : state) {
        janela.EditBusca->setText(texto);
        janela.EditBuscaChange();
    }
    state.counters["linhas"] = janela.QCliente->loadedRowCount();
}
void buscaCrua(benchmark::State& state, const QString& texto) {
    // Matches '%texto%' against UPPER(NOME), at most 50 rows. "C" matches every name, since all
    // start with 'CLIENTE ', giving 50 rows on both sizes. "123456" matches only 'CLIENTE 123456',
    // which exists on the 200,000-client size but not the 1,000-client one.
    usaBanco(int(state.range(0)));
    int linhas = 0;
    for (auto _ : state)
        linhas = cru(LOGON->Logon,
                     QStringLiteral("SELECT FIRST 50 %1 FROM CLIENTES WHERE (UPPER(NOME) LIKE ?)")
                         .arg(kColunasBusca),
                     {QStringLiteral("%") + texto + QStringLiteral("%")}, colunas(kColunasBusca));
    state.counters["linhas"] = linhas;
}

// The picker searches on a thread and a connection of its own, so that a scan
// never holds the window up; the same bare query run that way: handed to a
// waiting thread, run on its connection, its rows read and handed back while
// the window's thread waits in an event loop.
void buscaCruaEmSegundoPlano(benchmark::State& state, const QString& texto) {
    usaBanco(int(state.range(0)));
    // The worker opens its own connection to the same database file as LOGON's.
    const QString banco = LOGON->Logon.database();
    QThread fio;
    QObject trabalho;
    // Lambdas queued to trabalho run on fio's thread from here on.
    trabalho.moveToThread(&fio);
    fio.start();
    std::unique_ptr<Connection> conexao;
    QObject aqui;
    int linhas = 0;
    for (auto _ : state) {
        QEventLoop espera;
        QMetaObject::invokeMethod(
            &trabalho,
            [&] {
                // Made lazily inside the first task, so the Connection is created, used and later
                // destroyed all on the worker thread. Later iterations reuse it, so connecting is
                // timed only once.
                if (!conexao) {
                    conexao = std::make_unique<Connection>(QStringLiteral("cruSegundoPlano"));
                    conexao->setDatabase(banco);
                    conexao->connect();
                }
                const int lidas = cru(
                    *conexao,
                    QStringLiteral("SELECT FIRST 50 %1 FROM CLIENTES WHERE (UPPER(NOME) LIKE ?)")
                        .arg(kColunasBusca),
                    {QStringLiteral("%") + texto + QStringLiteral("%")}, colunas(kColunasBusca));
                // The count is captured by value and posted back to aqui, which lives on the
                // benchmark's thread. The capture-by-reference variables stay valid because that
                // thread is blocked in espera until this reply runs.
                QMetaObject::invokeMethod(
                    &aqui,
                    [&, lidas] {
                        linhas = lidas;
                        espera.quit();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        // Each timed iteration lasts from posting the task until the reply quits this loop.
        espera.exec();
    }
    // Blocking, so the connection is closed on its own thread before that thread is told to stop.
    QMetaObject::invokeMethod(
        &trabalho, [&] { conexao.reset(); }, Qt::BlockingQueuedConnection);
    // Quit and wait before fio is destroyed: destroying a QThread that is still running aborts the
    // program.
    fio.quit();
    fio.wait();
    state.counters["linhas"] = linhas;
}

void Busca_UmaLetra(benchmark::State& state) {
    buscaNaJanela(state, QStringLiteral("C"));
}
void Busca_DuasLetras(benchmark::State& state) {
    buscaNaJanela(state, QStringLiteral("12"));
}
void Busca_NomeInteiro(benchmark::State& state) {
    buscaNaJanela(state, QStringLiteral("123456"));
}
void Cru_BuscaUmaLetra(benchmark::State& state) {
    buscaCrua(state, QStringLiteral("C"));
}
void Cru_BuscaDuasLetras(benchmark::State& state) {
    buscaCrua(state, QStringLiteral("12"));
}
void Cru_BuscaNomeInteiro(benchmark::State& state) {
    buscaCrua(state, QStringLiteral("123456"));
}
void CruEmSegundoPlano_BuscaUmaLetra(benchmark::State& state) {
    buscaCruaEmSegundoPlano(state, QStringLiteral("C"));
}
void CruEmSegundoPlano_BuscaDuasLetras(benchmark::State& state) {
    buscaCruaEmSegundoPlano(state, QStringLiteral("12"));
}
BENCHMARK(Busca_UmaLetra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_BuscaUmaLetra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Busca_DuasLetras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_BuscaDuasLetras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Busca_NomeInteiro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CruEmSegundoPlano_BuscaUmaLetra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CruEmSegundoPlano_BuscaDuasLetras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_BuscaNomeInteiro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the sales archive

void Reimpressao_Abre(benchmark::State& state) {
    // Times building the reprint window, which also runs on the empty size. Reading TabFatura's
    // loaded row count afterwards keeps the build from being optimised away.
    usaBanco(int(state.range(0)));
    for (auto _ : state) {
        TFormReCupom janela;
        benchmark::DoNotOptimize(Tabela->TabFatura.loadedRowCount());
    }
}
void Cancelamento_VerArquivo(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    // One window for all presses; only the button's work is timed.
    TFormCancel janela;
    for (auto _ : state) {
        // The close is kept out of the timing, so each measured press starts from a closed
        // archive.
        state.PauseTiming();
        Tabela->TabFatura.close(); // each press reads the archive anew
        state.ResumeTiming();
        janela.BotaoVerArquivoClick();
    }
}
// NOTA equals the row number, so these are the 101 highest-numbered invoices.
void Cru_VendasMaisNovas(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        cru(LOGON->Logon,
            QStringLiteral("SELECT FIRST 101 %1 FROM FATURA ORDER BY NOTA DESC")
                .arg(kColunasFatura),
            {}, colunas(kColunasFatura));
}
BENCHMARK(Reimpressao_Abre)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Cancelamento_VerArquivo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_VendasMaisNovas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- a client's return

// From "Confirmar" on: the booking window itself is built outside the timing.
void Retorno_Grava(benchmark::State& state) {
    // Building, filling and destroying the window are all paused, so only BotaoConfirmarClick is
    // measured. A fresh window each iteration keeps one press from seeing the state left by the
    // last.
    usaBanco(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto janela = std::make_unique<TFormInsHisto>();
        janela->preenche(QStringLiteral("05/03/26"), QStringLiteral("CORTE FEMININO"),
                         QStringLiteral("ANA"), QStringLiteral("12"), QStringLiteral("CLIENTE"));
        janela->EditRetorno->setDate(QDate(2026, 4, 5));
        state.ResumeTiming();
        janela->BotaoConfirmarClick();
        state.PauseTiming();
        janela.reset();
        state.ResumeTiming();
    }
}
// What the booking must do, bare: draw the row's ID from the generator (as
// every table with a drawn ID does) and insert the row.
void Cru_SorteiaIdEInsereHistorico(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state) {
        // Two statements on the history connection: draw the ID, then insert with it bound. Each
        // iteration adds a row, so HISTORICO grows during the run.
        QSqlQuery sorteio(LOGON->Histor.db());
        // Forward-only, since the one drawn value is read once.
        sorteio.setForwardOnly(true);
        sorteio.exec(QStringLiteral("SELECT GEN_ID(HISTORICO, 1) FROM GeraID"));
        sorteio.next();
        const QVariant id = sorteio.value(0);
        // Releases the result before the same connection runs the insert.
        sorteio.finish();
        // An INSERT yields no rows, so cru here only times execution.
        cru(LOGON->Histor,
            QStringLiteral("INSERT INTO HISTORICO (ID, DATA, VALIDADE, SERVICO, FUNCIONARIO, OBS1, "
                           "CLIENTE) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, QDate(2026, 3, 5), QDate(2026, 4, 5), QStringLiteral("CORTE FEMININO"),
             QStringLiteral("ANA"), QString(), 12});
    }
}
// The same insert with the ID drawn inside the statement itself. Comparing this with the
// two-statement version shows what the separate draw costs.
void Cru_InsereHistorico(benchmark::State& state) {
    usaBanco(int(state.range(0)));
    for (auto _ : state)
        cru(LOGON->Histor,
            QStringLiteral("INSERT INTO HISTORICO (ID, DATA, VALIDADE, SERVICO, FUNCIONARIO, OBS1, "
                           "CLIENTE) VALUES (GEN_ID(HISTORICO, 1), ?, ?, ?, ?, ?, ?)"),
            {QDate(2026, 3, 5), QDate(2026, 4, 5), QStringLiteral("CORTE FEMININO"),
             QStringLiteral("ANA"), QString(), 12});
}
BENCHMARK(Retorno_Grava)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_InsereHistorico)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cru_SorteiaIdEInsereHistorico)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Uses Qt's offscreen platform unless the caller chose one, so windows can be built without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sets locale-dependent text in the windows, such as dates and numbers, to Brazilian
    // Portuguese.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // All three sizes are prepared before any benchmark runs, whatever filter is given.
    for (int tamanho : {0, 1, 2})
        preparaBanco(tamanho);
    // A nonzero result from rodaMedidas becomes the exit code.
    if (const int erro = rodaMedidas(argc, argv))
        return erro;
    // Releases the modules left open by the last size used.
    soltaModulos();
    return 0;
}
