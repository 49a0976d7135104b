// The closing of a 10-item ticket (8 products and 2 service compositions of
// two components each): the writer of the program (gravaVenda, one transaction
// through the data layer) against the same statements sent bare through
// QSqlQuery in one transaction.
//
//   build/bench/fechamento_bench
//
// Figures go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"
#include "counter/GravaVenda.h"
#include "counter/PlanoVenda.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header the instruction counts are simply not collected.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cstdio>
#include <memory>

namespace {

// Made once: the empty databases from sql/, then a salon with ten products.
void preparaBanco() {
    // A false result from criaBancoVazio returns before any row is added, so the inserts below run
    // only when it reports true.
    if (!criaBancoVazio())
        return;

    QSqlDatabase db = conexaoDeMedida().db();
    // fechaCru later reads the first CAIXA of CONTCAIXA into every row it writes, so each closing
    // is booked to cash 1.
    executa(db, QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 1, NUMEDADOR = 1"));
    // Client code 1 and this name are the ones abreComanda writes into the ticket header and the
    // sale data, so UPDATE CLIENTES in fechaCru finds this row.
    executa(db, QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                               "VALUES (GEN_ID(CLIENTES, 1), 1, 'MARIA DA SILVA')"));
    // The payment methods 1 and 3 match the CD values that abreComanda puts into entrada.formas
    // and entrada.pagamentos.
    executa(db, QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX) "
                               "VALUES (GEN_ID(FORMAPAGA, 1), 1, 'DINHEIRO', 'S')"));
    executa(db, QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX) "
                               "VALUES (GEN_ID(FORMAPAGA, 1), 3, 'CARTAO', 'C')"));
    // Products get codes "1" to "10" as strings. The ticket sells products 1 to 8, and 9 and 10
    // are the compositions' components. ESTGERAL starts at 1,000,000 and each closing subtracts
    // its exits from it.
    for (int i = 1; i <= 10; ++i)
        executa(db,
                QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, PESO, VALOR, ESTGERAL) "
                               "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, 10, 25, 1000000)"),
                {QString::number(i), QStringLiteral("PRODUTO %1").arg(i)});
    // Each composition K1 and K2 lists products 9 and 10 at 0.5 each. In fechaCru one kit sold
    // once takes 1 × 0.5 = 0.5 from each component, so 1.0 of product 9 and 1.0 of product 10 per
    // closing.
    for (const char* kit : {"K1", "K2"}) {
        executa(db,
                QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT, COMISSAO) "
                               "VALUES (GEN_ID(KITMASTER, 1), ?, 'COLORACAO', 80, 40)"),
                {QString::fromLatin1(kit)});
        for (const char* componente : {"9", "10"})
            executa(db,
                    QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                                   "VALUES (GEN_ID(KITPROD, 1), ?, ?, 0.5)"),
                    {QString::fromLatin1(kit), QString::fromLatin1(componente)});
    }
    // The mark is set only after every insert above has run.
    marcaBancoPronto();
}

// A ticket as the counter leaves it, and the closing window's view of it.
struct Fechamento {
    // The ticket as leComanda read it back, plus the client and the dates the closing writes.
    DadosVenda venda;
    // The result of planejaVenda. fechaCru pairs plano.itens[i] with comanda.itens[i] by index.
    PlanoVenda plano;
};

