// Workstations closing sales at once through one Firebird server: 1, 2, 4 and
// 8 workstations (threads, a connection each), 300 sales each by default, on a
// fresh database for each count. Prints closings per second, refusals and the
// closing time (p50, p99), and checks every rule of the salon afterwards.
//
//   build/bench/carga_bench [sales per workstation] [workstations ...]
//
// With "fechador", N workstations sell (100 sales each by default, 4
// workstations) and one more takes current-account payments while another
// opens and closes the cash over and over. Each closing counts the rows of the
// cash it closed (sales and payments); after the run they are counted again:
// a row more is a sale or payment booked into a cash already closed.
//
//   build/bench/carga_bench fechador [sales per workstation] [workstations]
//
// With "pagar", selling while a register saves and two payables registers
// edit and settle the same titles (CargaPagar.h), for `seconds` (60 by default)
// with 4 selling workstations by default:
//
//   build/bench/carga_bench pagar [seconds] [selling workstations]
//
// The server must answer on 127.0.0.1 (scripts/start-server). Figures go into
// docs/PERFORMANCE.md. Exit status 1 when a closing was refused or a rule broken.

#include "CargaDeFechamentos.h"
#include "CargaPagar.h"
#include "cash/Caixa.h"
#include "counter/GravaVenda.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "receivables/LancamentoConta.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// The server opens the files as its own user: the folder must let it through
// and the file must be writable by it.
void abreAoServidor(const QString& caminho) {
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup);
}

int conta(Connection& conexao, const QString& sql, int caixa) {
    Query q(conexao);
    q.setSql(sql);
    q.setParam(QStringLiteral("CAIXA"), caixa);
    q.open();
    return int(q.fieldByName(QStringLiteral("N")).asInteger());
}

// The rows of a cash that its report counts: the sales and the payments
// settled in it.
int linhasDoCaixa(Connection& conexao, int caixa) {
    return conta(conexao, QStringLiteral("SELECT COUNT(*) AS N FROM FATURA WHERE CAIXA = :CAIXA"),
                 caixa) +
           conta(conexao,
                 QStringLiteral("SELECT COUNT(*) AS N FROM RECARQ WHERE CAIXABAIXA = :CAIXA"),
                 caixa);
}

struct ResultadoFechador {
    int vendas = 0, pagamentos = 0, fechamentos = 0;
    int recusasSemCaixa = 0; // sales and payments that found the cash closed and waited
    int tardias = 0;         // rows that came into a cash after its closing
    QStringList erros;
    double segundos = 0;
};

// `estacoes` workstations selling `vendas` tickets each, one taking payments,
// one opening and closing the cash until the sellers are done.
ResultadoFechador rodaFechador(const QString& banco, int estacoes, int vendas) {
    ResultadoFechador r;
    QMutex trava;
    std::atomic<int> vendendo = estacoes;
    std::atomic<int> recusas = 0;
    const auto erro = [&](const QString& texto) {
        const QMutexLocker guarda(&trava);
        r.erros << texto;
    };
    const auto comConexao = [&](const QString& nome, auto trabalho) {
        Connection conexao(nome);
        conexao.setDatabase(banco);
        if (!conexao.connect())
            return erro(conexao.lastError());
        try {
            trabalho(conexao);
        } catch (const DatabaseError& e) {
            erro(e.text());
        }
    };
    // A sale or a payment that finds the cash closed waits for the next one.
    const auto semCaixa = [&] {
        ++recusas;
        QThread::msleep(2);
    };
    QList<std::pair<int, int>> contadosNoFechamento; // cash, rows when closed

    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::thread> threads;
    for (int n = 0; n < estacoes; ++n)
        threads.emplace_back([&, n] {
            comConexao(QStringLiteral("Vendedor%1").arg(n), [&](Connection& c) {
                for (int i = 0; i < vendas; ++i) {
                    const VendaDaCarga v = abreVendaDaCarga(c, 1 + n * vendas + i);
                    for (;;) {
                        try {
                            gravaVenda(c, v.venda, v.plano);
                            const QMutexLocker guarda(&trava);
                            ++r.vendas;
                            break;
                        } catch (const VendaNaoGravada& e) {
                            if (!e.motivo().startsWith(QStringLiteral("Não há caixa aberto"))) {
                                erro(e.motivo());
                                break;
                            }
                            semCaixa();
                        }
                    }
                }
            });
            --vendendo;
        });
    threads.emplace_back([&] {
        comConexao(QStringLiteral("Recepcao"), [&](Connection& c) {
            while (vendendo > 0) {
                const LancamentoGravado g = gravaLancamento(
                    c, {1, QStringLiteral("PAGAMENTO"), QDate(2026, 3, 14), 10, true, {}});
                if (g.caixaFechado)
                    semCaixa();
                else
                    ++r.pagamentos;
            }
        });
    });
    threads.emplace_back([&] {
        comConexao(QStringLiteral("Fechador"), [&](Connection& c) {
            while (vendendo > 0) {
                const AberturaCaixa aberta = abreCaixa(c, QDate(2026, 3, 14), 100);
                QThread::msleep(10);
                if (aberta.resultado != ResultadoCaixa::Feito ||
                    fechaCaixa(c) != ResultadoCaixa::Feito) {
                    erro(QStringLiteral("o caixa não abriu ou não fechou"));
                    return;
                }
                contadosNoFechamento << std::pair{aberta.caixa, linhasDoCaixa(c, aberta.caixa)};
            }
        });
    });
    for (std::thread& t : threads)
        t.join();
    r.segundos = relogio.nsecsElapsed() / 1e9;
    r.recusasSemCaixa = recusas;
    r.fechamentos = int(contadosNoFechamento.size());

    Connection conexao(QStringLiteral("Conferencia"));
    conexao.setDatabase(banco);
    if (!conexao.connect()) {
        r.erros << conexao.lastError();
        return r;
    }
    for (const auto& [caixa, contadas] : std::as_const(contadosNoFechamento))
        r.tardias += linhasDoCaixa(conexao, caixa) - contadas;
    return r;
}

