// Several workstations selling at once through the Firebird server: nothing is
// refused, lost or counted twice.

#include "CargaDeFechamentos.h"

#include "data/ServidorFirebird.h"
#include "platform/db/Connection.h"
#include "support/BancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using CargaTest = BancoTeste;

TEST_F(CargaTest, QuatroEstacoesVendendoAoMesmoTempoSemRecusaNemPerda) {
    constexpr int kEstacoes = 4;
    constexpr int kVendas = 15;
    // Every workstation connects through this server, so a startup problem ends the test at once
    // and prints its text.
    ServidorFirebird servidor;
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    ServidorFirebird::abrePastaAoServidor(pastaRaiz());
    ServidorFirebird::abrePastaAoServidor(pastaSalao());
    const QString arquivoBanco = arquivo(QStringLiteral("DUROSALAO22.FDB"));
    // The database file gets read and write for others, so a server process running under another
    // account can open it.
    QFile::setPermissions(arquivoBanco,
                          QFile::permissions(arquivoBanco) | QFile::ReadOther | QFile::WriteOther);
    // The host prefix sends every connection through the server instead of opening the file
    // directly, which is what lets several workstations write at the same time.
    const QString banco = QStringLiteral("127.0.0.1:") + arquivoBanco;

    Connection conexao(QStringLiteral("carga"));
    conexao.setDatabase(banco);
    ASSERT_TRUE(conexao.connect()) << conexao.lastError().toStdString();
    preparaSalaoDaCarga(conexao);

    // Four workstations selling fifteen each means all 60 sales must be written, none refused, and
    // only one cash opened among them.
    const ResultadoCarga r = rodaCarga(banco, kEstacoes, kVendas);
    EXPECT_EQ(r.recusas, QStringList());
    EXPECT_EQ(r.caixasAbertos, 1);
    EXPECT_EQ(r.gravadas, kEstacoes * kVendas);
    EXPECT_EQ(confereCarga(conexao, kEstacoes * kVendas), QStringList());
}

} // namespace
