/*
 * Exercises gravaVenda, which writes a closed ticket as a sale, against a database that the
 * BancoVenda fixture seeds and inspects. Each test opens tickets with abreComanda, then uses
 * fechamento to read them back and plan the payment the way the closing window does. It then calls
 * gravaVenda and checks the rows left in RECARQ, FATURA, SERVICO, ESTFIC, the product stock, the
 * client and the ticket tables. Before any sale the numerator is 41, so the first sale takes
 * control 42, and stock starts at 50, 10 and 3. Failures must surface as VendaNaoGravada and leave
 * the state esperaNadaGravado checks; two tests drive separate connections from threads.
 */
#include "BancoVenda.h"

#include "counter/GravaVenda.h"
#include "data/UnitLogon.h"
#include "platform/db/Connection.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The cash date written on titles, invoice, service and stock rows. Because it is not today's
// date, the first test can tell these rows apart from ULTFATURA, which takes today.
const QDate kDataCaixa(2026, 3, 14);

// Payment forms as code, name and a one-letter flag. In these tests the titles for forms 1 (S) and
// 3 (C) come out with BAIXA set, while form 4 (N) leaves BAIXA null. The code is also the
// two-digit prefix of each title's DUPLICATA, as in 01-000042.
const QList<FormaPagamento> kFormas{{1, QStringLiteral("DINHEIRO"), QStringLiteral("S")},
                                    {2, QStringLiteral("CHEQUE"), QStringLiteral("S")},
                                    {3, QStringLiteral("CARTAO"), QStringLiteral("C")},
                                    {4, QStringLiteral("CONTA"), QStringLiteral("N")}};

class GravaVendaTest : public BancoVenda {
protected:
    // What the closing window hands the writer for ticket `numero`, read on
    // `conexao` as the window reads it when it opens.
    struct Fechamento {
        DadosVenda venda;
        PlanoVenda plano;
    };
    // The ticket is read at the moment of this call, so a closing built before another connection
    // changes the ticket carries stale items, as the altered-ticket test needs. The defaults
    // desconto 0 and taxa 0 give a plan that writes no discount row and takes no fee off.
    Fechamento fechamento(Connection& conexao, int numero, const QList<Pagamento>& pagamentos,
                          double desconto = 0, double taxa = 0) {
        Fechamento f;
        f.venda.comanda = leComanda(conexao, numero);
        f.venda.cliente = 12;
        f.venda.nomeCliente = QStringLiteral("MARIA DA SILVA");
        f.venda.data = kDataCaixa;
        // hoje is kept apart from data, the cash date; the client's ULTFATURA is checked against
        // hoje.
        f.venda.hoje = QDate::currentDate();
        EntradaVenda entrada;
        entrada.formas = kFormas;
        // The plan is made over the same items just read, so venda and plano agree on the ticket
        // contents.
        entrada.itens = f.venda.comanda.itens;
        entrada.pagamentos = pagamentos;
        entrada.desconto = desconto;
        entrada.taxa = taxa;
        f.plano = planejaVenda(entrada);
        return f;
    }

    // Nothing of a sale is in the database, and ticket 8 is still open as it was.
    void esperaNadaGravado() {
        // The numerator is unchanged at 41, ticket 8 keeps its header and both item rows, stock
        // keeps its seeded values and the client's ULTFATURA is still null.
        EXPECT_EQ(numerador(), 41);
        EXPECT_EQ(linhasDeVenda(), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 8")).toInt(), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MESA WHERE MESA = 8")).toInt(), 2);
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("101")), 50);
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("102")), 10);
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("103")), 3);
        EXPECT_TRUE(
            valor(QStringLiteral("SELECT ULTFATURA FROM CLIENTES WHERE CODIGO = 12")).isNull());
    }
};

