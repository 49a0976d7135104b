/*
 * Gives each test its own copies of the five Firebird databases, plus plain-SQL helpers over them.
 * pastaModelo builds a template folder once per process by running the create-databases script,
 * naming the folder by a digest of the schema scripts. BancoTeste::SetUp copies the template into
 * a fresh temporary folder and points DUROMEK_DIR there; TearDown restores the variable and
 * deletes the folder. linhasSql, valorSql and executaSql each open a connection of their own
 * through comConexao, run one statement with executaConsulta and drop the connection.
 */
#include "support/BancoTeste.h"

#include "support/RespostasModais.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

QStringList arquivosDosBancos() {
    return {QStringLiteral("DUROSALAO22.FDB"), QStringLiteral("DUROHISTOR22.FDB"),
            QStringLiteral("Agenda22.FDB"), QStringLiteral("DUROCHEQUES22.FDB"),
            QStringLiteral("DUROFOTOS22.FDB")};
}

namespace {

// The .sql files are hashed in name order, so the result does not depend on listing order,
// followed by the create-databases script. Each file's path is hashed before its contents, so a
// renamed file also changes the digest, and files that cannot be opened are skipped.
QByteArray digestoDosScripts() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir fonte(QStringLiteral(VELUNE_SOURCE_DIR));
    const QDir sql(fonte.filePath(QStringLiteral("sql")));
    QStringList caminhos;
    for (const QString& nome : sql.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        caminhos << sql.filePath(nome);
    caminhos << fonte.filePath(QStringLiteral("scripts/create-databases"));
    for (const QString& caminho : std::as_const(caminhos)) {
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly)) {
            hash.addData(caminho.toUtf8());
            hash.addData(f.readAll());
        }
    }
    // Only the first 12 hex characters of the SHA-1 are kept, as part of the folder name.
    return hash.result().toHex().left(12);
}

// A template counts as complete only when all five files and the .pronto marker exist; the marker
// is written last, so a build cut off midway leaves a folder that gets rebuilt.
bool modeloCompleto(const QString& pasta) {
    for (const QString& nome : arquivosDosBancos()) {
        if (!QFile::exists(QDir(pasta).filePath(nome)))
            return false;
    }
    return QFile::exists(QDir(pasta).filePath(QStringLiteral(".pronto")));
}

} // namespace

QString pastaModelo() {
    // Cached per process: after the first success, later calls return at once; a failure leaves it
    // empty, so the next call tries again.
    static QString pasta;
    if (!pasta.isEmpty())
        return pasta;

    const QDir build(QStringLiteral(VELUNE_BUILD_DIR));
    build.mkpath(QStringLiteral("test-template"));
    const QString candidata =
        build.filePath(QStringLiteral("test-template/") + QString::fromLatin1(digestoDosScripts()));
    QLockFile trava(candidata + QStringLiteral(".lock"));
    // With a stale time of 0, QLockFile never treats the lock as stale, so lock() waits for
    // another process building the same template rather than taking over its lock.
    trava.setStaleLockTime(0);
    if (!trava.lock()) {
        ADD_FAILURE() << "não foi possível travar " << candidata.toStdString();
        return {};
    }
    // Checked under the lock: a process that waited finds the folder completed by the other and
    // skips the build.
    if (!modeloCompleto(candidata)) {
        // Any leftover partial folder is wiped before the script runs into it.
        QDir(candidata).removeRecursively();
        QDir().mkpath(candidata);
        QProcess processo;
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(QStringLiteral("bash"),
                       {QStringLiteral(VELUNE_SOURCE_DIR "/scripts/create-databases"), candidata});
        // Waits up to five minutes (300000 ms) for the script.
        processo.waitForFinished(300000);
        if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
            ADD_FAILURE() << "create-databases falhou:\n" << processo.readAll().toStdString();
            return {};
        }
        QFile pronto(QDir(candidata).filePath(QStringLiteral(".pronto")));
        pronto.open(QIODevice::WriteOnly);
    }
    pasta = candidata;
    return pasta;
}

