// The debtors listing over 50,000 clients and 200,000 RECARQ rows: the count
// of every balance (one reading of CLIENTES and of RECARQ through the data
// layer), the whole print to PDF, and the first print's write of LIMITE,
// against a bare forward-only QSqlQuery reading the same columns.
//
//   build/bench/devedores_bench
//
// The first run makes its database under build/bench-devedores. Figures go
// into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"
#include "platform/db/Connection.h"
#include "platform/report/Exports.h"
#include "receivables/SaldoDevedores.h"
#include "receivables/UnitRelRBaiQui.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kClientes = 50000;

void executa(QSqlQuery& q) {
    if (!q.exec())
        falha(q.lastQuery(), q.lastError().text());
}

// Made once: 50,000 clients with four receivable rows each. Every client has a
// sale paid at once, a second sale (left on account for one client in five),
// a debit of 20,00 and a payment (10,00 for one client in seven, else 20,00):
// about 31 % of the clients owe something.
void preparaBanco() {
    if (!criaBancoVazio())
        return;
    Connection& c = conexaoDeMedida();
    Transaction transacao(c);
    QSqlQuery cliente(c.db());
    cliente.prepare(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, FAX) "
                                   "VALUES (GEN_ID(CLIENTES, 1), ?, ?, ?)"));
    QSqlQuery titulo(c.db());
    titulo.prepare(QStringLiteral(
        "INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, VALOR) "
        "VALUES (GEN_ID(RECARQ, 1), ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery entrada(c.db());
    entrada.prepare(QStringLiteral(
        "INSERT INTO RECARQ (ID, CODIGO, NOME, EMISSAO, BAIXA, VALOR, CAIXABAIXA, VALOR3, VALOR1) "
        "VALUES (GEN_ID(RECARQ, 1), ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDate inicio(2024, 1, 2);
    for (int i = 1; i <= kClientes; ++i) {
        const QString nome = QStringLiteral("CLIENTE %1 DA SILVA").arg(i);
        const QDate dia = inicio.addDays(i % 300);
        for (const QVariant& v : {QVariant(i), QVariant(nome),
                                  QVariant(QStringLiteral("(11) 3%1").arg(i, 7, 10, QChar('0')))})
            cliente.addBindValue(v);
        executa(cliente);
        for (int venda = 0; venda < 2; ++venda) {
            const bool pago = venda == 0 || i % 5 != 0;
            for (const QVariant& v : {QVariant(QStringLiteral("%1-%2")
                                                   .arg(venda == 0 ? "01" : "04")
                                                   .arg(2 * i + venda, 6, 10, QChar('0'))),
                                      QVariant(i), QVariant(nome), QVariant(dia), QVariant(dia),
                                      pago ? QVariant(dia) : QVariant(QMetaType(QMetaType::QDate)),
                                      QVariant(venda == 0 ? 30.0 : 50.0)})
                titulo.addBindValue(v);
            executa(titulo);
        }
        const QVariant semData(QMetaType(QMetaType::QDate));
        const QVariant semNumero(QMetaType(QMetaType::Int));
        const QVariant semValor(QMetaType(QMetaType::Double));
        for (const QVariant& v :
             {QVariant(i), QVariant(QStringLiteral(":ESCOVA")), QVariant(dia.addDays(1)), semData,
              QVariant(20.0), semNumero, semValor, QVariant(20.0)})
            entrada.addBindValue(v);
        executa(entrada);
        const double pago = i % 7 == 0 ? 10.0 : 20.0;
        for (const QVariant& v : {QVariant(i), QVariant(QStringLiteral(":PAGAMENTO")),
                                  QVariant(dia.addDays(2)), QVariant(dia.addDays(2)),
                                  QVariant(pago), QVariant(1), QVariant(pago), QVariant(pago)})
            entrada.addBindValue(v);
        executa(entrada);
    }
    if (!transacao.commit())
        falha(QStringLiteral("commit"), c.lastError());
    // The first print writes every LIMITE; later prints find them right.
    gravaSaldos(c, calculaSaldos(c));
    marcaBancoPronto();
}

// The listing's rows, as the dialog hands them to the report.
std::shared_ptr<report::MemorySource> linhasDosDevedores(const QList<SaldoCliente>& saldos) {
    auto linhas = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("LIMITE"),
                    QStringLiteral("FAX")});
    for (const SaldoCliente& s : saldos)
        if (s.saldo != 0)
            linhas->addRow({s.codigo, s.nome, s.saldo, s.fax});
    return linhas;
}

// The balances counted: CLIENTES and RECARQ read through the data layer.
void BM_Devedores_Conta(benchmark::State& state) {
    preparaBanco();
    int devedores = 0;
    for (auto _ : state) {
        devedores = 0;
        for (const SaldoCliente& s : calculaSaldos(conexaoDeMedida()))
            devedores += s.saldo != 0;
    }
    state.counters["devedores"] = devedores;
}

// The whole print: count, write what changed (nothing, in a steady state),
// render and write the PDF.
void BM_Devedores_ImprimePdf(benchmark::State& state) {
    preparaBanco();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("devedores.pdf"));
    int paginas = 0;
    for (auto _ : state) {
        const QList<SaldoCliente> saldos = calculaSaldos(conexaoDeMedida());
        gravaSaldos(conexaoDeMedida(), saldos);
        TFormRelRBaiQui relatorio(linhasDosDevedores(saldos));
        const report::Document documento = relatorio.QuickRep1.render();
        paginas = documento.pageCount();
        report::exportPdf(documento, arquivo);
    }
    state.counters["paginas"] = paginas;
}

// The first print after LIMITE was emptied: every client's LIMITE written in
// one transaction.
void BM_Devedores_GravaTodos(benchmark::State& state) {
    preparaBanco();
    const QList<SaldoCliente> contados = calculaSaldos(conexaoDeMedida());
    QList<SaldoCliente> todos = contados;
    for (SaldoCliente& s : todos)
        s.mudou = true;
    for (auto _ : state)
        gravaSaldos(conexaoDeMedida(), todos);
}

// The same columns read bare: forward-only, every value kept in memory.
void BM_Devedores_ConsultaNua(benchmark::State& state) {
    preparaBanco();
    for (auto _ : state) {
        std::vector<QVariantList> linhas;
        linhas.reserve(4 * kClientes + kClientes);
        for (const char* sql :
             {"SELECT ID, CODIGO, NOME, FAX, LIMITE FROM CLIENTES ORDER BY ID",
              "SELECT CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, VALOR FROM RECARQ"}) {
            QSqlQuery q(conexaoDeMedida().db());
            q.setForwardOnly(true);
            if (!q.exec(QString::fromLatin1(sql)))
                falha(QString::fromLatin1(sql), q.lastError().text());
            const int colunas = q.record().count();
            while (q.next()) {
                QVariantList linha;
                linha.reserve(colunas);
                for (int i = 0; i < colunas; ++i)
                    linha << q.value(i);
                linhas.push_back(std::move(linha));
            }
        }
        benchmark::DoNotOptimize(linhas.data());
    }
}

} // namespace

BENCHMARK(BM_Devedores_ConsultaNua)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Devedores_Conta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Devedores_ImprimePdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Devedores_GravaTodos)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
