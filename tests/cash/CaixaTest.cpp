/*
 * Tests the cash functions directly against the database through LOGON->Logon, with no window.
 * Each test sets the control row with defineControle, calls abreCaixa, fechaCaixa or reabreCaixa,
 * and checks the ResultadoCaixa returned, the control row and CONTDATA. The concurrency tests give
 * each workstation its own Connection in its own thread. Estacao connects inside the worker, and
 * tentaAbrir and tentaFechar turn DatabaseError into text so no exception leaves the thread.
 * comecaAberturaNaOutra leaves an opening uncommitted on the main thread, holding the control row
 * until the test commits or rolls back.
 */
#include "BancoCaixa.h"

#include "cash/Caixa.h"
#include "data/UnitLogon.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <atomic>
#include <barrier>
#include <chrono>
#include <set>
#include <thread>

namespace {

using CaixaTest = BancoCaixa;

const QDate kHoje(2026, 3, 14);

// Another workstation: a connection of its own to the same database, used only
// by the thread that made it.
class Estacao {
public:
    // A failed connect is recorded rather than thrown, and tentaAbrir reports it as text with
    // lastError().
    Estacao(const QString& nome, const QString& banco) : m_conexao(nome) {
        m_conexao.setDatabase(banco);
        m_conectada = m_conexao.connect();
    }
    bool conectada() const { return m_conectada; }
    Connection& conexao() { return m_conexao; }

private:
    Connection m_conexao;
    bool m_conectada = false;
};

// Runs in a worker thread, where an exception must not escape: what went
// wrong comes back as text.
QString tentaAbrir(Estacao& estacao, const QDate& data, AberturaCaixa& resultado) {
    if (!estacao.conectada())
        return QStringLiteral("sem conexão: ") + estacao.conexao().lastError();
    try {
        // The amount is fixed at 10, because these callers only look at the result and the number.
        resultado = abreCaixa(estacao.conexao(), data, 10);
    } catch (const DatabaseError& e) {
        return e.text();
    }
    return {};
}

QString tentaFechar(Estacao& estacao) {
    try {
        // Any result other than Feito counts as a failure, since only the round's winner calls
        // this.
        if (fechaCaixa(estacao.conexao()) != ResultadoCaixa::Feito)
            return QStringLiteral("o caixa não fechou");
    } catch (const DatabaseError& e) {
        return e.text();
    }
    return {};
}

// Another workstation halfway through its own opening of cash 42: the control
// row raised, in a transaction it has not ended yet.
void comecaAberturaNaOutra(Connection& outra, const QString& banco) {
    outra.setDatabase(banco);
    ASSERT_TRUE(outra.connect());
    // The transaction is left open on purpose, so the updated control row stays locked for other
    // connections.
    ASSERT_TRUE(outra.beginTransaction());
    Query q(outra);
    q.setSql(QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 42, NUMEDADOR = 42"));
    q.execute();
}

} // namespace

TEST_F(CaixaTest, AberturaTomaOProximoNumeroEGravaAData) {
    defineControle(0, 41);

    // 150.456 is stored as 150.46, rounded to the two decimals of the column.
    const AberturaCaixa aberta = abreCaixa(LOGON->Logon, kHoje, 150.456);

    EXPECT_EQ(aberta.resultado, ResultadoCaixa::Feito);
    EXPECT_EQ(aberta.caixa, 42);
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    const auto datas = linhasSql(bancoPrincipal(),
                                 QStringLiteral("SELECT ID, CAIXA, DATA, ABERTURA FROM CONTDATA"));
    ASSERT_EQ(datas.size(), 1);
    EXPECT_EQ(datas[0][QStringLiteral("CAIXA")].toInt(), 42);
    EXPECT_EQ(datas[0][QStringLiteral("DATA")].toDate(), kHoje);
    EXPECT_DOUBLE_EQ(datas[0][QStringLiteral("ABERTURA")].toDouble(), 150.46);
    EXPECT_GT(datas[0][QStringLiteral("ID")].toInt(), 0);
}

// With cash 7 open the result is JaAberto with caixa 0, and neither table changes.
TEST_F(CaixaTest, AberturaComCaixaAbertoNaoGravaNada) {
    defineControle(7, 41);

    const AberturaCaixa aberta = abreCaixa(LOGON->Logon, kHoje, 10);

    EXPECT_EQ(aberta.resultado, ResultadoCaixa::JaAberto);
    EXPECT_EQ(aberta.caixa, 0);
    EXPECT_EQ(controle(), std::make_pair(7, 41));
    EXPECT_EQ(linhasContData(), 0);
}

// With no control row the state reads as closed, and the first opening creates the row as (1, 1),
// so numbering starts at 1.
TEST_F(CaixaTest, SemLinhaDeControleAPrimeiraAberturaACria) {
    executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM CONTCAIXA"));
    EXPECT_FALSE(leEstadoCaixa(LOGON->Logon).aberto());

    const AberturaCaixa aberta = abreCaixa(LOGON->Logon, kHoje, 0);

    EXPECT_EQ(aberta.resultado, ResultadoCaixa::Feito);
    EXPECT_EQ(aberta.caixa, 1);
    EXPECT_EQ(controle(), std::make_pair(1, 1));
    EXPECT_EQ(linhasContData(), 1);
}

TEST_F(CaixaTest, FechamentoZeraSoOCaixa) {
    defineControle(42, 42);

    EXPECT_EQ(fechaCaixa(LOGON->Logon), ResultadoCaixa::Feito);
    EXPECT_EQ(controle(), std::make_pair(0, 42));
    EXPECT_EQ(fechaCaixa(LOGON->Logon), ResultadoCaixa::JaFechado);
    EXPECT_EQ(controle(), std::make_pair(0, 42));
}

// Any number from 0 to NUMEDADOR is accepted, and 0 keeps the cash closed. A number above
// NUMEDADOR or below 0 is NumeroInvalido. With NUMEDADOR 0 no cash was ever issued, so even 1 is
// invalid. While a cash is open every request is JaAberto, 0 included.
TEST_F(CaixaTest, ReaberturaSoDeUmCaixaJaEmitido) {
    const struct {
        int caixa, numerador, pedido;
        ResultadoCaixa esperado;
        int caixaDepois;
    } casos[] = {
        {0, 42, 7, ResultadoCaixa::Feito, 7},
        {0, 42, 42, ResultadoCaixa::Feito, 42},
        {0, 42, 1, ResultadoCaixa::Feito, 1},
        {0, 42, 0, ResultadoCaixa::Feito, 0}, // stays closed
        {0, 42, 43, ResultadoCaixa::NumeroInvalido, 0},
        {0, 42, -3, ResultadoCaixa::NumeroInvalido, 0},
        {0, 0, 1, ResultadoCaixa::NumeroInvalido, 0},
        {5, 42, 7, ResultadoCaixa::JaAberto, 5},
        {5, 42, 0, ResultadoCaixa::JaAberto, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("caixa %1, numerador %2, pedido %3")
                         .arg(c.caixa)
                         .arg(c.numerador)
                         .arg(c.pedido)
                         .toStdString());
        defineControle(c.caixa, c.numerador);
        EXPECT_EQ(reabreCaixa(LOGON->Logon, c.pedido), c.esperado);
        EXPECT_EQ(controle(), std::make_pair(c.caixaDepois, c.numerador));
    }
    EXPECT_EQ(linhasContData(), 0);
}

// Another workstation is halfway through its own opening (control row raised,
// not yet committed) when this one opens: this one waits for it and, once it
// commits, gives up instead of taking the same number.
TEST_F(CaixaTest, AberturaDuranteAberturaDeOutraEstacaoERecusada) {
    defineControle(0, 41);
    Connection outra(QStringLiteral("OutraEstacao"));
    ASSERT_NO_FATAL_FAILURE(comecaAberturaNaOutra(outra, bancoPrincipal()));

    // Atomic because the worker writes it while the main thread reads it.
    std::atomic<bool> terminou = false;
    AberturaCaixa resultado;
    QString erro;
    std::thread estacao([&] {
        Estacao esta(QStringLiteral("EstaEstacao"), bancoPrincipal());
        erro = tentaAbrir(esta, kHoje, resultado);
        terminou = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // After 300 ms a worker that has not finished is blocked on the held control row; this records
    // that it waited.
    const bool esperou = !terminou;
    // The other workstation completes its opening with its CONTDATA row and commits. The waiter
    // must then answer JaAberto instead of also taking 42.
    Query q(outra);
    q.setSql(QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                            "VALUES (GEN_ID(CONTDATA, 1), 42, :DATA, 0)"));
    q.setParam(QStringLiteral("DATA"), kHoje);
    q.execute();
    ASSERT_TRUE(outra.commit());
    estacao.join();

    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(esperou) << "a abertura não esperou a outra estação";
    EXPECT_EQ(resultado.resultado, ResultadoCaixa::JaAberto);
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    EXPECT_EQ(linhasContData(), 1);
}

// When the other workstation gives its opening up, the waiting one goes on.
TEST_F(CaixaTest, AberturaDesistidaNaOutraEstacaoLiberaANumeracao) {
    defineControle(0, 41);
    Connection outra(QStringLiteral("OutraEstacao"));
    ASSERT_NO_FATAL_FAILURE(comecaAberturaNaOutra(outra, bancoPrincipal()));

    AberturaCaixa resultado;
    QString erro;
    std::thread estacao([&] {
        Estacao esta(QStringLiteral("EstaEstacao"), bancoPrincipal());
        erro = tentaAbrir(esta, kHoje, resultado);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The rollback releases the row with NUMEDADOR still at 41, so the waiting opening takes 42
    // itself.
    ASSERT_TRUE(outra.rollback());
    estacao.join();

    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(resultado.resultado, ResultadoCaixa::Feito);
    EXPECT_EQ(resultado.caixa, 42);
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    EXPECT_EQ(linhasContData(), 1);
}

// Two workstations press "Confirme" at the same moment, round after round:
// every round opens exactly one cash, and no number is given twice.
TEST_F(CaixaTest, DuasEstacoesAbrindoJuntasNuncaDividemUmNumero) {
    // Starting from (0, 0), the numbers given out start at 1.
    defineControle(0, 0);
    constexpr int kRodadas = 12;
    // Two parties and three meetings per round: both start together, both finish trying before the
    // winner closes, and the close ends before the next round.
    std::barrier largada(2);
    AberturaCaixa resultados[2][kRodadas];
    QString erros[2];

    auto estacao = [&](int qual) {
        Estacao esta(QStringLiteral("Estacao%1").arg(qual), bancoPrincipal());
        for (int r = 0; r < kRodadas; ++r) {
            largada.arrive_and_wait();
            // A different date each round, kHoje plus r days.
            erros[qual] += tentaAbrir(esta, kHoje.addDays(r), resultados[qual][r]);
            largada.arrive_and_wait();
            // The winner of the round closes its cash for the next one.
            if (resultados[qual][r].resultado == ResultadoCaixa::Feito)
                erros[qual] += tentaFechar(esta);
            // The next round starts only after the winner has closed, so every round begins with
            // the cash closed.
            largada.arrive_and_wait();
        }
    };
    std::thread a(estacao, 0);
    std::thread b(estacao, 1);
    a.join();
    b.join();

    EXPECT_TRUE(erros[0].isEmpty()) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].isEmpty()) << erros[1].toStdString();
    std::set<int> numeros;
    for (int r = 0; r < kRodadas; ++r) {
        SCOPED_TRACE(r);
        int abertas = 0;
        for (int qual = 0; qual < 2; ++qual) {
            const AberturaCaixa& x = resultados[qual][r];
            if (x.resultado == ResultadoCaixa::Feito) {
                ++abertas;
                EXPECT_TRUE(numeros.insert(x.caixa).second) << "número repetido: " << x.caixa;
            } else {
                // The loser of a round either sees the winner's cash open or gets Concorrencia.
                EXPECT_TRUE(x.resultado == ResultadoCaixa::JaAberto ||
                            x.resultado == ResultadoCaixa::Concorrencia);
            }
        }
        EXPECT_EQ(abertas, 1);
    }
    // Every cash ends closed, and NUMEDADOR equals the count of distinct numbers given: 12 when
    // each round opened one.
    EXPECT_EQ(controle(), std::make_pair(0, int(numeros.size())));
    const auto datas =
        linhasSql(bancoPrincipal(),
                  QStringLiteral("SELECT CAIXA, COUNT(*) AS N FROM CONTDATA GROUP BY CAIXA"));
    // Exactly one CONTDATA row for each number given out, and none for any other number.
    EXPECT_EQ(datas.size(), numeros.size());
    for (const auto& linha : datas) {
        EXPECT_EQ(linha[QStringLiteral("N")].toInt(), 1);
        EXPECT_TRUE(numeros.count(linha[QStringLiteral("CAIXA")].toInt()));
    }
}
