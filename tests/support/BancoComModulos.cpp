/*
 * Builds on BancoTeste's fresh data folder. SetUp connects LOGON's five connections to their
 * copies of the databases, builds Tabela over LOGON and clears the operator and login globals.
 * TearDown undoes this in reverse, deleting Tabela before LOGON.
 */
#include "support/BancoComModulos.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/ui/KeyHook.h"

void BancoComModulos::SetUp() {
    BancoTeste::SetUp();
    LOGON = new TLOGON;
    const struct {
        Connection* conexao;
        const char* arquivo;
    } bancos[] = {{&LOGON->Logon, "DUROSALAO22.FDB"},
                  {&LOGON->LogCheque, "DUROCHEQUES22.FDB"},
                  {&LOGON->LogAgenda, "Agenda22.FDB"},
                  {&LOGON->Fotos, "DUROFOTOS22.FDB"},
                  {&LOGON->Histor, "DUROHISTOR22.FDB"}};
    // A connection that fails to open ends SetUp through ASSERT_TRUE, with the driver's error
    // text, so Tabela is never built for that test.
    for (const auto& b : bancos) {
        b.conexao->setDatabase(arquivo(QString::fromLatin1(b.arquivo)));
        ASSERT_TRUE(b.conexao->connect()) << b.conexao->lastError().toStdString();
    }
    Tabela = new TTabela(*LOGON);

    NomeOperador.clear();
    TipoOperador.clear();
    ChaveOperador = 0;
    ChaveAutorizada = 0;
    TipoAutorizado.clear();
    TentativasLogin = 0;
    LoginConfirmado.clear();
    CalendarioAberto.clear();
    // The same call with empty arguments runs at the start and at the end, so each test begins and
    // leaves with the same hook settings.
    KeyHook::install({}, {});
}

void BancoComModulos::TearDown() {
    KeyHook::install({}, {});
    delete Tabela;
    Tabela = nullptr;
    delete LOGON;
    LOGON = nullptr;
    BancoTeste::TearDown();
}

void BancoComModulos::criaUsuario(const QString& nome, const QString& senha, const QString& master,
                                  int chave) {
    // ID comes from the DUROMEK generator, so successive users get increasing IDs; the four values
    // bind to the ? marks in order.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO DUROMEK (ID, NOME, SENHA, MASTER, CHAVE) "
                              "VALUES (GEN_ID(DUROMEK, 1), ?, ?, ?, ?)"),
               {nome, senha, master, chave});
}