// Writes a header and ten lines under the given ticket number, then builds the in-memory sale and
// its plan from what is read back.
Fechamento abreComanda(int numero) {
    QSqlDatabase db = conexaoDeMedida().db();
    db.transaction();
    executa(db,
            QStringLiteral("INSERT INTO CABMESA (ID, MESA, CLIENTE, VENDEDOR) "
                           "VALUES (GEN_ID(CABMESA, 1), ?, 1, 1)"),
            {numero});
    for (int i = 1; i <= 10; ++i) {
        // i = 1..8 gives codes "1".."8", i = 9 gives "*K1" and i = 10 gives "*K2".
        const QString codigo = i <= 8 ? QString::number(i) : QStringLiteral("*K%1").arg(i - 8);
        executa(db,
                QStringLiteral("INSERT INTO MESA (ID, MESA, CODIGO, NOMEP, QUANT, VALOR, FUNC) "
                               "VALUES (GEN_ID(MESA, 1), ?, ?, 'ITEM', 1, 25, 1)"),
                {numero, codigo});
    }
    // The lines are committed before leComanda reads the ticket back through the same measuring
    // connection.
    db.commit();

    Fechamento f;
    f.venda.comanda = leComanda(conexaoDeMedida(), numero);
    f.venda.cliente = 1;
    f.venda.nomeCliente = QStringLiteral("MARIA DA SILVA");
    // data and hoje are the same fixed day, so every run writes identical dates.
    f.venda.data = QDate(2026, 3, 14);
    f.venda.hoje = QDate(2026, 3, 14);
    EntradaVenda entrada;
    entrada.formas = {{1, QStringLiteral("DINHEIRO"), QStringLiteral("S")},
                      {3, QStringLiteral("CARTAO"), QStringLiteral("C")}};
    // The plan's items come from the ticket as read, which keeps the index pairing that fechaCru
    // relies on.
    entrada.itens = f.venda.comanda.itens;
    entrada.desconto = 5;
    entrada.taxa = 3;
    // The two payments total 100 + 150 = 250, split over methods 1 and 3.
    entrada.pagamentos = {{1, 100}, {3, 150}};
    f.plano = planejaVenda(entrada);
    return f;
}

// One counter is shared by both benchmarks and contaInstrucoes, so every call opens a ticket
// number not used before in this run.
int proximaComanda() {
    static int numero = 0;
    return ++numero;
}

