// The engine errors a salon meets reach the operator in Portuguese: a sentence
// that names the file, the server or the table and says what to do, with the
// engine's own text on the line below.

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/EngineError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include "support/BancoTeste.h"

#include <QFile>
#include <QProcess>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

class ErroDoBancoTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        salao = arquivo(QStringLiteral("DUROSALAO22.FDB"));
    }

    // The text connect() leaves for the operator; empty when it connected.
    QString erroAoConectar(const QString& caminho) {
        Connection c(QStringLiteral("teste-erro-do-banco"));
        c.setDatabase(caminho);
        return c.connect() ? QString() : c.lastError();
    }

    // Connected to the main database, which holds client 1 "ANA".
    void conectaComUmCliente(Connection& logon) {
        logon.setDatabase(salao);
        ASSERT_TRUE(logon.connect()) << logon.lastError().toStdString();
        executaSql(salao,
                   QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (1, 1, 'ANA')"));
    }

    QString salao;
};

// The sentence first, the engine's text alone on the second line.
void esperaFrase(const QString& texto, const QString& frase, const char* doMotor) {
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2) << texto.toStdString();
    EXPECT_EQ(linhas[0], frase);
    EXPECT_TRUE(linhas[1].contains(QLatin1String(doMotor), Qt::CaseInsensitive))
        << linhas[1].toStdString();
}

TEST_F(ErroDoBancoTest, ArquivoQueNaoExiste) {
    const QString caminho = pastaSalao() + QStringLiteral("/NAOEXISTE.FDB");
    esperaFrase(erroAoConectar(caminho),
                QStringLiteral("O banco de dados %1 não foi encontrado. Verifique se o arquivo "
                               "está na pasta de dados e se o endereço do servidor está certo.")
                    .arg(caminho),
                "No such file or directory");
}

// A connection that could not be opened at start-up is tried again at each use;
// each use fails once, with the database's own reason, as connect() says it.
TEST_F(ErroDoBancoTest, UsoDeConexaoQueNaoAbriuDizOMotivo) {
    const QString caminho = pastaSalao() + QStringLiteral("/Agenda22.FDB");
    QFile::remove(caminho);
    Connection agenda(QStringLiteral("teste-erro-do-banco"));
    agenda.setDatabase(caminho);
    ASSERT_FALSE(agenda.connect());
    for (int uso = 0; uso < 2; ++uso) {
        Query q(agenda);
        q.setObjectName(QStringLiteral("QAgenda"));
        q.setSql(QStringLiteral("SELECT * FROM AGENDA"));
        try {
            q.open();
            FAIL() << "a consulta abriu sem banco";
        } catch (const DatabaseError& erro) {
            esperaFrase(erro.text(),
                        QStringLiteral("O banco de dados %1 não foi encontrado. Verifique se o "
                                       "arquivo está na pasta de dados e se o endereço do "
                                       "servidor está certo.")
                            .arg(caminho),
                        "No such file or directory");
        }
    }
}

TEST_F(ErroDoBancoTest, ArquivoSomenteLeitura) {
    ASSERT_TRUE(QFile::setPermissions(salao, QFile::ReadOwner | QFile::ReadGroup));
    const QString erro = erroAoConectar(salao);
    QFile::setPermissions(salao, QFile::ReadOwner | QFile::WriteOwner);
    esperaFrase(erro,
                QStringLiteral("O banco de dados %1 está somente para leitura: nada pode ser "
                               "gravado nele. Dê permissão de gravação ao arquivo (e à sua pasta) "
                               "e abra o programa outra vez.")
                    .arg(salao),
                "read-write access");
}

// Another program's embedded engine holds the file: only one engine instance
// opens a file, so workstations share the databases through the server.
TEST_F(ErroDoBancoTest, ArquivoAbertoPorOutraInstanciaDoMotor) {
    QProcess outro;
    outro.setProcessChannelMode(QProcess::MergedChannels);
    outro.start(QStringLiteral("isql-fb"),
                {QStringLiteral("-q"), QStringLiteral("-user"),
                 QString::fromLatin1(Connection::userName), QStringLiteral("-password"),
                 QString::fromLatin1(Connection::password), salao});
    ASSERT_TRUE(outro.waitForStarted());
    outro.write("SELECT 'ABERTO' FROM RDB$DATABASE;\n");
    while (!outro.readAll().contains("ABERTO"))
        ASSERT_TRUE(outro.waitForReadyRead(10000)) << "isql-fb não abriu o banco";

    const QString erro = erroAoConectar(salao);
    outro.closeWriteChannel();
    outro.waitForFinished();
    esperaFrase(erro,
                QStringLiteral("O banco de dados %1 já está aberto por outra cópia do programa ou "
                               "por um servidor Firebird neste computador. Feche a outra cópia e "
                               "tente outra vez; para usar os mesmos bancos em várias estações, "
                               "abra-os pelo servidor (configure o endereço do servidor em todas "
                               "as estações).")
                    .arg(salao),
                "engine instance");
}

