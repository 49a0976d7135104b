/*
 * Load harness that runs many counter closings at once against one database and then checks what
 * they left behind. preparaSalaoDaCarga seeds an empty database. rodaCarga starts one thread per
 * workstation, each running estacao on a Connection of its own. Two latches hold the threads
 * together: first until every workstation has tried to connect, then until each has tried to open
 * the cash. After the second latch each thread sells its own range of tickets through
 * abreVendaDaCarga and gravaVenda. Counts, refusals and timings are merged into one ResultadoCarga
 * under a shared mutex. confereCarga then checks control numbers, tickets, stock ledger and titles
 * against the number of sales, and percentil summarises the timings.
 */
#include "CargaDeFechamentos.h"

#include "cash/Caixa.h"
#include "counter/Comanda.h"
#include "counter/GravaVenda.h"
#include "counter/PlanoVenda.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QElapsedTimer>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <latch>
#include <thread>
#include <vector>

namespace {

// The single date used both to open the cash and as the date of every sale, so every sale of the
// run falls on the one cash opening.
const QDate kDataDaCarga(2026, 3, 14);

struct ItemDaCarga {
    const char* codigo;
    const char* nome;
    double quant;
    double valor;
};
// Two products and a composition: 20,00 + 2 x 15,00 + 80,00 = 130,00.
const ItemDaCarga kItens[] = {
    {"1", "XAMPU", 1, 20}, {"2", "CONDICIONADOR", 2, 15}, {"*K1", "COLORACAO", 1, 80}};
constexpr double kTotalDaVenda = 130;
// The two payments add up to kTotalDaVenda: 50 in method 1 plus 80 in method 3 is 130. They must
// use the same codes as kFormas and the methods inserted by preparaSalaoDaCarga.
const QList<Pagamento> kPagamentos{{1, 50}, {3, 80}};
const QList<FormaPagamento> kFormas{{1, QStringLiteral("DINHEIRO"), QStringLiteral("S")},
                                    {3, QStringLiteral("CARTAO"), QStringLiteral("C")}};
// What one sale takes out of each product: "1", "2", then the composition's "3" and "4".
const QList<std::pair<QString, double>> kSaidasPorVenda{{QStringLiteral("1"), 1},
                                                        {QStringLiteral("2"), 2},
                                                        {QStringLiteral("3"), 1},
                                                        {QStringLiteral("4"), 0.5}};

// Parameters are bound by name as P1, P2, …, in list order, so the SQL must use :P1, :P2, … in
// that order.
void executa(Connection& conexao, const QString& sql, const QVariantList& parametros = {}) {
    Query q(conexao);
    q.setSql(sql);
    for (qsizetype i = 0; i < parametros.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i + 1), parametros[i]);
    q.execute();
}

// The first column of the first row, read with plain SQL.
QVariant valor(Connection& conexao, const QString& sql, const QVariantList& parametros = {}) {
    // Uses a plain QSqlQuery with positional binding, so its SQL uses ? placeholders, unlike
    // executa.
    QSqlQuery q(conexao.db());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec() || !q.next())
        return QStringLiteral("erro: ") + q.lastError().text();
    return q.value(0);
}

// A ticket as the counter leaves it: the header through the counter's own
// opening, then its three items.
ComandaVenda abreComandaDaCarga(Connection& conexao, int mesa) {
    abreComanda(conexao, mesa, 1, 1);
    // The three items are written in one transaction, so a ticket never has only some of them. A
    // failed commit becomes a DatabaseError.
    Transaction transacao(conexao);
    for (const ItemDaCarga& item : kItens)
        executa(conexao,
                QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR, FUNC) "
                               "VALUES (GEN_ID(MESA, 1), :P1, :P2, :P3, :P4, :P5, 1)"),
                {mesa, QString::fromLatin1(item.codigo), QString::fromLatin1(item.nome), item.quant,
                 item.valor});
    if (!transacao.commit())
        throw DatabaseError(QStringLiteral("Itens do serviço: ") + transacao.lastError(),
                            transacao.lastError());
    // The ticket is read back from the database, so the sale is planned from the stored items, not
    // from kItens.
    return leComanda(conexao, mesa);
}