void FechaComanda10Itens_GravaVenda(benchmark::State& state) {
    for (auto _ : state) {
        // Opening the ticket is left out of the timing; only gravaVenda is measured.
        state.PauseTiming();
        const Fechamento f = abreComanda(proximaComanda());
        state.ResumeTiming();
        benchmark::DoNotOptimize(gravaVenda(conexaoDeMedida(), f.venda, f.plano).controle);
    }
}
// Each iteration is reported in milliseconds, and the benchmark runs for at least three seconds.
BENCHMARK(FechaComanda10Itens_GravaVenda)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same statements, in the same order, with the same lookups.
int fechaCru(const Fechamento& f) {
    // Everything below runs in one transaction, committed at the end, so a closing's rows appear
    // together.
    QSqlDatabase db = conexaoDeMedida().db();
    const ComandaVenda& c = f.venda.comanda;
    const QString comanda = QString::number(c.numero);
    const QVariant k = f.venda.cliente;
    const QDate d = f.venda.data;
    if (!db.transaction())
        falha(QStringLiteral("transaction"), db.lastError().text());

    executa(db, QStringLiteral("DELETE FROM CABMESA WHERE ID = ? AND MESA = ?"),
            {c.idCabecalho, c.numero});
    // The ticket's lines are fetched and discarded. The loop only steps through the rows, so the
    // same read happens as in the data layer.
    QSqlQuery itens = executa(db, QStringLiteral("SELECT ID FROM MESA WHERE MESA = ?"), {c.numero});
    while (itens.next()) {
    }
    // Adding one and reading the new value happen in a single statement. With NUMERADOR NULL,
    // COALESCE makes the first number 1. This n then serves as NFISCAL, NOTA and CONTROLE below.
    QSqlQuery numerador = executa(
        db, QStringLiteral(
                "UPDATE EMPRESA SET NUMERADOR = COALESCE(NUMERADOR, 0) + 1 RETURNING NUMERADOR"));
    numerador.next();
    const int n = numerador.value(0).toInt();
    QSqlQuery caixa =
        executa(db, QStringLiteral("SELECT FIRST 1 CAIXA FROM CONTCAIXA ORDER BY ID"));
    caixa.next();
    const int cx = caixa.value(0).toInt();
    executa(db, QStringLiteral("UPDATE CLIENTES SET ULTFATURA = ? WHERE CODIGO = ?"),
            {f.venda.hoje, k});
    // One RECARQ row is written per title in the plan, each with a duplicate built from its method
    // code and n.
    for (const TituloVenda& t : f.plano.titulos)
        executa(db,
                QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, BAIXA, CODIGO, NOME, EMISSAO, "
                               "VENCIMENTO, VENDEDOR, NFISCAL, CAIXA, VALOR) VALUES "
                               "(GEN_ID(RECARQ, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {duplicataDoTitulo(t.cd, n), d, k, f.venda.nomeCliente, d, d, c.vendedor, n, cx,
                 t.valor});
    executa(db,
            QStringLiteral("INSERT INTO FATURA (ID, NOTA, CAIXA, DATA, CLIENTE, VALOR, VENDEDOR, "
                           "COMANDA) VALUES (GEN_ID(FATURA, 1), ?, ?, ?, ?, ?, ?, ?)"),
            {n, cx, d, f.venda.nomeCliente, f.plano.devido, c.vendedor, c.numero});
    // The two SERVICO rows with fixed TIPO 2 and 6 carry the sale value and the discount under the
    // same CONTROLE n.
    executa(db,
            QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, CODIGO, COMANDA, "
                           "CLIENTE) VALUES (GEN_ID(SERVICO, 1), ?, 2, ?, ?, 0, ?, ?)"),
            {d, f.plano.valorVenda, n, comanda, k});
    executa(db,
            QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, COMANDA, CAIXA) "
                           "VALUES (GEN_ID(SERVICO, 1), ?, 6, ?, ?, ?, ?)"),
            {d, f.plano.desconto, n, comanda, cx});
    // The loop reads f.plano.itens at the ticket's index i, so the plan needs at least as many
    // lines as the ticket.
    for (qsizetype i = 0; i < c.itens.size(); ++i) {
        const ItemVenda& item = c.itens[i];
        const LinhaItemVenda& linha = f.plano.itens[i];
        const QString historico = historicoSaida(f.venda.cliente, item.valor);
        if (!item.ehComposicao()) {
            // The CAST makes the bound code compare as text against the string codes written by
            // preparaBanco. FIRST 1 ORDER BY ID takes the oldest match.
            QSqlQuery p = executa(db,
                                  QStringLiteral("SELECT FIRST 1 ID, PESO FROM PRODUTOS WHERE "
                                                 "CODIGO = CAST(? AS VARCHAR(40)) ORDER BY ID"),
                                  {item.codigo});
            p.next();
            const QVariant id = p.value(0);
            const QVariant peso = p.value(1);
            // For product 1 sold once, ESTGERAL goes from 1,000,000 to 999,999.
            executa(db,
                    QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) - ? "
                                   "WHERE ID = ?"),
                    {item.quant, id});
            executa(
                db,
                QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, "
                               "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE, CODIGO) VALUES "
                               "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d, historico, item.quant, n, c.vendedor, item.valor, comanda, cx, k, item.codigo});
            // The product's PESO is written as the line's COMISSAO.
            executa(db,
                    QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CAIXA, VALOR, COMANDA, "
                                   "CLIENTE, CODIGO, SERVICONOME, SERVICO, CONTROLE, COMISSAO) "
                                   "VALUES (GEN_ID(SERVICO, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {d, linha.tipo, cx, linha.valor, comanda, k, item.func, item.nome, item.codigo,
                     n, peso});
            continue;
        }
        // Composition lines take this branch. Its commission comes from KITMASTER, not from PESO.
        const QString kit = item.codigoComposicao();
        QSqlQuery m = executa(db,
                              QStringLiteral("SELECT FIRST 1 COMISSAO FROM KITMASTER WHERE "
                                             "CODIGO = CAST(? AS VARCHAR(40)) ORDER BY ID"),
                              {kit});
        m.next();
        const QVariant comissao = m.value(0);
        QSqlQuery componentes = executa(db,
                                        QStringLiteral("SELECT CODPROD, QUANT FROM KITPROD "
                                                       "WHERE CODIGO = CAST(? AS VARCHAR(40)) "
                                                       "ORDER BY ID"),
                                        {kit});
        // The components are copied out first, so every statement inside the next loop runs after
        // the component query has been fully read.
        QList<std::pair<QString, double>> lista;
        while (componentes.next())
            lista << std::pair{componentes.value(0).toString(), componentes.value(1).toDouble()};
        // Each component's exit is the item quantity times its share, for example 1 × 0.5 = 0.5,
        // written to ESTFIC and subtracted from ESTGERAL.
        for (const auto& [produto, quant] : lista) {
            QSqlQuery p = executa(db,
                                  QStringLiteral("SELECT FIRST 1 ID, PESO FROM PRODUTOS WHERE "
                                                 "CODIGO = CAST(? AS VARCHAR(40)) ORDER BY ID"),
                                  {produto});
            p.next();
            const QVariant id = p.value(0);
            executa(db,
                    QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, CODIGO, "
                                   "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                                   "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {d, historico, item.quant * quant, produto, c.vendedor, item.valor, comanda, cx,
                     k});
            executa(db,
                    QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) - ? "
                                   "WHERE ID = ?"),
                    {item.quant * quant, id});
        }
        // The composition itself also gets an exit row, with its name as history and no product
        // code.
        executa(db,
                QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, VENDEDOR, "
                               "VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                               "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d, item.nome, item.quant, n, c.vendedor, item.valor, comanda, cx, k});
        // Here CODIGO receives item.func, and COMISSAO the value read from KITMASTER.
        executa(db,
                QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, CODIGO, "
                               "COMANDA, CLIENTE, CAIXA, SERVICONOME, COMISSAO) VALUES "
                               "(GEN_ID(SERVICO, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d, linha.tipo, linha.valor, n, item.func, comanda, k, cx, item.nome, comissao});
    }
    // The ticket's lines are deleted last, after every row derived from them has been written.
    executa(db, QStringLiteral("DELETE FROM MESA WHERE MESA = ?"), {c.numero});
    if (!db.commit())
        falha(QStringLiteral("commit"), db.lastError().text());
    // The new numerator value is returned so DoNotOptimize has a result to keep.
    return n;
}

