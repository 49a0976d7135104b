/*
 * Moves the tests' database access onto a Firebird server so several connections can race on one
 * file. The EstacoesNoServidor constructor opens the folders and file to the server and reconnects
 * LOGON's main connection through it. Estacao runs a job on its own thread and connection, and
 * LinhaPresa holds rows with an open transaction. esperaEmEspera polls the monitoring tables until
 * enough statements are blocked.
 */
#include "support/EstacoesNoServidor.h"

#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QAtomicInt>
#include <QFile>
#include <QThread>

#include <exception>

namespace {

QString nomeNovo(const char* prefixo) {
    // A process-wide counter shared by all connection names, so each is unique, e.g. Monitor0,
    // Estacao1, Presa2.
    static QAtomicInt contador;
    return QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(contador.fetchAndAddRelaxed(1));
}

} // namespace

EstacoesNoServidor::EstacoesNoServidor(const QString& pastaRaiz, const QString& arquivoBanco)
    : m_banco(QStringLiteral("127.0.0.1:") + arquivoBanco) {
    // If the server reports a problem, nothing else is touched and problema() carries the reason.
    m_problema = m_servidor.problema();
    if (!m_problema.isEmpty())
        return;
    ServidorFirebird::abrePastaAoServidor(pastaRaiz);
    ServidorFirebird::abrePastaAoServidor(pastaRaiz + QStringLiteral("/salao"));
    // Group and others get read and write added to whatever permissions the file already has.
    QFile::setPermissions(arquivoBanco, QFile::permissions(arquivoBanco) | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ReadGroup |
                                            QFile::WriteGroup);
    // The embedded engine lets the file go once LOGON's connection leaves it.
    if (!LOGON)
        return;
    // LOGON's connection leaves the file before being pointed at the server path.
    LOGON->Logon.disconnect();
    LOGON->Logon.setDatabase(m_banco);
    // A failed reconnect is kept in m_problema.
    if (!LOGON->Logon.connect())
        m_problema = LOGON->Logon.lastError();
}

bool EstacoesNoServidor::esperaEmEspera(int quantas) const {
    // A separate connection of its own, which the query leaves out of its counts through
    // CURRENT_CONNECTION.
    Connection olhar(nomeNovo("Monitor"));
    olhar.setDatabase(m_banco);
    if (!olhar.connect())
        return false;
    // 200 tries with 50 ms between them gives about ten seconds, plus query time.
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        Query q(olhar);
        // The engine counts a statement's waits for a record another
        // transaction holds as it starts each one: a running statement with a
        // wait is waiting, however slowly the machine runs. A change of the
        // schema waits in its commit, where no statement runs: then the
        // attachment, busy with no statement, has the wait.
        q.setSql(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM MON$STATEMENTS S "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = S.MON$STAT_ID "
            "WHERE S.MON$STATE = 1 AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
            "AND R.MON$RECORD_WAITS > 0) + "
            "(SELECT COUNT(*) FROM MON$ATTACHMENTS A "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
            "WHERE A.MON$STATE = 1 AND A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
            "AND R.MON$RECORD_WAITS > 0 AND NOT EXISTS (SELECT 1 FROM MON$STATEMENTS S "
            "WHERE S.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID AND S.MON$STATE = 1)) "
            "AS N FROM RDB$DATABASE"));
        q.open();
        // True as soon as the count reaches quantas; more waiters also pass.
        if (q.fieldByName(QStringLiteral("N")).asInteger() >= quantas)
            return true;
        QThread::msleep(50);
    }
    return false;
}

Estacao::Estacao(const QString& banco, std::function<void(Connection&)> trabalho)
    : m_thread([this, banco, trabalho = std::move(trabalho)] {
          Connection conexao(nomeNovo("Estacao"));
          conexao.setDatabase(banco);
          // A failed connect is recorded and the work is not run.
          if (!conexao.connect()) {
              m_erro = conexao.lastError();
              return;
          }
          // DatabaseError and std::exception are caught and their text kept in m_erro; other
          // exception types are not caught here.
          try {
              trabalho(conexao);
          } catch (const DatabaseError& erro) {
              m_erro = erro.text();
          } catch (const std::exception& erro) {
              m_erro = QString::fromStdString(erro.what());
          }
      }) {}

// Destruction joins the thread, so an Estacao going out of scope waits for its work to end.
Estacao::~Estacao() {
    termina();
}

void Estacao::termina() {
    // The joinable check lets termina run more than once, e.g. explicitly and then again from the
    // destructor.
    if (m_thread.joinable())
        m_thread.join();
}

LinhaPresa::LinhaPresa(const QString& banco, const QString& sql) : m_conexao(nomeNovo("Presa")) {
    m_conexao.setDatabase(banco);
    // A failed connect throws, so a LinhaPresa exists only with its transaction open.
    if (!m_conexao.connect())
        throw DatabaseError(m_conexao.lastError());
    // The transaction begins before sql runs, so the rows it writes stay held until confirma or
    // solta.
    m_transacao = std::make_unique<Transaction>(m_conexao);
    Query::run(m_conexao, sql);
}

LinhaPresa::~LinhaPresa() {
    solta();
}

void LinhaPresa::confirma() {
    // A failed commit throws and keeps m_transacao; a successful one resets it, so the
    // destructor's solta then does nothing.
    if (m_transacao && !m_transacao->commit())
        throw DatabaseError(m_conexao.lastError());
    m_transacao.reset();
}

void LinhaPresa::solta() {
    // Rolls back only while a transaction is still held; after confirma or an earlier solta it
    // does nothing.
    if (m_transacao)
        m_transacao->rollback();
    m_transacao.reset();
}
