// The ticket pieces apart from the window: the next number, the typed item,
// its write, and two workstations opening the same number.

#include "BancoBalcao.h"

#include "counter/Comanda.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using ComandaTest = BancoBalcao;

// Builds a typed item for ticket 5 and product 12. Only the quantity, price and attendant text
// vary, and those are the fields converteItem checks.
ItemDigitado digitado(const QString& quantidade, const QString& preco, const QString& atendente) {
    ItemDigitado d;
    d.mesa = 5;
    d.codigo = QStringLiteral("12");
    d.nome = QStringLiteral("SHAMPOO");
    d.quantidade = quantidade;
    d.preco = preco;
    d.atendente = atendente;
    return d;
}

} // namespace

// proximaComanda looks only at the rows the table has loaded. An empty table gives 1, and tickets
// 3 and 7 give 7 + 1 = 8.
TEST_F(ComandaTest, ProximoNumeroEOMaiorCarregadoMaisUm) {
    Table& cab = Tabela->TabCabMesa;
    cab.open();
    EXPECT_EQ(proximaComanda(cab), 1);
    cab.close();

    comanda(3, 1, 1);
    comanda(7, 1, 1);
    cab.open();
    EXPECT_EQ(proximaComanda(cab), 8);
    // Numbers are not reserved: a ticket opened elsewhere counts once read.
    comanda(12, 1, 1);
    EXPECT_EQ(proximaComanda(cab), 8);
    // After the refresh the loaded maximum is 12, so the next number is 13.
    cab.refresh();
    EXPECT_EQ(proximaComanda(cab), 13);
    cab.close();
}

// Accepted text is trimmed and may carry leading zeros. Zero, negatives, decimals, empty text,
// letters and a value beyond the range of int all give no number.
TEST_F(ComandaTest, NumeroDaComandaEInteiroPositivo) {
    const struct {
        const char* texto;
        std::optional<int> numero;
    } casos[] = {{"5", 5},
                 {" 12 ", 12},
                 {"005", 5},
                 {"0", std::nullopt},
                 {"-3", std::nullopt},
                 {"5,5", std::nullopt},
                 {"", std::nullopt},
                 {"N", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(leNumeroComanda(QString::fromLatin1(c.texto)), c.numero) << c.texto;
}

// Each refused item reports the failing field and its exact text, and mensagemCampoRecusado builds
// the message from those two. The price must use a comma, so "12.5" is refused.
TEST_F(ComandaTest, ItemQueNaoConverteNomeiaOCampo) {
    const struct {
        const char *quant, *preco, *atendente;
        CampoItem campo;
        const char* mensagem;
    } casos[] = {
        {"abc", "10,00", "4", CampoItem::Quantidade,
         "Item não gravado: a Quant. \"abc\" não é um número."},
        {"1", "", "4", CampoItem::Preco, "Item não gravado: o Preço \"\" não é um número."},
        {"1", "12.5", "4", CampoItem::Preco, "Item não gravado: o Preço \"12.5\" não é um número."},
        {"1", "10", "", CampoItem::Atendente,
         "Item não gravado: o Atendimento \"\" não é o código de um atendente."},
        {"1", "10", "1,5", CampoItem::Atendente,
         "Item não gravado: o Atendimento \"1,5\" não é o código de um atendente."},
    };
    for (const auto& c : casos) {
        const ConversaoItem r =
            converteItem(digitado(QString::fromUtf8(c.quant), QString::fromUtf8(c.preco),
                                  QString::fromUtf8(c.atendente)));
        EXPECT_FALSE(r.item.has_value()) << c.mensagem;
        EXPECT_EQ(r.campo, c.campo) << c.mensagem;
        EXPECT_EQ(mensagemCampoRecusado(r.campo, r.texto), QString::fromUtf8(c.mensagem));
    }

    // Numbers are read with a comma for decimals and a dot for thousands, so "1,5" is 1.5 and
    // "1.234,56" is 1234.56.
    const ConversaoItem bom = converteItem(
        digitado(QStringLiteral("1,5"), QStringLiteral("1.234,56"), QStringLiteral("4")));
    ASSERT_TRUE(bom.item.has_value());
    EXPECT_DOUBLE_EQ(bom.item->quantidade, 1.5);
    EXPECT_DOUBLE_EQ(bom.item->preco, 1234.56);
    EXPECT_EQ(bom.item->atendente, 4);
}

TEST_F(ComandaTest, GravaItemCortaONomeERecusaSemPerderATabela) {
    Table& mesa = Tabela->TabMesa;
    mesa.open();
    ItemComanda item;
    item.mesa = 5;
    item.codigo = QStringLiteral("*7");
    item.nome = QStringLiteral("CORTE E ESCOVA FEMININA LONGA"); // 29 characters
    item.quantidade = 1;
    item.preco = 80.005;
    item.atendente = 4;
    item.retorno = true;
    gravaItem(mesa, item);

    auto gravadas = linhas(QStringLiteral("SELECT * FROM MESA"));
    ASSERT_EQ(gravadas.size(), 1);
    // The name column keeps 24 characters. "CORTE E ESCOVA FEMININA " ends in the space after
    // FEMININA, which shows the cut is by length and not at a word break.
    EXPECT_EQ(gravadas[0][QStringLiteral("NOMEP")].toString(),
              QStringLiteral("CORTE E ESCOVA FEMININA "));
    EXPECT_EQ(gravadas[0][QStringLiteral("CODIGO")].toString(), QStringLiteral("*7"));
    // A price of 80.005 is stored rounded to two places, as 80.01.
    EXPECT_DOUBLE_EQ(gravadas[0][QStringLiteral("VALOR")].toDouble(), 80.01);
    // A retorno of true is stored as the letter S.
    EXPECT_EQ(gravadas[0][QStringLiteral("RETORNO")].toString(), QStringLiteral("S"));
    EXPECT_GT(gravadas[0][QStringLiteral("ID")].toInt(), 0);

    // A row the database refuses: thrown, and the table is left browsing.
    executaSql(bancoPrincipal(), QStringLiteral("CREATE EXCEPTION E_RECUSA 'item recusado'"));
    // The trigger makes every insert into MESA raise E_RECUSA, so the next write fails at the
    // database.
    executaSql(bancoPrincipal(), QStringLiteral("CREATE TRIGGER T_RECUSA FOR MESA BEFORE INSERT AS "
                                                "BEGIN EXCEPTION E_RECUSA; END"));
    item.codigo = QStringLiteral("12");
    EXPECT_THROW(gravaItem(mesa, item), DatabaseError);
    // After the failure the table has left edit mode and still holds only the row from before,
    // both in memory and in the database.
    EXPECT_FALSE(mesa.isEditing());
    EXPECT_EQ(mesa.recordCount(), 1);
    EXPECT_EQ(conta(QStringLiteral("MESA")), 1);
    mesa.close();
}

TEST_F(ComandaTest, NumeroJaAbertoNaoGanhaSegundoCabecalho) {
    // The first opening of ticket 5 writes its header. A second opening with another client and
    // seller finds that header and changes nothing, so it keeps client 12 and seller 4.
    EXPECT_EQ(abreComanda(LOGON->Logon, 5, 12, 4), AberturaComanda::Aberta);
    EXPECT_EQ(abreComanda(LOGON->Logon, 5, 20, 9), AberturaComanda::JaExistia);
    const auto cabecalhos = linhas(QStringLiteral("SELECT MESA, CLIENTE, VENDEDOR FROM CABMESA"));
    ASSERT_EQ(cabecalhos.size(), 1);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("CLIENTE")].toInt(), 12);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("VENDEDOR")].toInt(), 4);
}

