// The heavy paths of the stock listings: the ledger card of one product with
// 2,000 ledger rows in an ESTFIC of 200,000 rows over 2,000 products, and the
// exits listing of one month, each selected as its dialog selects it (the
// rows copied for the report) against a bare QSqlQuery fetching the same rows.
//
//   build/bench/estoque_bench
//
// Figures go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportSource.h"
#include "platform/ui/DateEdit.h"
#include "stock/ListagemMovimento.h"
#include "stock/UnitFicMov2.h"
#include "stock/UnitRelSai.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Every value of every row kept, as a cursor has to keep them.
int guardaLinhas(QSqlQuery& q) {
    // Only the row count leaves this function; the list is freed on return, so building and
    // releasing every row is part of the timed work.
    QList<QVariantList> linhas;
    // Asked once: the driver describes the columns again on every call.
    const int colunas = q.record().count();
    // Each row becomes a QVariantList of exactly `colunas` values, read by position.
    while (q.next()) {
        QVariantList linha;
        for (int i = 0; i < colunas; ++i)
            linha << q.value(i);
        linhas << linha;
    }
    return int(linhas.size());
}

// Made once: 2,000 products and 200,000 ledger rows over two years; product
// "7" has the first 2,000 of them, the others about 99 each.
void preparaBanco() {
    // When criaBancoVazio returns false, nothing is written again and the rows from the earlier
    // run are reused.
    if (!criaBancoVazio())
        return;
    // This is a connection of its own, separate from the five LOGON connections that
    // conectaModulos opens later on the same folder.
    Connection conexao(QStringLiteral("preparo"));
    conexao.setDatabase(arquivoBanco());
    if (!conexao.connect())
        falha(arquivoBanco(), conexao.lastError());
    QSqlDatabase db = conexao.db();
    // This makes 2,000 products with CODIGO 1 to 2000, each with VALOR 10 and ESTGERAL 100, and
    // IDs from the PRODUTOS generator.
    executa(db, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
                    "INSERT INTO PRODUTOS (ID, CODIGO, NOME, CLASSE, VALOR, ESTGERAL) VALUES "
                    "(GEN_ID(PRODUTOS, 1), :I, 'PRODUTO ' || :I, MOD(:I, 20), 10, 100); "
                    "I = I + 1; END END"));
    executa(db, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE C INTEGER; BEGIN "
                    "WHILE (I < 200000) DO BEGIN "
                    "IF (I < 2000) THEN C = 7; ELSE BEGIN C = MOD(I, 1999) + 1; "
                    "IF (C >= 7) THEN C = C + 1; END "
                    "INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, VALOR) "
                    "VALUES (GEN_ID(ESTFIC, 1), :C, DATEADD(MOD(:I * 7, 730) DAY TO DATE "
                    "'2023-01-01'), 'MOVIMENTO ' || :I, IIF(MOD(:I, 2) = 0, 3, NULL), "
                    "IIF(MOD(:I, 2) = 1, 1, NULL), 10); I = I + 1; END END"));
    // The database is marked ready only after both insert blocks have run.
    marcaBancoPronto();
}

// LOGON over the benchmark's data folder, as the program has it.
void conectaModulos() {
    // LOGON is global; main deletes it after the benchmarks, once Tabela is gone.
    LOGON = new TLOGON;
    // Each of LOGON's five connections points at its own file in pastaBanco(), and a failed
    // connect goes to falha.
    for (const auto& [conexao, arquivo] :
         {std::pair{&LOGON->Logon, "DUROSALAO22.FDB"},
          std::pair{&LOGON->LogCheque, "DUROCHEQUES22.FDB"},
          std::pair{&LOGON->LogAgenda, "Agenda22.FDB"}, std::pair{&LOGON->Fotos, "DUROFOTOS22.FDB"},
          std::pair{&LOGON->Histor, "DUROHISTOR22.FDB"}}) {
        conexao->setDatabase(pastaBanco() + QLatin1Char('/') + QString::fromLatin1(arquivo));
        if (!conexao->connect())
            falha(QString::fromLatin1(arquivo), conexao->lastError());
    }
    // Tabela is built over LOGON only after every connection is open.
    Tabela = new TTabela(*LOGON);
}

