// Workstations closing sales at once through one Firebird server: 1, 2, 4 and
// 8 workstations (threads, a connection each), 300 sales each by default, on a
// fresh database for each count. Prints closings per second, refusals and the
// closing time (p50, p99), and checks every rule of the salon afterwards.
//
//   build/bench/carga_bench [sales per workstation] [workstations ...]
//
// The server must answer on 127.0.0.1 (scripts/start-server). Figures go into
// docs/PERFORMANCE.md. Exit status 1 when a closing was refused or a rule broken.

#include "CargaDeFechamentos.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The server opens the files as its own user: the folder must let it through
// and the file must be writable by it.
void abreAoServidor(const QString& caminho) {
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments().mid(1);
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

    std::printf("| workstations | sales | closings/s | refused | p50 | p99 | rules |\n"
                "|---|---|---|---|---|---|---|\n");
    bool tudoCerto = true;
    for (int estacoes : std::as_const(contagens)) {
        const QString arquivo = pasta.filePath(QStringLiteral("carga-%1.fdb").arg(estacoes));
        QFile::copy(modelo + QStringLiteral("/DUROSALAO22.FDB"), arquivo);
        abreAoServidor(arquivo);
        const QString banco = QStringLiteral("127.0.0.1:") + arquivo;

        Connection conexao(QStringLiteral("carga"));
        conexao.setDatabase(banco);
        if (!conexao.connect()) {
            std::fprintf(stderr, "%s\n", qPrintable(conexao.lastError()));
            return 1;
        }
        preparaSalaoDaCarga(conexao);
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