TEST_F(ErroDoBancoTest, ServidorQueNaoResponde) {
    // A port where no server listens.
    esperaFrase(
        erroAoConectar(QStringLiteral("127.0.0.1/3999:") + salao),
        QStringLiteral("O servidor 127.0.0.1 não respondeu. Verifique se o computador do "
                       "servidor está ligado, se o Firebird está em funcionamento nele e se "
                       "a rede desta estação chega até ele; depois tente outra vez."),
        "Unable to complete network request");
}

TEST_F(ErroDoBancoTest, NumeroGrandeDemaisNomeiaATabela) {
    Connection logon(QStringLiteral("teste-erro-do-banco"));
    conectaComUmCliente(logon);

    // A number larger than its column reaching the engine.
    Query q(logon);
    q.setObjectName(QStringLiteral("QCliente"));
    q.setSql(QStringLiteral("UPDATE CLIENTES SET CODIGO = CODIGO + 4294967296 WHERE ID = 1"));
    try {
        q.execute();
        FAIL() << "o número grande demais foi aceito";
    } catch (const DatabaseError& erro) {
        esperaFrase(erro.text(),
                    QStringLiteral("Um número é maior do que o campo comporta (QCliente). Nada foi "
                                   "gravado: corrija o valor e grave outra vez."),
                    "numeric value is out of range");
    }
    EXPECT_EQ(
        valorSql(salao, QStringLiteral("SELECT CODIGO FROM CLIENTES WHERE ID = 1")).toLongLong(),
        1);
}

TEST_F(ErroDoBancoTest, TextoLongoNomeiaATabelaEConflitoGravaDeNovo) {
    Connection logon(QStringLiteral("teste-erro-do-banco"));
    conectaComUmCliente(logon);

    // A text longer than its column reaching the engine (a statement of a window).
    Query q(logon);
    q.setObjectName(QStringLiteral("QCliente"));
    q.setSql(QStringLiteral("UPDATE CLIENTES SET NOME = :NOME || :MAIS WHERE ID = 1"));
    q.setParam(QStringLiteral("NOME"), QString(30, u'A'));
    q.setParam(QStringLiteral("MAIS"), QString(30, u'B'));
    try {
        q.execute();
        FAIL() << "o texto longo foi aceito";
    } catch (const DatabaseError& erro) {
        esperaFrase(erro.text(),
                    QStringLiteral("Um texto é maior do que o campo comporta (QCliente). Nada foi "
                                   "gravado: encurte o texto e grave outra vez."),
                    "string right truncation");
        EXPECT_TRUE(erro.databaseText().startsWith(QLatin1String("arithmetic exception")));
    }

    // A row another workstation changes meanwhile, through the register's table:
    // the post waits for it and, refused when the other commits, runs again
    // over what it committed; each keeps the column it changed.
    Table clientes(logon, QStringLiteral("CLIENTES"));
    clientes.setObjectName(QStringLiteral("TabCliente"));
    clientes.open();
    clientes.edit();
    clientes.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("BIA"));
    std::promise<void> travou;
    std::thread outraEstacao([&] {
        Connection outra(QStringLiteral("teste-erro-do-banco-outra"));
        outra.setDatabase(salao);
        ASSERT_TRUE(outra.connect());
        Transaction transacao(outra);
        Query q(outra);
        q.setSql(QStringLiteral("UPDATE CLIENTES SET CIDADE = 'X' WHERE ID = 1"));
        q.execute();
        travou.set_value();
        // Committed while the post waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        transacao.commit();
    });
    travou.get_future().wait();
    EXPECT_NO_THROW(clientes.post());
    outraEstacao.join();
    EXPECT_EQ(
        valorSql(salao, QStringLiteral("SELECT NOME || '/' || CIDADE FROM CLIENTES")).toString(),
        "BIA/X");

    // Past the wait, the operator reads Portuguese alone: the engine's words
    // about transaction numbers help nobody at the counter.
    const QString engine = QStringLiteral("deadlock - update conflicts with concurrent update - "
                                          "concurrent transaction number is 12");
    DatabaseError recusa(QStringLiteral("TabCliente: alteração recusada pelo banco de dados: ") +
                             engine,
                         engine, QStringLiteral("tabela CLIENTES"));
    EXPECT_TRUE(recusa.isConcurrencyConflict());
    EXPECT_EQ(recusa.text(), busyDataText());
}

} // namespace
