/*
 * Makes sure a Firebird server answers for a test by running the repository's start-server and
 * stop-server scripts through bash. The constructor takes a lock file first, so concurrent test
 * processes take turns. It then runs the check: only when the check fails does it start a server
 * and remember to stop it in the destructor, which releases the lock last. A failed start leaves
 * the script's output in m_problema.
 */
#include "ServidorFirebird.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

int roda(const QString& script, const QStringList& argumentos, QString* saida = nullptr) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(QStringLiteral("bash"),
                   QStringList{QStringLiteral(VELUNE_SOURCE_DIR "/scripts/") + script} +
                       argumentos);
    // A script still running after 60 seconds counts as failed, with -1, like a crash.
    if (!processo.waitForFinished(60000))
        return -1;
    if (saida)
        *saida = QString::fromLocal8Bit(processo.readAll());
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

} // namespace

ServidorFirebird::ServidorFirebird()
    : m_vez(QDir::temp().filePath(QStringLiteral("velune-servidor-teste.lock"))) {
    m_vez.setStaleLockTime(0);
    m_vez.lock();
    if (roda(QStringLiteral("start-server"), {QStringLiteral("--check")}) == 0)
        return;
    QString saida;
    if (roda(QStringLiteral("start-server"), {}, &saida) != 0) {
        m_problema = QStringLiteral("scripts/start-server falhou:\n") + saida;
        return;
    }
    m_iniciado = true;
}

ServidorFirebird::~ServidorFirebird() {
    if (m_iniciado)
        roda(QStringLiteral("stop-server"), {});
    m_vez.unlock();
}

void ServidorFirebird::abrePastaAoServidor(const QString& pasta) {
    const auto passagem = QFile::ExeOther | QFile::ExeGroup | QFile::ReadOther | QFile::ReadGroup;
    QDir dir(pasta);
    // Adds read and pass-through rights for group and others to this one folder only, keeping its
    // other permissions.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | passagem);
}