// A fresh copy of the template database, open to the server.
QString bancoNovo(const QTemporaryDir& pasta, const QString& modelo, const QString& nome) {
    const QString arquivo = pasta.filePath(nome);
    QFile::copy(modelo + QStringLiteral("/DUROSALAO22.FDB"), arquivo);
    abreAoServidor(arquivo);
    return QStringLiteral("127.0.0.1:") + arquivo;
}

// The copy in `banco` opened on `conexao`, with the salon the workstations sell
// in; false, said on stderr, when it does not open.
bool abreSalaoDaCarga(Connection& conexao, const QString& banco) {
    conexao.setDatabase(banco);
    if (!conexao.connect()) {
        std::fprintf(stderr, "%s\n", qPrintable(conexao.lastError()));
        return false;
    }
    preparaSalaoDaCarga(conexao);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A payables register of the "pagar" run: a workstation of its own.
    if (argc == 5 && qstrcmp(argv[1], "janela-pagar") == 0) {
        QApplication app(argc, argv);
        return janelaDePagar(QString::fromLocal8Bit(argv[2]),
                             QString::fromLatin1(argv[3]).toDouble(), QString::fromLatin1(argv[4]));
    }
    QCoreApplication app(argc, argv);
    QStringList argumentos = app.arguments().mid(1);
    const bool pagar = argumentos.value(0) == QLatin1String("pagar");
    if (pagar)
        argumentos.removeFirst();
    const bool fechador = argumentos.value(0) == QLatin1String("fechador");
    if (fechador)
        argumentos.removeFirst();
    const int vendas = argumentos.isEmpty() ? 300 : argumentos.first().toInt();
    QList<int> contagens;
    for (const QString& a : argumentos.mid(1))
        contagens << a.toInt();
    if (contagens.isEmpty())
        contagens = {1, 2, 4, 8};

    QTemporaryDir pasta(QDir::temp().filePath(QStringLiteral("velune-carga-XXXXXX")));
    const QString modelo = pasta.filePath(QStringLiteral("modelo"));
    QDir().mkpath(modelo);
    QProcess cria;
    cria.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cria.start(QStringLiteral("bash"),
               {QStringLiteral(VELUNE_SOURCE_DIR "/scripts/create-databases"), modelo});
    if (!cria.waitForFinished(-1) || cria.exitCode() != 0)
        return 1;
    QFile::setPermissions(pasta.path(), QFile::permissions(pasta.path()) | QFile::ExeOther |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ReadGroup);

    if (pagar) {
        const double segundos = argumentos.isEmpty() ? 60 : argumentos[0].toDouble();
        const int vendedores = argumentos.size() > 1 ? argumentos[1].toInt() : 4;
        return rodaCargaComPagar(bancoNovo(pasta, modelo, QStringLiteral("pagar.fdb")), segundos,
                                 vendedores);
    }

    if (fechador) {
        const int estacoes = argumentos.size() > 1 ? argumentos[1].toInt() : 4;
        const int porEstacao = argumentos.isEmpty() ? 100 : vendas;
        const QString banco = bancoNovo(pasta, modelo, QStringLiteral("fechador.fdb"));
        Connection conexao(QStringLiteral("carga"));
        if (!abreSalaoDaCarga(conexao, banco))
            return 1;
        const ResultadoFechador r = rodaFechador(banco, estacoes, porEstacao);
        std::printf("| selling | sales | payments | closings | closings/s | sales/s | waited for "
                    "a cash | late rows |\n|---|---|---|---|---|---|---|---|\n"
                    "| %d | %d | %d | %d | %.1f | %.1f | %d | %d |\n",
                    estacoes, r.vendas, r.pagamentos, r.fechamentos, r.fechamentos / r.segundos,
                    r.vendas / r.segundos, r.recusasSemCaixa, r.tardias);
        for (const QString& e : r.erros.mid(0, 5))
            std::fprintf(stderr, "  %s\n", qPrintable(e));
        return r.tardias == 0 && r.erros.isEmpty() ? 0 : 1;
    }

    std::printf("| workstations | sales | closings/s | refused | p50 | p99 | rules |\n"
                "|---|---|---|---|---|---|---|\n");
    bool tudoCerto = true;
    for (int estacoes : std::as_const(contagens)) {
        const QString banco =
            bancoNovo(pasta, modelo, QStringLiteral("carga-%1.fdb").arg(estacoes));

        Connection conexao(QStringLiteral("carga"));
        if (!abreSalaoDaCarga(conexao, banco))
            return 1;
        const ResultadoCarga r = rodaCarga(banco, estacoes, vendas);
        const QStringList problemas = confereCarga(conexao, r.gravadas);
        std::printf("| %d | %d | %.1f | %lld | %.1f ms | %.1f ms | %s |\n", estacoes, r.gravadas,
                    r.gravadas / r.segundos, static_cast<long long>(r.recusas.size()),
                    percentil(r.milissegundos, 50), percentil(r.milissegundos, 99),
                    problemas.isEmpty() ? "all hold" : "BROKEN");
        std::fflush(stdout);
        for (const QString& p : problemas + r.recusas.mid(0, 5))
            std::fprintf(stderr, "  %s\n", qPrintable(p));
        tudoCerto = tudoCerto && problemas.isEmpty() && r.recusas.isEmpty() &&
                    r.gravadas == estacoes * vendas && r.caixasAbertos == 1;
    }
    return tudoCerto ? 0 : 1;
}