TEST_F(GravaVendaTest, GravaAsLinhasDaVendaComoDocumentadas) {
    // The ESTFIC rows below show the standard items: two of product 101 at 35,50 and composition
    // K1 at 80,00, with components 102 (2) and 103 (0,5). Ticket 9 is there to show that closing 8
    // leaves it untouched.
    abreComanda(8, 12, 5, itensPadrao());
    abreComanda(9, 20, 6, {{QStringLiteral("101"), QStringLiteral("ESCOVA"), 1, 35.5, 5}});
    // 2 x 35,50 + 80,00 - 10,50 = 140,50; 150,00 paid, 9,50 change off the cash.
    const Fechamento f =
        fechamento(LOGON->Logon, 8, {{1, 50}, {3, 100}}, /*desconto*/ 10.5, /*taxa*/ 10);
    // Stops the test before any write if the plan was refused; refusal has its own test.
    ASSERT_TRUE(f.plano.aceito());

    // The control number is the numerator plus one, 41 + 1 = 42; caixa 7 is the open register, the
    // value the failure test later zeroes in CONTCAIXA.
    const VendaGravada gravada = gravaVenda(LOGON->Logon, f.venda, f.plano);
    EXPECT_EQ(gravada.controle, 42);
    EXPECT_EQ(gravada.caixa, 7);
    EXPECT_EQ(numerador(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT ULTFATURA FROM CLIENTES WHERE CODIGO = 12")).toDate(),
              QDate::currentDate());

    const auto titulos =
        linhas(QStringLiteral("SELECT DUPLICATA, BAIXA, CODIGO, NOME, EMISSAO, VENCIMENTO, "
                              "VENDEDOR, NFISCAL, CAIXA, VALOR FROM RECARQ ORDER BY DUPLICATA"));
    // Titles are sorted by DUPLICATA, so cash comes first. The cash title of 40,50 is the 50,00
    // paid less 9,50 change; the card title is the 100,00 paid.
    ASSERT_EQ(titulos.size(), 2);
    const struct {
        const char* duplicata;
        double valor;
    } esperados[] = {{"01-000042", 40.5}, {"03-000042", 100}};
    for (int i = 0; i < 2; ++i) {
        const QVariantMap& t = titulos[i];
        SCOPED_TRACE(esperados[i].duplicata);
        EXPECT_EQ(t[QStringLiteral("DUPLICATA")].toString(),
                  QString::fromLatin1(esperados[i].duplicata));
        EXPECT_DOUBLE_EQ(t[QStringLiteral("VALOR")].toDouble(), esperados[i].valor);
        // All three dates of each title take the cash date, not today.
        for (const char* data : {"BAIXA", "EMISSAO", "VENCIMENTO"})
            EXPECT_EQ(t[QString::fromLatin1(data)].toDate(), kDataCaixa) << data;
        EXPECT_EQ(t[QStringLiteral("CODIGO")].toInt(), 12);
        EXPECT_EQ(t[QStringLiteral("NOME")].toString(), QStringLiteral("MARIA DA SILVA"));
        EXPECT_EQ(t[QStringLiteral("VENDEDOR")].toInt(), 5);
        EXPECT_EQ(t[QStringLiteral("NFISCAL")].toInt(), 42);
        EXPECT_EQ(t[QStringLiteral("CAIXA")].toInt(), 7);
    }

    // One invoice row per sale. Its 140,50 is the total after discount with the fee not taken off,
    // and the client goes in by name in CLIENTE, with CODCLIENTE null.
    const auto faturas = linhas(QStringLiteral("SELECT * FROM FATURA"));
    ASSERT_EQ(faturas.size(), 1);
    EXPECT_EQ(faturas[0][QStringLiteral("NOTA")].toInt(), 42);
    EXPECT_EQ(faturas[0][QStringLiteral("CAIXA")].toInt(), 7);
    EXPECT_EQ(faturas[0][QStringLiteral("DATA")].toDate(), kDataCaixa);
    EXPECT_EQ(faturas[0][QStringLiteral("CLIENTE")].toString(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_DOUBLE_EQ(faturas[0][QStringLiteral("VALOR")].toDouble(), 140.5); // no fee
    EXPECT_EQ(faturas[0][QStringLiteral("VENDEDOR")].toInt(), 5);
    EXPECT_EQ(faturas[0][QStringLiteral("COMANDA")].toInt(), 8);
    EXPECT_TRUE(faturas[0][QStringLiteral("CODCLIENTE")].isNull());

    const auto servicos = linhas(QStringLiteral(
        "SELECT DATA, TIPO, CODIGO, VALOR, CONTROLE, CLIENTE, CAIXA, SERVICO, COMISSAO, "
        "SERVICONOME, COMANDA FROM SERVICO ORDER BY ID"));
    // The fee of 10 acts as a percent on these rows: 140,50 less 10% = 126,45; product 2 x 35,50 =
    // 71,00 less 10% = 63,90; composition 80,00 less 10% = 72,00. The discount row keeps 10,50 and
    // has no client.
    ASSERT_EQ(servicos.size(), 4);
    const struct {
        int tipo;
        QVariant codigo;
        double valor;
        QVariant cliente, caixa, servico, comissao, nome;
    } linhasServico[] = {
        // sale row: A less the fee; discount row: R as it is
        {2, 0, 126.45, 12, {}, {}, {}, {}},
        {6, {}, 10.5, {}, 7, {}, {}, {}},
        // the card payment makes the product 9; the composition stays 1
        {9, 5, 63.9, 12, 7, QStringLiteral("101"), 10, QStringLiteral("ESCOVA MODELADORA")},
        {1, 6, 72, 12, 7, {}, 40, QStringLiteral("COLORACAO COMPLETA")},
    };
    for (int i = 0; i < 4; ++i) {
        const QVariantMap& s = servicos[i];
        const auto& e = linhasServico[i];
        SCOPED_TRACE(e.tipo);
        EXPECT_EQ(s[QStringLiteral("TIPO")].toInt(), e.tipo);
        EXPECT_EQ(s[QStringLiteral("DATA")].toDate(), kDataCaixa);
        EXPECT_EQ(s[QStringLiteral("CONTROLE")].toInt(), 42);
        EXPECT_EQ(s[QStringLiteral("COMANDA")].toString(), QStringLiteral("8"));
        EXPECT_DOUBLE_EQ(s[QStringLiteral("VALOR")].toDouble(), e.valor);
        for (const auto& [coluna, esperado] :
             {std::pair{"CODIGO", e.codigo}, std::pair{"CLIENTE", e.cliente},
              std::pair{"CAIXA", e.caixa}, std::pair{"SERVICO", e.servico},
              std::pair{"COMISSAO", e.comissao}, std::pair{"SERVICONOME", e.nome}}) {
            // A null expected value means the column must be NULL; any other value is compared as
            // text.
            const QVariant lido = s[QString::fromLatin1(coluna)];
            if (esperado.isNull())
                EXPECT_TRUE(lido.isNull()) << coluna << " = " << lido.toString().toStdString();
            else
                EXPECT_EQ(lido.toString(), esperado.toString()) << coluna;
        }
    }

    // Stock exits come in ID order: the product, each component of K1, then the composition
    // itself.
    const auto saidas = linhas(QStringLiteral(
        "SELECT CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, NFISCAL, VENDEDOR, VALOR, CLIENTE, "
        "CAIXA, COMANDA FROM ESTFIC ORDER BY ID"));
    ASSERT_EQ(saidas.size(), 4);
    // Component rows carry the composition's value in HISTORICO and VALOR and have no NFISCAL.
    // HISTORICO writes values with a decimal comma.
    const struct {
        QVariant codigo;
        const char* historico;
        double saida;
        QVariant nfiscal;
        double valor;
    } esperadas[] = {
        {QStringLiteral("101"), "Cli: 12   Valor: 35,5", 2, 42, 35.5},
        // components: no control number
        {QStringLiteral("102"), "Cli: 12   Valor: 80", 2, {}, 80},
        {QStringLiteral("103"), "Cli: 12   Valor: 80", 0.5, {}, 80},
        // the composition itself
        {{}, "COLORACAO COMPLETA", 1, 42, 80},
    };
    for (int i = 0; i < 4; ++i) {
        const QVariantMap& s = saidas[i];
        SCOPED_TRACE(esperadas[i].historico);
        // Null-ness is checked on its own, since a null and an empty string give the same
        // toString().
        EXPECT_EQ(s[QStringLiteral("CODIGO")].isNull(), esperadas[i].codigo.isNull());
        EXPECT_EQ(s[QStringLiteral("CODIGO")].toString(), esperadas[i].codigo.toString());
        EXPECT_EQ(s[QStringLiteral("HISTORICO")].toString(),
                  QString::fromLatin1(esperadas[i].historico));
        EXPECT_DOUBLE_EQ(s[QStringLiteral("SAIDA")].toDouble(), esperadas[i].saida);
        EXPECT_TRUE(s[QStringLiteral("ENTRADA")].isNull());
        EXPECT_EQ(s[QStringLiteral("NFISCAL")].isNull(), esperadas[i].nfiscal.isNull());
        if (!esperadas[i].nfiscal.isNull()) {
            EXPECT_EQ(s[QStringLiteral("NFISCAL")].toInt(), 42);
        }
        EXPECT_DOUBLE_EQ(s[QStringLiteral("VALOR")].toDouble(), esperadas[i].valor);
        EXPECT_EQ(s[QStringLiteral("DATA")].toDate(), kDataCaixa);
        EXPECT_EQ(s[QStringLiteral("VENDEDOR")].toInt(), 5);
        EXPECT_EQ(s[QStringLiteral("CLIENTE")].toInt(), 12);
        EXPECT_EQ(s[QStringLiteral("CAIXA")].toInt(), 7);
        EXPECT_EQ(s[QStringLiteral("COMANDA")].toString(), QStringLiteral("8"));
    }

    // Each stock drops by its exit quantity: 50 - 2, 10 - 2 and 3 - 0,5.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("101")), 48);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("102")), 8);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("103")), 2.5);

    // The ticket closed is gone; the other one stays open with its item.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 8")).toInt(), 0);
    // Closing removes both the header (CABMESA) and the item rows (MESA) of ticket 8.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MESA WHERE MESA = 8")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 9")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MESA WHERE MESA = 9")).toInt(), 1);
}

// Here 100 is paid on account (form 4) and 51 in cash, with no discount. With an account payment,
// the product row, second by ID, takes TipoServico::ItemConta, where the card sale gave it type 9.
TEST_F(GravaVendaTest, ContaDoClienteFicaEmAbertoESemDescontoNaoHaLinha6) {
    abreComanda(8, 12, 5, itensPadrao());
    const Fechamento f = fechamento(LOGON->Logon, 8, {{4, 100}, {1, 51}});
    gravaVenda(LOGON->Logon, f.venda, f.plano);
    const auto titulos =
        linhas(QStringLiteral("SELECT DUPLICATA, BAIXA, VALOR FROM RECARQ ORDER BY DUPLICATA"));
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(titulos[0][QStringLiteral("BAIXA")].toDate(), kDataCaixa);
    // The account title keeps BAIXA null, so the amount stays open for the client.
    EXPECT_EQ(titulos[1][QStringLiteral("DUPLICATA")].toString(), QStringLiteral("04-000042"));
    EXPECT_TRUE(titulos[1][QStringLiteral("BAIXA")].isNull());
    // sale row, product, composition
    EXPECT_EQ(linhas(QStringLiteral("SELECT TIPO FROM SERVICO ORDER BY ID"))
                  .value(1)
                  .value(QStringLiteral("TIPO"))
                  .toInt(),
              TipoServico::ItemConta);
    // With desconto 0, not even a zero-valued discount row (type 6) is written.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SERVICO WHERE TIPO = 6")).toInt(), 0);
}

// A sale without a client (code 0, no name) writes an empty name, not NULL:
// listings and other workstations compare the name with ''.
TEST_F(GravaVendaTest, VendaSemClienteGravaNomeVazio) {
    abreComanda(8, 12, 5, itensPadrao());
    Fechamento f = fechamento(LOGON->Logon, 8, {{4, 100}, {1, 51}});
    f.venda.cliente = 0;
    f.venda.nomeCliente = QString();
    gravaVenda(LOGON->Logon, f.venda, f.plano);
    // Both titles, account and cash, carry CODIGO 0 and NOME ''.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM RECARQ WHERE NOME = '' AND CODIGO = 0")).toInt(),
        2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE CLIENTE = ''")).toInt(), 1);
}

// A failure at any step leaves nothing of the sale: each case breaks one step
// after the control number, the titles and the sale rows were already sent.
TEST_F(GravaVendaTest, FalhaNoMeioNaoDeixaNadaGravado) {
    // In each case, preparo breaks one step, motivo is a fragment expected inside the reason, and
    // desfaz restores the database before the nothing-written check.
    struct Caso {
        const char* nome;
        const char* preparo; // what goes wrong
        const char* desfaz;
        const char* motivo; // in the reason given
    } casos[] = {
        {"erro do banco numa saída de componente",
         "CREATE TRIGGER FALHA_ESTFIC FOR ESTFIC BEFORE INSERT AS BEGIN "
         "IF (NEW.CODIGO = '103') THEN EXCEPTION FALHA_INJETADA; END",
         "DROP TRIGGER FALHA_ESTFIC", "falha injetada"},
        {"produto que não existe mais", "UPDATE PRODUTOS SET CODIGO = '9101' WHERE CODIGO = '101'",
         "UPDATE PRODUTOS SET CODIGO = '101' WHERE CODIGO = '9101'",
         "O produto 101 (\"ESCOVA MODELADORA\") não está mais cadastrado."},
        {"componente que não existe mais",
         "UPDATE PRODUTOS SET CODIGO = '9103' WHERE CODIGO = '103'",
         "UPDATE PRODUTOS SET CODIGO = '103' WHERE CODIGO = '9103'",
         "O produto 103 da composição K1 não está mais cadastrado."},
        {"empresa sem a sua linha", "DELETE FROM EMPRESA",
         "INSERT INTO EMPRESA (NUMERADOR) VALUES (41)",
         "A tabela EMPRESA não tem a linha da empresa: não há número de controle."},
        {"composição que não existe mais", "UPDATE KITMASTER SET CODIGO = 'K9'",
         "UPDATE KITMASTER SET CODIGO = 'K1'",
         "A composição K1 (\"COLORACAO COMPLETA\") não está mais cadastrada."},
        {"caixa fechado em outro terminal", "UPDATE CONTCAIXA SET CAIXA = 0",
         "UPDATE CONTCAIXA SET CAIXA = 7", "Não há caixa aberto"},
    };
    // Created once, before the loop, for the first case's trigger to raise; its message is the
    // motivo matched there.
    grava(QStringLiteral("CREATE EXCEPTION FALHA_INJETADA 'falha injetada'"));
    abreComanda(8, 12, 5, itensPadrao());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built again each round and before preparo, so the ticket is read intact. Paying 151 with
        // a discount of 10 gives 141 due and 10 of change.
        const Fechamento f = fechamento(LOGON->Logon, 8, {{1, 151}}, 10);
        // Applied after planning, so the failure only strikes inside gravaVenda.
        grava(QString::fromUtf8(caso.preparo));
        try {
            gravaVenda(LOGON->Logon, f.venda, f.plano);
            ADD_FAILURE() << "a venda foi gravada";
        } catch (const VendaNaoGravada& erro) {
            EXPECT_TRUE(erro.motivo().contains(QString::fromUtf8(caso.motivo)))
                << erro.motivo().toStdString();
        }
        // A failed write must not leave a transaction open on the shared connection, or the later
        // checks and rounds would run inside it.
        EXPECT_FALSE(LOGON->Logon.inTransaction());
        // The undo comes before esperaNadaGravado, because the EMPRESA case reinserts NUMERADOR
        // 41, the value that check expects.
        grava(QString::fromUtf8(caso.desfaz));
        esperaNadaGravado();
    }
    // And with the cause gone, the same ticket closes.
    const Fechamento f = fechamento(LOGON->Logon, 8, {{1, 151}});
    // Still 42 after six failed rounds, so no failed attempt used up a control number.
    EXPECT_EQ(gravaVenda(LOGON->Logon, f.venda, f.plano).controle, 42);
}

// A plan the closing refused is never written, and its refusal is told as the
// plan tells it, whatever the reason.
TEST_F(GravaVendaTest, PlanoRecusadoNaoEGravadoEDizPorque) {
    // The first case pays 150 against 151; the second discounts 160 from 151.
    abreComanda(8, 12, 5, itensPadrao());
    const struct {
        QList<Pagamento> pagamentos;
        double desconto;
        QString motivo;
    } casos[] = {
        {{{1, 150}}, 0, kPagamentoInferior},
        {{{1, 0}},
         160,
         QStringLiteral("O valor de \"Descontos\" (160,00) é maior que o total da "
                        "conta (151,00).")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.motivo.toStdString());
        const Fechamento f = fechamento(LOGON->Logon, 8, caso.pagamentos, caso.desconto);
        // gravaVenda must be handed a refused plan, or the case checks nothing.
        ASSERT_FALSE(f.plano.aceito());
        try {
            gravaVenda(LOGON->Logon, f.venda, f.plano);
            ADD_FAILURE() << "a venda foi gravada";
        } catch (const VendaNaoGravada& erro) {
            // The reason must equal the plan's own text exactly.
            EXPECT_EQ(erro.motivo(), caso.motivo);
        }
        esperaNadaGravado();
    }
}

TEST_F(GravaVendaTest, ComandaJaFechadaOuAlteradaNaoEVendidaDeNovo) {
    abreComanda(8, 12, 5, itensPadrao());
    // Read before the other workstation inserts an item, so it holds only the standard items.
    const Fechamento aqui = fechamento(LOGON->Logon, 8, {{1, 151}});

    // Another workstation adds an item after this window read the ticket.
    grava(QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR, FUNC) "
                         "VALUES (GEN_ID(MESA, 1), 8, '102', 'TINTURA', 1, 20, 5)"));
    try {
        gravaVenda(LOGON->Logon, aqui.venda, aqui.plano);
        ADD_FAILURE() << "vendeu sem o item novo";
    } catch (const VendaNaoGravada& erro) {
        EXPECT_EQ(erro.motivo(), QStringLiteral("Os itens do serviço 8 foram alterados em outro "
                                                "terminal. Retorne e abra o fechamento outra "
                                                "vez."));
    }
    // The change is caught before a control number is taken.
    EXPECT_EQ(numerador(), 41);
    EXPECT_EQ(linhasDeVenda(), 0);

    // Another workstation closes it; this window's closing comes second.
    const Fechamento la = fechamento(LOGON->Logon, 8, {{1, 171}});
    EXPECT_EQ(gravaVenda(LOGON->Logon, la.venda, la.plano).controle, 42);
    try {
        // The same closing is sent a second time and must fail, because ticket 8 is gone; the
        // numerator stays at 42 and there is one invoice.
        gravaVenda(LOGON->Logon, la.venda, la.plano);
        ADD_FAILURE() << "a venda foi gravada duas vezes";
    } catch (const VendaNaoGravada& erro) {
        EXPECT_EQ(erro.motivo(), QStringLiteral("O serviço 8 não está mais aberto: foi fechado ou "
                                                "excluído em outro terminal."));
    }
    EXPECT_EQ(numerador(), 42);
    EXPECT_EQ(conta(QStringLiteral("FATURA")), 1);
}

