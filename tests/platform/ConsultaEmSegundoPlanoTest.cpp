// Statements run on a thread of their own: a newer one stops the older on the
// server and is the only one whose rows land; the rows come a page at a time.

#include "platform/db/BackgroundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include "support/BancoTeste.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The numbers 1 to :N.
const QString kNumeros =
    QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                   "SELECT I + 1 FROM N WHERE I < :N) SELECT I FROM N");
// Reads 27 million combinations for no row: many seconds if nothing stops it.
const QString kLenta =
    QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                   "SELECT I + 1 FROM N WHERE I < 300) "
                   "SELECT A.I FROM N A, N B, N C WHERE A.I + B.I + C.I < 0");

class ConsultaEmSegundoPlanoTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        logon = std::make_unique<Connection>(QStringLiteral("teste-segundo-plano"));
        logon->setDatabase(arquivo(QStringLiteral("DUROSALAO22.FDB")));
        ASSERT_TRUE(logon->connect()) << logon->lastError().toStdString();
        alvo = std::make_unique<Query>(*logon);
        alvo->setObjectName(QStringLiteral("QNumeros"));
        alvo->setPageSize(10);
        busca = std::make_unique<BackgroundQuery>(*alvo);
        QObject::connect(busca.get(), &BackgroundQuery::failed,
                         [this](const DatabaseError& e) { erros << e.text(); });
        QObject::connect(busca.get(), &BackgroundQuery::finished, [this] { ++prontas; });
    }
    void TearDown() override {
        busca.reset();
        alvo.reset();
        logon.reset();
        BancoTeste::TearDown();
    }

    std::unique_ptr<Connection> logon;
    std::unique_ptr<Query> alvo;
    std::unique_ptr<BackgroundQuery> busca;
    QStringList erros;
    int prontas = 0;
};

TEST_F(ConsultaEmSegundoPlanoTest, NovaConsultaParaALentaNoServidorESoElaAparece) {
    QElapsedTimer relogio;
    relogio.start();
    busca->start(kLenta, {});
    EXPECT_TRUE(busca->isRunning());
    QTimer::singleShot(50, [&] { busca->start(kNumeros, {{QStringLiteral("N"), 25}}); });
    busca->wait();
    EXPECT_LT(relogio.elapsed(), 2000) << "a consulta lenta foi parada no servidor";
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(prontas, 1);
    EXPECT_EQ(alvo->sql(), kNumeros);

    // The first page, the rest from the statement kept open on the thread.
    EXPECT_EQ(alvo->loadedRowCount(), 10);
    EXPECT_TRUE(alvo->hasRowsAfter());
    alvo->last();
    EXPECT_EQ(alvo->recordCount(), 25);
    EXPECT_EQ(alvo->fieldByName(QStringLiteral("I")).asInteger(), 25);

    // Dropped: the rows stay; the connection serves the next statement.
    busca->start(kLenta, {});
    busca->cancel();
    busca->wait();
    EXPECT_EQ(alvo->recordCount(), 25);
    busca->start(kNumeros, {{QStringLiteral("N"), 3}});
    busca->wait();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(alvo->recordCount(), 3);
    EXPECT_FALSE(alvo->hasRowsAfter());
}

TEST_F(ConsultaEmSegundoPlanoTest, ErroDoBancoChegaComoOOpenOContaria) {
    busca->start(QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE"), {});
    busca->wait();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("QNumeros"))) << erros[0].toStdString();
    EXPECT_FALSE(alvo->isOpen());
}

} // namespace