void estacao(const QString& banco, int numero, int vendas, std::latch& conectadas,
             std::latch& caixaTentado, ResultadoCarga& resultado, QMutex& trava) {
    // The connection name includes the workstation number, so each thread gets a distinct name.
    Connection conexao(QStringLiteral("Carga%1").arg(numero));
    conexao.setDatabase(banco);
    const bool conectou = conexao.connect();
    // A workstation that fails to connect still reaches both latches below. Otherwise the latches
    // would never complete and every other thread would wait forever.
    if (!conectou) {
        const QMutexLocker guarda(&trava);
        resultado.recusas << conexao.lastError();
    }
    conectadas.arrive_and_wait();

    // Every workstation opens the cash at the same moment; one of them does.
    bool abriu = false;
    QString recusa;
    if (conectou) {
        try {
            // Only an opening that returns Feito counts. A workstation that finds the cash already
            // open adds 0, so a correct run reports caixasAbertos == 1.
            abriu = abreCaixa(conexao, kDataDaCarga, 100).resultado == ResultadoCaixa::Feito;
        } catch (const DatabaseError& erro) {
            recusa = QStringLiteral("Abertura do caixa: ") + erro.text();
        }
    }
    {
        const QMutexLocker guarda(&trava);
        resultado.caixasAbertos += abriu ? 1 : 0;
        if (!recusa.isEmpty())
            resultado.recusas << recusa;
    }
    // This latch also counts the main thread, which starts its clock when every workstation is
    // past the cash.
    caixaTentado.arrive_and_wait();
    if (!conectou)
        return;

    QList<double> tempos;
    QStringList recusas;
    for (int i = 0; i < vendas; ++i) {
        // Each workstation takes its own block of tickets. With 300 sales, workstation 0 uses
        // tickets 1 to 300 and workstation 2 uses 601 to 900, so no two threads share a ticket.
        const int mesa = 1 + numero * vendas + i;
        try {
            const VendaDaCarga v = abreVendaDaCarga(conexao, mesa);
            // Only gravaVenda is timed. Opening and filling the ticket are left out of
            // milissegundos.
            QElapsedTimer relogio;
            relogio.start();
            gravaVenda(conexao, v.venda, v.plano);
            tempos << relogio.nsecsElapsed() / 1e6;
        } catch (const VendaNaoGravada& erro) {
            recusas << QStringLiteral("Fechamento do serviço %1: %2").arg(mesa).arg(erro.motivo());
        } catch (const DatabaseError& erro) {
            recusas << QStringLiteral("Abertura do serviço %1: %2").arg(mesa).arg(erro.text());
        }
    }
    // Results are merged once per thread at the end, so the lock is not taken during the sales.
    const QMutexLocker guarda(&trava);
    resultado.gravadas += int(tempos.size());
    resultado.milissegundos += tempos;
    resultado.recusas += recusas;
}

} // namespace

VendaDaCarga abreVendaDaCarga(Connection& conexao, int mesa) {
    DadosVenda venda;
    venda.comanda = abreComandaDaCarga(conexao, mesa);
    venda.cliente = 1;
    venda.nomeCliente = QStringLiteral("MARIA DA SILVA");
    venda.data = kDataDaCarga;
    // data and hoje are the same day.
    venda.hoje = kDataDaCarga;
    EntradaVenda entrada;
    entrada.formas = kFormas;
    // Plans the sale from the stored ticket items and the fixed payments.
    entrada.itens = venda.comanda.itens;
    entrada.pagamentos = kPagamentos;
    return {venda, planejaVenda(entrada)};
}

VendaGravada vendeNaCarga(Connection& conexao, int mesa) {
    const VendaDaCarga v = abreVendaDaCarga(conexao, mesa);
    return gravaVenda(conexao, v.venda, v.plano);
}

void preparaSalaoDaCarga(Connection& conexao) {
    // Control number and cash start at 0. confereCarga expects control numbers 1 to `vendas` and
    // exactly one cash opening made during the run.
    executa(conexao, QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 0"));
    executa(conexao, QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 0, NUMEDADOR = 0"));
    for (const auto& [cd, nome, bx] :
         {std::tuple{1, "DINHEIRO", "S"}, std::tuple{3, "CARTAO", "C"}})
        executa(conexao,
                QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX, VALOR) "
                               "VALUES (GEN_ID(FORMAPAGA, 1), :P1, :P2, :P3, 0)"),
                {cd, QString::fromLatin1(nome), QString::fromLatin1(bx)});
    executa(conexao, QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                                    "VALUES (GEN_ID(CLIENTES, 1), 1, 'MARIA DA SILVA')"));
    executa(conexao, QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                                    "VALUES (GEN_ID(VENDEDOR, 1), 1, 'ANA')"));
    // Every product a sale consumes is created from kSaidasPorVenda with kEstoqueInicial, so the
    // stock rule in confereCarga covers all four.
    for (const auto& [codigo, quantidade] : kSaidasPorVenda)
        executa(conexao,
                QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, PESO, VALOR, ESTGERAL) "
                               "VALUES (GEN_ID(PRODUTOS, 1), :P1, :P2, 10, 20, :P3)"),
                {codigo, QStringLiteral("PRODUTO ") + codigo, kEstoqueInicial});
    executa(conexao, QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT, COMISSAO) "
                                    "VALUES (GEN_ID(KITMASTER, 1), 'K1', 'COLORACAO', 80, 40)"));
    // K1's components match the last two entries of kSaidasPorVenda: one "3" and half a "4" per
    // sale.
    for (const auto& [produto, quantidade] : {std::pair{"3", 1.0}, std::pair{"4", 0.5}})
        executa(conexao,
                QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                               "VALUES (GEN_ID(KITPROD, 1), 'K1', :P1, :P2)"),
                {QString::fromLatin1(produto), quantidade});
}

