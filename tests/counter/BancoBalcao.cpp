/*
 * Test fixture that seeds the main database for the counter's tests and answers its picker
 * dialogs. SetUp runs the base fixture, brings the schema up to date, fills the operator globals
 * and leaves cash 7 open, with two CONTDATA rows of which cash 7 is the later. Each helper inserts
 * exactly one row through executaSql on bancoPrincipal(), with ID taken from the table's own
 * generator, so helpers can be called in any order and repeated. The escolhe functions register,
 * through respostas(), a handler that picks a row by CODIGO in a given dialog type and accepts it.
 */
#include "BancoBalcao.h"

#include "core/Globais.h"
#include "data/AtualizaEsquema.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitBuscaVerd.h"
#include "dialogs/UnitLcKit.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "support/RespostasModais.h"

#include <QWidget>

void BancoBalcao::SetUp() {
    BancoComModulos::SetUp();
    // A fatal failure in the base SetUp leaves no usable connection, so nothing more is seeded;
    // gtest then skips the test body.
    if (HasFatalFailure())
        return;
    QString erro;
    // ASSERT_TRUE returns from SetUp on failure, so no seeding runs on an outdated schema; the
    // schema routine's message is attached to the failure.
    ASSERT_TRUE(AtualizaEsquema(LOGON->Logon, &erro)) << erro.toStdString();

    NomeOperador = QStringLiteral("BIA");
    TipoOperador = QStringLiteral("S");
    ChaveOperador = 63;
    NomeEmpresa = QStringLiteral("STUDIO BELLA DONNA");
    // Cleared so a choice left by an earlier test cannot reach this one.
    CodigoEscolhido.clear();
    ProdutoEscolhido.clear();

    // No WHERE clause, so every CONTCAIXA row is set to cash 7.
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 7, NUMEDADOR = 7"));
    // An older opening for cash 6 is added first, so cash 7 is not the only CONTDATA row and code
    // that picks the current cash must tell the two apart.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                              "VALUES (GEN_ID(CONTDATA, 1), ?, ?, 100)"),
               {6, QDate(2026, 3, 13)});
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                              "VALUES (GEN_ID(CONTDATA, 1), ?, ?, 100)"),
               {7, QDate(2026, 3, 14)});
}

// An empty notes string is written as NULL (a null QVariant), not as an empty MEMO.
void BancoBalcao::cliente(int codigo, const QString& nome, const QString& notas) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, MEMO) "
                              "VALUES (GEN_ID(CLIENTES, 1), ?, ?, ?)"),
               {codigo, nome, notas.isEmpty() ? QVariant() : QVariant(notas)});
}

void BancoBalcao::vendedor(int codigo, const QString& nome) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(VENDEDOR, 1), ?, ?)"),
               {codigo, nome});
}

void BancoBalcao::produto(const QString& codigo, const QString& nome, double valor) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR) "
                              "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?)"),
               {codigo, nome, valor});
}

void BancoBalcao::composicao(const QString& codigo, const QString& nome, double valor) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT) "
                              "VALUES (GEN_ID(KITMASTER, 1), ?, ?, ?)"),
               {codigo, nome, valor});
}

// The default status is a null QVariant, so STATUS is stored as NULL.
void BancoBalcao::comanda(int mesa, int cliente, int vendedor, const QVariant& status) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR, STATUS) "
                              "VALUES (GEN_ID(CABMESA, 1), ?, ?, ?, ?)"),
               {mesa, cliente, vendedor, status});
}

void BancoBalcao::item(int mesa, const QString& codigo, const QString& nome, double quant,
                       double valor, int func) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR, FUNC) "
                              "VALUES (GEN_ID(MESA, 1), ?, ?, ?, ?, ?, ?)"),
               {mesa, codigo, nome, quant, valor, func});
}

// TIPO is always 1 and VALOR always 10; only date, service code, client and cash vary.
void BancoBalcao::servico(int cliente, const QDate& data, int caixa, int codigo) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, CLIENTE, CAIXA, VALOR) "
                              "VALUES (GEN_ID(SERVICO, 1), ?, 1, ?, ?, ?, 10)"),
               {data, codigo, cliente, caixa});
}

// Touches only CONTCAIXA; the CONTDATA rows written by SetUp stay in place.
void BancoBalcao::fechaCaixa() {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 0"));
}

// The table name is pasted into the SQL, so it must be a bare table name. With no row,
// QList::value(0) yields an empty map and the count reads as 0.
int BancoBalcao::conta(const QString& tabela) const {
    return linhas(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela)
        .value(0)
        .value(QStringLiteral("N"))
        .toInt();
}

void escolheCliente(int codigo) {
    // EXPECT_TRUE does not stop the handler, so the dialog is accepted even when the code is
    // missing, on whatever row is current, and the test is marked failed.
    respostas().responde<TFormBusca>([codigo](TFormBusca& busca) {
        EXPECT_TRUE(busca.QCliente->locate(QStringLiteral("CODIGO"), codigo))
            << "cliente " << codigo << " fora da lista";
        busca.accept();
    });
}

void escolheAtendente(int codigo) {
    respostas().responde<TFormBuscaVend>([codigo](TFormBuscaVend& busca) {
        EXPECT_TRUE(busca.GCliente->locate(QStringLiteral("CODIGO"), codigo))
            << "atendente " << codigo << " fora da lista";
        busca.accept();
    });
}

void escolheProduto(const QString& codigo) {
    respostas().responde<TFormLcPro>([codigo](TFormLcPro& busca) {
        EXPECT_TRUE(busca.QProd->locate(QStringLiteral("CODIGO"), codigo))
            << "produto " << codigo.toStdString() << " fora da lista";
        busca.accept();
    });
}

void escolheComposicao(const QString& codigo) {
    respostas().responde<TFormLcKit>([codigo](TFormLcKit& busca) {
        // The row is located in the shared Tabela->TabKitMaster dataset, not in a member of the
        // dialog, and a miss gives no message.
        EXPECT_TRUE(Tabela->TabKitMaster.locate(QStringLiteral("CODIGO"), codigo));
        busca.accept();
    });
}
