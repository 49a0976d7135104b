// The one way to write under several workstations: a unit of work that meets
// another workstation's write runs again past it, a wait ends within the
// action's budget with a Portuguese sentence, and a unit inside another is one
// transaction with it.

#include "support/EstacoesNoServidor.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

#include "support/BancoComModulos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace std::chrono;

namespace {

class UnidadeDeTrabalhoTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 10"));
        servidor = std::make_unique<EstacoesNoServidor>(pastaRaiz(), bancoPrincipal());
        ASSERT_TRUE(servidor->problema().isEmpty()) << servidor->problema().toStdString();
    }
    void TearDown() override {
        servidor.reset();
        BancoComModulos::TearDown();
    }

    int numerador() {
        return valorSql(servidor->banco(), QStringLiteral("SELECT NUMERADOR FROM EMPRESA")).toInt();
    }

    std::unique_ptr<EstacoesNoServidor> servidor;
};

// A sale of another workstation raised the control number while this one
// waited on it: the unit runs again from a fresh read and adds to what the
// other committed; run inside an open unit, the same work is part of it and the
// outer unit runs again whole.
TEST_F(UnidadeDeTrabalhoTest, ConflitoRodaAUnidadeDeNovoSobreOQueAOutraConfirmou) {
    for (const bool dentroDeOutra : {false, true}) {
        SCOPED_TRACE(dentroDeOutra ? "dentro de outra unidade" : "unidade sozinha");
        const int antes = numerador();
        LinhaPresa venda(servidor->banco(),
                         QStringLiteral("UPDATE EMPRESA SET NUMERADOR = NUMERADOR + 1"));
        std::atomic<int> vezes = 0;
        std::atomic<bool> emTransacao = false;
        Estacao esta(servidor->banco(), [&](Connection& c) {
            auto soma = [&] {
                emTransacao = c.inTransaction();
                Query::run(c, QStringLiteral("UPDATE EMPRESA SET NUMERADOR = NUMERADOR + 1"));
            };
            runTransaction(c, [&] {
                ++vezes;
                if (dentroDeOutra)
                    runTransaction(c, soma);
                else
                    soma();
            });
        });
        ASSERT_TRUE(servidor->esperaEmEspera(1));
        venda.confirma();
        esta.termina();
        EXPECT_EQ(esta.erro(), QString());
        EXPECT_EQ(vezes, 2);
        EXPECT_TRUE(emTransacao);
        EXPECT_EQ(numerador(), antes + 2);
    }
}

// Another error leaves nothing written, is thrown as it is and runs once,
// including what an inner unit wrote.
TEST_F(UnidadeDeTrabalhoTest, OutroErroDesfazTudoSemRodarDeNovo) {
    int vezes = 0;
    try {
        runTransaction(LOGON->Logon, [&] {
            ++vezes;
            runTransaction(LOGON->Logon, [&] {
                Query::run(LOGON->Logon, QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 99"));
            });
            Query::run(LOGON->Logon, QStringLiteral("UPDATE EMPRESA SET NAO_EXISTE = 1"));
        });
        FAIL() << "o comando errado passou";
    } catch (const DatabaseError& erro) {
        EXPECT_FALSE(erro.isConcurrencyConflict());
        EXPECT_NE(erro.text(), busyDataText());
    }
    EXPECT_EQ(vezes, 1);
    EXPECT_FALSE(LOGON->Logon.inTransaction());
    EXPECT_EQ(numerador(), 10);
}

// A workstation stopped in the middle of its work holds the row: the action
// waits no longer than its budget, in one statement or across several (the
// lock timeout of the transaction bounds one wait; a second statement would
// wait it again), and the operator reads Portuguese, no engine text.
TEST_F(UnidadeDeTrabalhoTest, EsperaPorLinhaPresaTerminaNoLimiteComAFraseEmPortugues) {
    executaSql(servidor->banco(),
               QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (1, 1, 'ANA')"));
    const milliseconds limite(3900);
    const ScopedWaitLimit curto(limite);
    for (const bool duasEsperas : {false, true}) {
        SCOPED_TRACE(duasEsperas ? "duas esperas" : "uma espera");
        auto primeira = std::make_unique<LinhaPresa>(
            servidor->banco(), QStringLiteral("UPDATE EMPRESA SET NUMERADOR = NUMERADOR"));
        LinhaPresa segunda(servidor->banco(),
                           QStringLiteral("UPDATE CLIENTES SET NOME = NOME WHERE ID = 1"));
        std::optional<std::optional<QVariantMap>> travada;
        steady_clock::duration durou{};
        QString erro;
        Estacao esta(servidor->banco(), [&](Connection& c) {
            const auto inicio = steady_clock::now();
            try {
                runTransaction(c, [&] {
                    travada = lockRow(c, QStringLiteral("SELECT NUMERADOR FROM EMPRESA WITH LOCK"));
                    if (duasEsperas)
                        lockRow(c,
                                QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = :ID "
                                               "WITH LOCK"),
                                {{QStringLiteral("ID"), 1}});
                });
            } catch (const DatabaseError& e) {
                erro = e.text();
            }
            durou = steady_clock::now() - inicio;
            // Nothing of the stop is left to fail the connection's next statement.
            Query::run(c, QStringLiteral("UPDATE CLIENTES SET CIDADE = 'X' WHERE ID = 2"));
        });
        ASSERT_TRUE(servidor->esperaEmEspera(1));
        if (duasEsperas) {
            // The first wait takes a good part of the budget before it ends.
            const auto soltaEm = steady_clock::now() + milliseconds(2500);
            while (steady_clock::now() < soltaEm)
                servidor->esperaEmEspera(1);
            primeira->solta();
            ASSERT_TRUE(servidor->esperaEmEspera(1));
        }
        esta.termina();
        EXPECT_EQ(esta.erro(), QString());
        EXPECT_EQ(erro, busyDataText());
        EXPECT_GE(durou, limite - milliseconds(1000));
        EXPECT_LT(durou, limite + milliseconds(900));
        EXPECT_EQ(travada.has_value(), duasEsperas);
        if (duasEsperas) {
            EXPECT_EQ((*travada)->value(QStringLiteral("NUMERADOR")).toInt(), 10);
        }
    }
    // Once the rows are free the lock is taken at once.
    const auto livre = lockRow(LOGON->Logon, QStringLiteral("SELECT NUMERADOR FROM EMPRESA "
                                                            "WITH LOCK"));
    ASSERT_TRUE(livre.has_value());
    EXPECT_EQ(livre->value(QStringLiteral("NUMERADOR")).toInt(), 10);
    EXPECT_FALSE(
        lockRow(LOGON->Logon, QStringLiteral("SELECT NOME FROM CLIENTES WHERE ID = 2 WITH LOCK"))
            .has_value());
}

} // namespace