// Another workstation is halfway through opening ticket 5 (lock taken, header
// written, not committed yet) when this one opens 5: this one waits, then
// finds the other's header instead of writing a second one.
TEST_F(ComandaTest, DuasEstacoesAbrindoOMesmoNumeroAoMesmoTempo) {
    Connection outra(QStringLiteral("OutraEstacao"));
    outra.setDatabase(bancoPrincipal());
    ASSERT_TRUE(outra.connect());
    ASSERT_TRUE(outra.beginTransaction());
    Query q(outra);
    // The other workstation takes the row lock on GERAID, writes a header for ticket 5 and keeps
    // its transaction open. abreComanda on this workstation is expected to block on the same lock.
    q.setSql(QStringLiteral("SELECT ID FROM GERAID WHERE ID = 1 WITH LOCK"));
    q.open();
    q.close();
    q.setSql(QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR) "
                            "VALUES (GEN_ID(CABMESA, 1), 5, 20, 9)"));
    q.execute();

    std::atomic<bool> terminou = false;
    AberturaComanda resultado = AberturaComanda::Aberta;
    QString erro;
    // The opening runs on its own thread and connection so the main thread can commit the other
    // transaction while it waits. Errors are stored in erro rather than thrown across the thread.
    std::thread estacao([&] {
        Connection esta(QStringLiteral("EstaEstacao"));
        esta.setDatabase(bancoPrincipal());
        if (!esta.connect()) {
            erro = esta.lastError();
        } else {
            try {
                resultado = abreComanda(esta, 5, 12, 4);
            } catch (const DatabaseError& e) {
                erro = e.text();
            }
        }
        terminou = true;
    });
    // If the thread has not finished after 300 ms, it counts as waiting on the lock, and only then
    // is the other transaction committed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool esperou = !terminou;
    ASSERT_TRUE(outra.commit());
    estacao.join();

    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(esperou) << "a abertura não esperou a outra estação";
    // Once released, this workstation sees the committed header of client 20, reports JaExistia
    // and leaves a single header.
    EXPECT_EQ(resultado, AberturaComanda::JaExistia);
    const auto cabecalhos = linhas(QStringLiteral("SELECT CLIENTE FROM CABMESA WHERE MESA = 5"));
    ASSERT_EQ(cabecalhos.size(), 1);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("CLIENTE")].toInt(), 20);
}

TEST_F(ComandaTest, HistoricoDoClienteQuatroAtendimentosDoMaisNovo) {
    vendedor(4, QStringLiteral("ANA"));
    vendedor(5, QStringLiteral("BIA"));
    Tabela->TabVendedor.open();
    // Client 12 has no services yet, so the history is empty.
    EXPECT_TRUE(historicoDoCliente(LOGON->Logon, 12, Tabela->TabVendedor).isEmpty());

    servico(12, QDate(2026, 1, 10), 2, 5);
    servico(12, QDate(2026, 2, 1), 3, 4);
    servico(12, QDate(2026, 2, 20), 4, 5);
    servico(12, QDate(2026, 3, 1), 5, 4);
    servico(12, QDate(2026, 3, 8), 6, 5);
    servico(12, QDate(2026, 3, 8), 6, 0);  // the sale row of that closing
    servico(30, QDate(2026, 3, 14), 7, 4); // another client
    // Of client 12's five attendances, the four newest come first, each as a dd/MM/yy date and a
    // seller name. The 10/01 attendance drops out, and neither the row with seller 0 nor client
    // 30's row ever shows.
    EXPECT_EQ(historicoDoCliente(LOGON->Logon, 12, Tabela->TabVendedor),
              QStringList({QStringLiteral("08/03/26 BIA"), QStringLiteral("01/03/26 ANA"),
                           QStringLiteral("20/02/26 BIA"), QStringLiteral("01/02/26 ANA")}));
    Tabela->TabVendedor.close();
}