void FechaComanda10Itens_QSqlQuery(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Fechamento f = abreComanda(proximaComanda());
        state.ResumeTiming();
        // Same timing shape as the gravaVenda benchmark, so the two figures compare only the
        // closing itself.
        benchmark::DoNotOptimize(fechaCru(f));
    }
}
BENCHMARK(FechaComanda10Itens_QSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Instruction counts, stable where times are not: under
//   valgrind --tool=callgrind --instr-atstart=no fechamento_bench --instrucoes camada|cru
// one closing is run unmeasured (the engine's first reads of its metadata),
// then ten are collected, and callgrind's total divided by ten is the cost of
// one closing.
int contaInstrucoes(const QString& qual) {
    // Any argument other than "camada" or "cru" returns 1 without running a closing.
    const bool camada = qual == QStringLiteral("camada");
    if (!camada && qual != QStringLiteral("cru"))
        return 1;
    // Eleven closings run. Instrumentation starts only for i = 1..10, and it starts after
    // abreComanda, so ticket setup is never counted.
    for (int i = 0; i <= 10; ++i) {
        const Fechamento f = abreComanda(proximaComanda());
        if (i > 0)
            CALLGRIND_START_INSTRUMENTATION;
        if (camada)
            benchmark::DoNotOptimize(gravaVenda(conexaoDeMedida(), f.venda, f.plano).controle);
        else
            benchmark::DoNotOptimize(fechaCru(f));
        // Instrumentation stops after every closing, so the next ticket's setup stays out of the
        // count.
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The application object is created before any database work.
    QCoreApplication app(argc, argv);
    preparaBanco();
    {
        // Each run starts its ticket numbers from 1 again.
        QSqlDatabase db = conexaoDeMedida().db();
        // Leftover tickets are deleted, so numbers counted again from 1 by proximaComanda do not
        // meet existing rows.
        executa(db, QStringLiteral("DELETE FROM MESA"));
        executa(db, QStringLiteral("DELETE FROM CABMESA"));
    }
    // Only the exact form "--instrucoes <kind>" takes the instruction-count path. Any other
    // arguments go to rodaMedidas.
    if (argc == 3 && QByteArray(argv[1]) == "--instrucoes")
        return contaInstrucoes(QString::fromLatin1(argv[2]));
    return rodaMedidas(argc, argv);
}