void BancoTeste::SetUp() {
    const QString modelo = pastaModelo();
    ASSERT_FALSE(modelo.isEmpty());
    // A new QTemporaryDir per test; its path is the data root, with the databases in salao below
    // it.
    m_pasta = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_pasta->isValid());
    QDir raiz(m_pasta->path());
    ASSERT_TRUE(raiz.mkpath(QStringLiteral("salao")));
    for (const QString& nome : arquivosDosBancos()) {
        const QString destino = pastaSalao() + QLatin1Char('/') + nome;
        ASSERT_TRUE(QFile::copy(QDir(modelo).filePath(nome), destino)) << nome.toStdString();
        // Read and write for owner, group and others are set on each copy, rather than relying on
        // what the template file carried.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::WriteGroup | QFile::ReadOther |
                                           QFile::WriteOther);
    }
    // Both the earlier value and whether the variable was set at all are kept, so TearDown can
    // tell an empty value from an unset variable.
    m_tinhaDuromek = qEnvironmentVariableIsSet("DUROMEK_DIR");
    m_duromekAnterior = qgetenv("DUROMEK_DIR");
    qputenv("DUROMEK_DIR", m_pasta->path().toUtf8());
}

void BancoTeste::TearDown() {
    // A queued modal answer still unused at the end fails the test.
    EXPECT_EQ(respostas().pendentes(), 0) << "respostas modais não usadas";
    if (m_tinhaDuromek)
        qputenv("DUROMEK_DIR", m_duromekAnterior);
    else
        qunsetenv("DUROMEK_DIR");
    // Deleting the temporary folder removes this test's databases; pastaRaiz then answers an empty
    // string.
    m_pasta.reset();
}

QString BancoTeste::pastaRaiz() const {
    return m_pasta ? m_pasta->path() : QString();
}

QString BancoTeste::pastaSalao() const {
    return pastaRaiz() + QStringLiteral("/salao");
}

QString BancoTeste::arquivo(const QString& nome) const {
    return pastaSalao() + QLatin1Char('/') + nome;
}

namespace {

template <class Fn> void comConexao(const QString& arquivoBanco, Fn&& fn) {
    // A UUID in the connection name keeps each call's connection distinct from any other
    // registered with QSqlDatabase.
    const QString nome = QStringLiteral("teste-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        db.setDatabaseName(arquivoBanco);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(QStringLiteral("quillcorn"));
        // Text is exchanged with the server as UTF-8.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        // A failed open fails the test but returns normally, so callers get their empty or invalid
        // result.
        if (!db.open()) {
            ADD_FAILURE() << "não abriu " << arquivoBanco.toStdString() << ": "
                          << db.lastError().text().toStdString();
        } else {
            fn(db);
            db.close();
        }
    }
    // Called after the inner block ends, so the QSqlDatabase handle is already destroyed; Qt warns
    // when a connection is removed while a handle to it still exists.
    QSqlDatabase::removeDatabase(nome);
}

} // namespace

// Values bind positionally, in list order, to the statement's ? marks; a prepare or exec error is
// reported together with the SQL text.
bool executaConsulta(QSqlQuery& q, const QString& sql, const QVariantList& parametros) {
    if (!q.prepare(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return false;
    }
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return false;
    }
    return true;
}

QList<QVariantMap> linhasSql(const QString& arquivoBanco, const QString& sql,
                             const QVariantList& parametros) {
    QList<QVariantMap> linhas;
    comConexao(arquivoBanco, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Forward-only, since rows are read once, in order.
        q.setForwardOnly(true);
        if (!executaConsulta(q, sql, parametros))
            return;
        while (q.next()) {
            QVariantMap linha;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                linha.insert(r.fieldName(i).toUpper(), q.value(i));
            linhas.append(linha);
        }
    });
    return linhas;
}

QVariant valorSql(const QString& arquivoBanco, const QString& sql, const QVariantList& parametros) {
    QVariant valor;
    comConexao(arquivoBanco, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Only the first row's first column is taken; no row, or an error, leaves valor invalid.
        if (executaConsulta(q, sql, parametros) && q.next())
            valor = q.value(0);
    });
    return valor;
}

void executaSql(const QString& arquivoBanco, const QString& sql, const QVariantList& parametros) {
    comConexao(arquivoBanco, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // The result is dropped because an error has already failed the test.
        executaConsulta(q, sql, parametros);
    });
}