// The dialogs' selection step, which the print runs before the report.
class Ficha : public TFormFicMov2 {
public:
    using TFormFicMov2::selecionaLinhas;
};
// The using declaration makes the listing's selection step callable here without running its
// report, as Ficha does for the ledger card.
class Saidas : public TFormRelSai {
public:
    using TFormRelSai::selecionaLinhas;
};

// The dates are in the dd/MM/yy text the mask edits take, and cover the same 2024 range the bare
// query binds as QDate values.
const QString kInicioAno = QStringLiteral("01/01/24");
const QString kFimAno = QStringLiteral("31/12/24");

void FichaDeMovimento_Dialogo(benchmark::State& state) {
    Ficha dialogo;
    dialogo.EditCodigo->setText(QStringLiteral("7"));
    dialogo.MaskEdit1->setText(kInicioAno);
    dialogo.MaskEdit2->setText(kFimAno);
    int linhas = 0;
    // Each iteration runs the whole selection again; the linhas counter keeps the row count of the
    // last one.
    for (auto _ : state)
        linhas = dialogo.selecionaLinhas()->rowCount();
    state.counters["linhas"] = linhas;
}
BENCHMARK(FichaDeMovimento_Dialogo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void FichaDeMovimento_Bare(benchmark::State& state) {
    QSqlDatabase db = LOGON->Logon.db();
    int linhas = 0;
    for (auto _ : state) {
        // The bare path does the same two steps: first the balance before the period (entries
        // minus exits, with undated rows included), then the rows of the period ordered by DATA,
        // ID.
        QSqlQuery saldo = executa(db,
                                  QStringLiteral("SELECT SUM(COALESCE(ENTRADA, 0) - "
                                                 "COALESCE(SAIDA, 0)) FROM ESTFIC WHERE CODIGO = ? "
                                                 "AND (DATA IS NULL OR DATA < ?)"),
                                  {QStringLiteral("7"), QDate(2024, 1, 1)});
        saldo.next();
        benchmark::DoNotOptimize(saldo.value(0));
        QSqlQuery q = executa(db,
                              QStringLiteral("SELECT ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, "
                                             "NFISCAL FROM ESTFIC WHERE CODIGO = ? AND DATA >= ? "
                                             "AND DATA <= ? ORDER BY DATA, ID"),
                              {QStringLiteral("7"), QDate(2024, 1, 1), QDate(2024, 12, 31)});
        linhas = guardaLinhas(q);
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(FichaDeMovimento_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SaidasDoMes_Dialogo(benchmark::State& state) {
    Saidas dialogo;
    dialogo.MaskEdit1->setText(QStringLiteral("01/03/24"));
    dialogo.MaskEdit2->setText(QStringLiteral("31/03/24"));
    int linhas = 0;
    for (auto _ : state)
        linhas = dialogo.selecionaLinhas()->rowCount();
    state.counters["linhas"] = linhas;
}
BENCHMARK(SaidasDoMes_Dialogo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SaidasDoMes_Bare(benchmark::State& state) {
    QSqlDatabase db = LOGON->Logon.db();
    // The SQL text is the one the listing builds through sqlMovimento. Its named parameters become
    // positional placeholders, so the two March 2024 dates are bound by position.
    QStringList sql = sqlMovimento(QStringLiteral("SAIDA"));
    sql << QStringLiteral("order by E.DATA, E.ID");
    const QString texto = sql.join(u'\n')
                              .replace(QStringLiteral(":INICIO"), QStringLiteral("?"))
                              .replace(QStringLiteral(":FIM"), QStringLiteral("?"));
    int linhas = 0;
    for (auto _ : state) {
        QSqlQuery q = executa(db, texto, {QDate(2024, 3, 1), QDate(2024, 3, 31)});
        linhas = guardaLinhas(q);
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(SaidasDoMes_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // The platform is set to offscreen unconditionally, overriding any QT_QPA_PLATFORM already in
    // the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The locale is set before any dialog is made, since the dialogs are given their dates as
    // dd/MM/yy text.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The database files must exist before conectaModulos connects to them.
    preparaBanco();
    conectaModulos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Tabela is deleted first, because it was built over LOGON.
    delete Tabela;
    delete LOGON;
    return 0;
}
