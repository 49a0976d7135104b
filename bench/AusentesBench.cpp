// The listings of people on the database of data_bench (50,000 clients) with
// about 500,000 sale exits in the stock ledger ESTFIC:
//  - the clients who stopped coming (TFormRetornam): its one grouped select
//    through the data layer and the listing's rows, against the same select
//    bare through QSqlQuery, and the old way of one select per client;
//  - the client listing (TFormRelCli) of all 50,000 clients, selected and
//    rendered.
//
//   build/bench/ausentes_bench [--benchmark_filter=...]
//
// The first run makes the database through data_bench when it is missing,
// then adds the ledger rows once. Figures go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"

#include "core/LinhasRelatorio.h"
#include "listings/ClientesAusentes.h"
#include "listings/ListagemPessoas.h"
#include "listings/UnitImpRet.h"
#include "listings/UnitListCliQui.h"
#include "platform/db/Connection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kClientes = 50000;
constexpr int kSaidas = 500000;
constexpr int kProdutos = 200;

// The search: bought since 01/01/25, not since 01/07/25, today 01/01/26.
const QDate kInicio(2025, 1, 1);
const QDate kAte(2025, 7, 1);
const QDate kHoje(2026, 1, 1);

// The clients come from data_bench's first run; the ledger rows are added once:
// ten exits per client over the last year, one in ten without a product (a
// sale booked by its history), and 200 products. Every fourth client bought
// only between 200 and 565 days ago: about 12,500 clients who stopped coming.
void preparaBanco() {
    if (!QFile::exists(pastaBanco() + QStringLiteral("/.pronto"))) {
        std::fprintf(stderr, "criando o banco de data_bench ...\n");
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/data_bench"),
                {QStringLiteral("--benchmark_filter=^$")});
        p.waitForFinished(-1);
        if (p.exitCode() != 0 || !QFile::exists(pastaBanco() + QStringLiteral("/.pronto")))
            std::exit(1);
    }
    const QString marca = pastaBanco() + QStringLiteral("/.estfic");
    if (QFile::exists(marca))
        return;
    std::fprintf(stderr, "acrescentando %d saidas ao razao de estoque ...\n", kSaidas);
    QSqlDatabase db = conexaoDeMedida().db();
    executa(db, QStringLiteral("DELETE FROM ESTFIC"));
    executa(db, QStringLiteral("DELETE FROM PRODUTOS"));
    executa(db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                               "BEGIN INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR) VALUES (:I, "
                               "LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 10); I = I + 1; END END")
                    .arg(kProdutos));
    executa(db,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, VALOR, CLIENTE, "
                "CAIXA) VALUES (:I, IIF(MOD(:I, 10) = 0, '', LPAD(MOD(:I, %2) + 1, 6, '0')), "
                "DATEADD(-(MOD(:I * 37, 365) + IIF(MOD(MOD(:I, %3) + 1, 4) = 0, 200, 0)) DAY TO "
                "DATE '2026-01-01'), 'VENDA BALCAO', 0, 1, 25, "
                "MOD(:I, %3) + 1, MOD(:I, 2000) + 1); I = I + 1; END END")
                .arg(kSaidas)
                .arg(kProdutos)
                .arg(kClientes));
    executa(db, QStringLiteral("ALTER SEQUENCE ESTFIC RESTART WITH %1").arg(kSaidas));
    executa(db, QStringLiteral("SET STATISTICS INDEX IX_ESTFIC_CLIENTE"));
    QFile pronto(marca);
    pronto.open(QIODevice::WriteOnly);
}

// What the dialog does between "&Confirme" and the preview: the select, the
// listing's rows in name order and the copy the report reads.
std::shared_ptr<report::MemorySource> selecionaAusentes() {
    Query consulta(conexaoDeMedida());
    consultaClientesAusentes(consulta, kInicio, kAte, kHoje);
    MemTable linhas;
    defineCamposDosAusentes(linhas);
    preencheAusentes(consulta, linhas);
    return linhasDe(linhas);
}