TEST_F(GravaVendaTest, EstoqueBaixaDoQueOBancoTemNaHora) {
    abreComanda(8, 12, 5, itensPadrao());
    const Fechamento f = fechamento(LOGON->Logon, 8, {{1, 151}});
    // An entry at another workstation after the window opened.
    grava(QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = 80 WHERE CODIGO = '101'"));
    gravaVenda(LOGON->Logon, f.venda, f.plano);
    // 80 - 2 = 78: the exit is taken from the stock at write time, not from a value read with the
    // ticket.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("101")), 78);
}

// Another workstation raises the control number and has not committed yet:
// the closing waits for it, and takes the next number instead of the same one.
TEST_F(GravaVendaTest, NumeroDeControleOcupadoEsperaEPegaOProximo) {
    abreComanda(8, 12, 5, itensPadrao());
    const Fechamento f = fechamento(LOGON->Logon, 8, {{1, 151}});

    // Stands for another workstation: it raises NUMERADOR to 42 in a transaction it has not
    // committed.
    Connection outra(QStringLiteral("OutraEstacao"));
    outra.setDatabase(bancoPrincipal());
    ASSERT_TRUE(outra.connect());
    ASSERT_TRUE(outra.beginTransaction());
    QSqlQuery q(outra.db());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE EMPRESA SET NUMERADOR = NUMERADOR + 1")));

    int controle = 0;
    QString erro;
    // gravaVenda runs on its own connection in a thread because it blocks on the numerator row;
    // controle and erro are written there and read only after join.
    std::thread estacao([&] {
        Connection minha(QStringLiteral("EstaEstacao"));
        minha.setDatabase(bancoPrincipal());
        if (!minha.connect()) {
            erro = minha.lastError();
            return;
        }
        try {
            controle = gravaVenda(minha, f.venda, f.plano).controle;
        } catch (const VendaNaoGravada& e) {
            erro = e.motivo();
        }
    });
    // The 150 ms give the thread time to reach the lock before the commit; finish releases the
    // query before committing.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    q.finish();
    ASSERT_TRUE(outra.commit());
    estacao.join();
    EXPECT_EQ(erro, QString());
    // 43 shows the thread waited for the commit and incremented the committed 42, instead of
    // reading 41 and reusing 42.
    EXPECT_EQ(controle, 43);
    EXPECT_EQ(numerador(), 43);
}

TEST_F(GravaVendaTest, DuasEstacoesAoMesmoTempoTemNumerosDiferentes) {
    constexpr int kPorEstacao = 6;
    // Twelve tickets, 100 to 111.
    for (int i = 0; i < 2 * kPorEstacao; ++i)
        abreComanda(100 + i, 12, 5, itensPadrao());

    std::atomic<int> prontas{0};
    QList<int> numeros[2];
    QString erros[2];
    // Each station uses its own named connection and reads six tickets, 100 + 2i + n: even numbers
    // for station 0, odd for station 1, so no ticket is closed twice.
    auto estacao = [&](int n) {
        Connection conexao(QStringLiteral("Estacao%1").arg(n));
        conexao.setDatabase(bancoPrincipal());
        if (!conexao.connect()) {
            erros[n] = conexao.lastError();
            return;
        }
        QList<Fechamento> meus;
        for (int i = 0; i < kPorEstacao; ++i)
            meus << fechamento(conexao, 100 + 2 * i + n, {{1, 151}});
        // Both stations finish reading before either writes, so their writes overlap.
        ++prontas;
        while (prontas < 2)
            std::this_thread::yield();
        // Failures are collected in erros[n] rather than stopping, so all twelve sales are
        // attempted.
        for (const Fechamento& f : std::as_const(meus)) {
            try {
                numeros[n] << gravaVenda(conexao, f.venda, f.plano).controle;
            } catch (const VendaNaoGravada& e) {
                erros[n] += e.motivo() + QLatin1Char('\n');
            }
        }
    };
    std::thread a(estacao, 0);
    std::thread b(estacao, 1);
    a.join();
    b.join();

    EXPECT_EQ(erros[0], QString());
    EXPECT_EQ(erros[1], QString());
    // The sorted union must be exactly 42 to 53, with no number repeated or skipped.
    QList<int> todos = numeros[0] + numeros[1];
    std::sort(todos.begin(), todos.end());
    QList<int> esperados;
    for (int i = 0; i < 2 * kPorEstacao; ++i)
        esperados << 42 + i;
    EXPECT_EQ(todos, esperados);
    EXPECT_EQ(numerador(), 41 + 2 * kPorEstacao);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT NOTA) FROM FATURA")).toInt(),
              2 * kPorEstacao);
    // 50 - 24 = 26: each of the twelve sales takes 2 of product 101, with none lost under
    // concurrency.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("101")), 50 - 2 * 2 * kPorEstacao);
    // Every ticket is closed, leaving CABMESA empty.
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0);
}

} // namespace