ResultadoCarga rodaCarga(const QString& banco, int estacoes, int vendas) {
    ResultadoCarga resultado;
    resultado.estacoes = estacoes;
    resultado.vendasPorEstacao = vendas;
    // trava and resultado are shared with the threads by reference. They stay valid because every
    // thread is joined before this function returns.
    QMutex trava;
    std::latch conectadas(estacoes);
    // Sized one above the workstation count because the main thread also arrives, at the line
    // below.
    std::latch caixaTentado(estacoes + 1);
    std::vector<std::thread> threads;
    for (int n = 0; n < estacoes; ++n)
        threads.emplace_back(estacao, banco, n, vendas, std::ref(conectadas),
                             std::ref(caixaTentado), std::ref(resultado), std::ref(trava));
    caixaTentado.arrive_and_wait();
    QElapsedTimer relogio;
    relogio.start();
    for (std::thread& t : threads)
        t.join();
    // segundos covers from the end of the cash attempts to the last join, so it includes opening
    // the tickets as well as closing them.
    resultado.segundos = relogio.nsecsElapsed() / 1e9;
    return resultado;
}

QStringList confereCarga(Connection& conexao, int vendas) {
    QStringList problemas;
    // Strings must match exactly. Numbers may differ by up to 0.004, which absorbs rounding in
    // sums of values such as 0.5.
    auto confere = [&](const QString& regra, const QVariant& obtido, const QVariant& esperado) {
        if (obtido.typeId() == QMetaType::QString
                ? obtido != esperado
                : std::abs(obtido.toDouble() - esperado.toDouble()) > 0.004)
            problemas << QStringLiteral("%1: %2 em vez de %3")
                             .arg(regra, obtido.toString(), esperado.toString());
    };
    confere(QStringLiteral("vendas gravadas"),
            valor(conexao, QStringLiteral("SELECT COUNT(*) FROM FATURA")), vendas);
    confere(QStringLiteral("números de controle distintos"),
            valor(conexao, QStringLiteral("SELECT COUNT(DISTINCT NOTA) FROM FATURA")), vendas);
    confere(QStringLiteral("menor número de controle"),
            valor(conexao, QStringLiteral("SELECT MIN(NOTA) FROM FATURA")), vendas > 0 ? 1 : 0);
    confere(QStringLiteral("maior número de controle"),
            valor(conexao, QStringLiteral("SELECT COALESCE(MAX(NOTA), 0) FROM FATURA")), vendas);
    confere(QStringLiteral("numerador da empresa"),
            valor(conexao, QStringLiteral("SELECT NUMERADOR FROM EMPRESA")), vendas);
    confere(QStringLiteral("serviços vendidos uma vez cada"),
            valor(conexao, QStringLiteral("SELECT COUNT(DISTINCT COMANDA) FROM FATURA")), vendas);
    confere(QStringLiteral("serviços abertos"),
            valor(conexao, QStringLiteral("SELECT COUNT(*) FROM CABMESA")), 0);
    confere(QStringLiteral("itens de serviço"),
            valor(conexao, QStringLiteral("SELECT COUNT(*) FROM MESA")), 0);
    // Exactly one CONTDATA row: the concurrent cash openings must have produced a single opening.
    confere(QStringLiteral("caixas abertos"),
            valor(conexao, QStringLiteral("SELECT COUNT(*) FROM CONTDATA")), 1);
    // For each product, ledger exits must equal sales times the per-sale quantity, so 300 sales
    // take 150 of "4". Stock on hand is then checked against the ledger's own total, not against
    // the expected exits.
    for (const auto& [codigo, porVenda] : kSaidasPorVenda) {
        const QVariant saidas = valor(
            conexao, QStringLiteral("SELECT COALESCE(SUM(SAIDA), 0) FROM ESTFIC WHERE CODIGO = ?"),
            {codigo});
        confere(QStringLiteral("saídas do produto %1 no razão").arg(codigo), saidas,
                vendas * porVenda);
        confere(QStringLiteral("estoque do produto %1").arg(codigo),
                valor(conexao, QStringLiteral("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = ?"),
                      {codigo}),
                kEstoqueInicial - saidas.toDouble());
    }
    // The titles in RECARQ are compared with what FATURA holds, not with the expected total, so a
    // missing title shows as its own problem.
    const QVariant vendido =
        valor(conexao, QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM FATURA"));
    confere(QStringLiteral("soma das vendas"), vendido, vendas * kTotalDaVenda);
    confere(QStringLiteral("soma dos títulos"),
            valor(conexao, QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM RECARQ")),
            vendido.toDouble());
    return problemas;
}

// Nearest rank on a sorted copy. For 10 values, p = 95 gives ceil(9.5) = 10, the largest value. p
// = 0 gives rank 0, which the clamp turns into the smallest.
double percentil(QList<double> valores, double p) {
    if (valores.isEmpty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const auto posicao = qsizetype(std::ceil(p / 100 * valores.size()));
    return valores[std::clamp<qsizetype>(posicao - 1, 0, valores.size() - 1)];
}