void AusentesSelecao_Camada(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state)
        linhas = selecionaAusentes()->rowCount();
    state.counters["linhas"] = linhas;
}
BENCHMARK(AusentesSelecao_Camada)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same grouped select, bare: every value of every row kept in memory.
void AusentesSelecao_QSqlQuery(benchmark::State& state) {
    Query modelo(conexaoDeMedida());
    consultaClientesAusentes(modelo, kInicio, kAte, kHoje); // for its SQL text
    QString sql = modelo.sql();
    for (const char* nome : {":INICIO", ":HOJE", ":ATE"})
        sql.replace(QLatin1String(nome), QStringLiteral("?"));
    int linhas = 0;
    for (auto _ : state) {
        QSqlQuery q = executa(conexaoDeMedida().db(), sql, {kInicio, kHoje, kAte});
        QList<QVariantList> guardadas;
        while (q.next()) {
            QVariantList linha(8);
            for (int i = 0; i < 8; ++i)
                linha[i] = q.value(i);
            guardadas.append(std::move(linha));
        }
        linhas = int(guardadas.size());
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(AusentesSelecao_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

void AusentesRenderizacao(benchmark::State& state) {
    const auto linhas = selecionaAusentes();
    int paginas = 0;
    for (auto _ : state) {
        TFormImpRet relatorio(linhas, QStringLiteral("SALAO DE MEDIDA"));
        paginas = int(relatorio.QuickRep1.render().pageCount());
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(AusentesRenderizacao)->Unit(benchmark::kMillisecond)->Iterations(3);

// The old way, for comparison: the newest sale of each client asked of the
// ledger one client at a time, walking the client table.
void AusentesUmaConsultaPorCliente(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) {
        Query clientes(conexaoDeMedida());
        clientes.setSql(QStringLiteral("SELECT CODIGO FROM CLIENTES ORDER BY CODIGO"));
        clientes.open();
        Query saida(conexaoDeMedida());
        saida.setSql(
            QStringLiteral("select * from estfic where Cliente = :CLIENTE and ( data "
                           "between :INICIO and :HOJE) and saida <> 0\n order by data desc"));
        saida.setParam(QStringLiteral("INICIO"), kInicio);
        saida.setParam(QStringLiteral("HOJE"), kHoje);
        linhas = 0;
        for (clientes.first(); !clientes.eof(); clientes.next()) {
            saida.close();
            saida.setParam(QStringLiteral("CLIENTE"),
                           clientes.fieldByName(QStringLiteral("CODIGO")).asInteger());
            saida.open();
            if (!saida.isEmpty() && saida.fieldByName(QStringLiteral("DATA")).asDate() <= kAte)
                ++linhas;
        }
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(AusentesUmaConsultaPorCliente)->Unit(benchmark::kMillisecond)->Iterations(1);

// ------------------------------------------------------------ the client listing

std::shared_ptr<report::MemorySource> selecionaClientes() {
    Query q(conexaoDeMedida());
    q.setSql(QStringLiteral("SELECT ") + colunasDaListagemDePessoas() +
             QStringLiteral(" FROM CLIENTES ORDER BY CODIGO"));
    q.open();
    return linhasDe(q);
}

void ListagemClientes_Selecao(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state)
        linhas = selecionaClientes()->rowCount();
    state.counters["linhas"] = linhas;
}
BENCHMARK(ListagemClientes_Selecao)->Unit(benchmark::kMillisecond)->Iterations(3);

void ListagemClientes_Renderizacao(benchmark::State& state) {
    const auto linhas = selecionaClientes();
    int paginas = 0;
    for (auto _ : state) {
        TFormListCliQui relatorio(linhas, QStringLiteral("SALAO DE MEDIDA"));
        paginas = int(relatorio.QuickRep1.render().pageCount());
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(ListagemClientes_Renderizacao)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    preparaBanco();
    return rodaMedidas(argc, argv);
}
