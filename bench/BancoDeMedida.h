#pragma once

// The databases a benchmark measures on: made by the first run under the
// benchmark's own folder (VELUNE_BENCH_DIR) and kept for the next runs.

#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

inline QString pastaBanco() {
    return QStringLiteral(VELUNE_BENCH_DIR "/salao");
}

inline QString arquivoBanco() {
    return pastaBanco() + QStringLiteral("/DUROSALAO22.FDB");
}

// Creates the empty databases from sql/, unless an earlier run left them filled
// (marcaBancoPronto); false when they are there already. A failure ends the run.
inline bool criaBancoVazio(const QString& pasta = pastaBanco()) {
    if (QFile::exists(pasta + QStringLiteral("/.pronto")))
        return false;
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    std::fprintf(stderr, "criando o banco de medida em %s ...\n", qPrintable(pasta));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral(VELUNE_SOURCE_DIR "/scripts/create-databases"), pasta});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::exit(1);
    return true;
}

// The rows are in: later runs use the databases as they are.
inline void marcaBancoPronto(const QString& pasta = pastaBanco()) {
    QFile pronto(pasta + QStringLiteral("/.pronto"));
    pronto.open(QIODevice::WriteOnly);
}

// The connection the measures run on, opened at first use; a failure ends the run.
inline Connection& conexaoDeMedida() {
    static std::unique_ptr<Connection> c = [] {
        auto con = std::make_unique<Connection>(QStringLiteral("medida"));
        con->setDatabase(arquivoBanco());
        if (!con->connect()) {
            std::fprintf(stderr, "%s\n", qPrintable(con->lastError()));
            std::exit(1);
        }
        return con;
    }();
    return *c;
}

// Ends the run saying where and why.
[[noreturn]] inline void falha(const QString& onde, const QString& erro) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(onde), qPrintable(erro));
    std::exit(1);
}

// One statement, its parameters bound; a failure ends the run.
inline QSqlQuery executa(QSqlDatabase db, const QString& sql, const QVariantList& parametros = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        falha(sql, q.lastError().text());
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec())
        falha(sql, q.lastError().text());
    return q;
}

// Runs the benchmarks the command line chooses; 1, without running any, when
// it holds an argument they do not know.
inline int rodaMedidas(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
