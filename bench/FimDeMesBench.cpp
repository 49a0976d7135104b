// The month-end reports over five years of a busy salon: each report's
// selection step through its own dialog, beside the best single statement
// that gives the same figures on the same rows and, where it can still be
// run, the way the report read before; interleaved, one after the other in
// every iteration, so that a busy machine slows all of them alike.
//
//   build/bench/fimdemes_bench [--benchmark_filter=...]
//
// The installation ("month-end"): 50,000 clients, 2,000 products, 20
// professionals, 1,000,000 SERVICO rows over five years (the last month
// 30,000 lines of professional 1), 510,000 ESTFIC rows (the exit of every
// product line, 10,000 movements of product 000001), 250,000 RECARQ rows;
// then 250,000 PAGARQ rows and product 000002's 120,000 movements, 100,000
// of them in 2025. Made by the first run under build/bench-fimdemes (kept).
// Counters: each step's median time in ms and the ratio of the program to
// the statement (median, lowest and highest of the iterations).
// Figures go into docs/PERFORMANCE.md.

#include "BancoDeMedida.h"
#include "ModulosDeMedida.h"

#include "cash/RelatorioCaixa.h"
#include "core/Globais.h"
#include "data/AtualizaEsquema.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "payables/UnitRelPeriodoX.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "receivables/ExtratoConta.h"
#include "receivables/GrupoRadio.h"
#include "receivables/SaldoDevedores.h"
#include "receivables/UnitFecMes.h"
#include "receivables/UnitRelPag.h"
#include "receivables/UnitRelPeriodo.h"
#include "staff/UnitComissao.h"
#include "stock/UnitFicMov2.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

QString raiz() {
    return QStringLiteral(VELUNE_BENCH_DIR);
}

constexpr int kDias = 1825; // five years, one cash a day (cash = day + 1)
constexpr int kServicosAntigos = 970000;
constexpr int kServicosDoMes = 30000; // the last 30 days, professional 1
const QDate kPrimeiroDia(2021, 1, 1);

// One statement run by the engine for I from `de` to `ate`.
void porLinha(Connection& banco, int de, int ate, const QString& corpo) {
    executa(banco.db(),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I <= %2) "
                           "DO BEGIN %3; I = I + 1; END END")
                .arg(de)
                .arg(ate)
                .arg(corpo));
}

// The connection that fills the installation's database.
void conecta(Connection& salao, const QString& pasta) {
    salao.setDatabase(pasta + QStringLiteral("/DUROSALAO22.FDB"));
    if (!salao.connect())
        falha(QStringLiteral("conexão"), salao.lastError());
}

// Made once: the empty databases from sql/, then the rows by the engine.
void preparaBanco() {
    const QString pasta = raiz() + QStringLiteral("/salao");
    if (!criaBancoVazio(pasta))
        return;
    Connection salao(QStringLiteral("enche"));
    conecta(salao, pasta);
    porLinha(
        salao, 1, 50000,
        QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, FAX, LIMITE) VALUES (:I, :I, "
                       "'CLIENTE ' || LPAD(:I, 6, '0'), '(11) 5555-' || LPAD(MOD(:I, 10000), 4, "
                       "'0'), NULL)"));
    porLinha(
        salao, 1, 2000,
        QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CUSTO, PESO, ESTGERAL) VALUES "
                       "(:I, LPAD(:I, 6, '0'), 'PRODUTO ' || :I, MOD(:I, 50) + 0.5, 10, 100)"));
    porLinha(salao, 1, 20,
             QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME, ALUGUEL) VALUES (:I, :I, "
                            "'PROFISSIONAL ' || :I, 100)"));
    // Sale lines: a product line (with its exit) every second row, the other a
    // service; 1 paid at once, 9 by card, 7 on account, a sale row now and then.
    const QString linha = QStringLiteral(
        "INSERT INTO SERVICO (ID, DATA, TIPO, CODIGO, VALOR, CONTROLE, CLIENTE, CAIXA, SERVICO, "
        "COMISSAO, SERVICONOME, COMANDA) VALUES (:I, DATEADD(%1 DAY TO DATE '2021-01-01'), "
        "DECODE(MOD(:I, 10), 6, 9, 7, 9, 8, 7, 9, 2, 1), %2, MOD(:I, 300) + 0.5, :I, %3, %1 + 1, "
        "IIF(MOD(:I, 2) = 0, LPAD(MOD(:I, 2000) + 1, 6, '0'), NULL), 10, "
        "IIF(MOD(:I, 2) = 0, 'SHAMPOO', 'CORTE FEMININO'), LPAD(MOD(:I, 50), 4, '0')); "
        "IF (MOD(:I, 2) = 0) THEN INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, SAIDA, "
        "NFISCAL, VALOR, CAIXA, CLIENTE) VALUES (:I, LPAD(MOD(:I, 2000) + 1, 6, '0'), "
        "DATEADD(%1 DAY TO DATE '2021-01-01'), 'Cli: 1   Valor: 10', DECODE(MOD(:I, 8), 0, 1, "
        "2, 2, 4, 3, 0.5), :I, 10, %1 + 1, %3)");
    porLinha(salao, 1, kServicosAntigos,
             linha.arg(QStringLiteral("(:I / 532)"), QStringLiteral("MOD(:I, 20) + 1"),
                       QStringLiteral("MOD(:I * 13, 50000) + 1")));
    porLinha(salao, kServicosAntigos + 1, kServicosAntigos + kServicosDoMes,
             linha.arg(QStringLiteral("(%1 - 30 + MOD(:I, 30))").arg(kDias), QStringLiteral("1"),
                       QStringLiteral("MOD(:I, 50000) + 1")));
    // Product 000001's own history: 2,000 movements a year, entries and exits.
    porLinha(
        salao, 1, 10000,
        QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA) VALUES "
                       "(2000000 + :I, '000001', DATEADD(:I * %1 / 10000 DAY TO DATE "
                       "'2021-01-01'), 'MOVIMENTO', IIF(MOD(:I, 2) = 0, 3, NULL), "
                       "IIF(MOD(:I, 2) = 1, 2, NULL))")
            .arg(kDias));
    // Receivables: sale titles of six methods (one in five left on account,
    // due a month later) and, one row in ten, a current-account payment.
    porLinha(
        salao, 1, 250000,
        QStringLiteral(
            "IF (MOD(:I, 10) = 9) THEN INSERT INTO RECARQ (ID, CODIGO, NOME, EMISSAO, BAIXA, "
            "VALOR, CAIXABAIXA) VALUES (:I, MOD(:I * 7, 50000) + 1, ':PAGAMENTO', "
            "DATEADD(:I / 137 DAY TO DATE '2021-01-01'), DATEADD(:I / 137 DAY TO DATE "
            "'2021-01-01'), 20, :I / 137 + 1); ELSE INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, "
            "NOME, EMISSAO, VENCIMENTO, BAIXA, VALOR, CAIXA, VENDEDOR, NFISCAL) VALUES (:I, "
            "LPAD(MOD(:I, 6) + 1, 2, '0') || '-' || LPAD(:I, 6, '0'), MOD(:I * 7, 50000) + 1, "
            "'CLIENTE ' || LPAD(MOD(:I * 7, 50000) + 1, 6, '0'), DATEADD(:I / 137 DAY TO DATE "
            "'2021-01-01'), DATEADD(:I / 137 + IIF(MOD(:I, 5) = 4, 30, 0) DAY TO DATE "
            "'2021-01-01'), IIF(MOD(:I, 5) = 4, NULL, DATEADD(:I / 137 DAY TO DATE "
            "'2021-01-01')), MOD(:I, 200) + 10.5, :I / 137 + 1, MOD(:I, 20) + 1, :I)"));
    for (const auto& [sequencia, n] :
         {std::pair{"CLIENTES", 50000}, std::pair{"PRODUTOS", 2000}, std::pair{"VENDEDOR", 20},
          std::pair{"SERVICO", kServicosAntigos + kServicosDoMes}, std::pair{"ESTFIC", 2010000},
          std::pair{"RECARQ", 250000}})
        executa(salao.db(), QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2")
                                .arg(QString::fromLatin1(sequencia))
                                .arg(n));
    executa(salao.db(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DO MES'"));
    marcaBancoPronto(pasta);
}

// The rows the listings of a busy year need, added with a mark of their own so
// that an installation made before them gets them too: 250,000 payable titles
// over the five years (137 a day, due a month later, one in five still open,
// numbered out of date order as suppliers number them) and product 000002's
// ledger, 20,000 movements over the first four years (some without a date)
// and 100,000 in the last.
void preparaListagens() {
    const QString pasta = raiz() + QStringLiteral("/salao");
    const QString marca = pasta + QStringLiteral("/.listagens");
    if (QFile::exists(marca))
        return;
    std::fprintf(stderr, "acrescentando as linhas das listagens ...\n");
    Connection salao(QStringLiteral("enche-listagens"));
    conecta(salao, pasta);
    porLinha(salao, 1, 250000,
             QStringLiteral(
                 "INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, "
                 "VALOR, JUROS, TIPO) VALUES (:I, 'NF' || LPAD(MOD(:I * 7919, 1000000), 6, '0'), "
                 "MOD(:I, 300) + 1, 'FORNECEDOR ' || LPAD(MOD(:I, 300) + 1, 3, '0'), "
                 "DATEADD(:I / 137 DAY TO DATE '2021-01-01'), DATEADD(:I / 137 + 30 DAY TO DATE "
                 "'2021-01-01'), IIF(MOD(:I, 5) = 4, NULL, DATEADD(:I / 137 + 30 DAY TO DATE "
                 "'2021-01-01')), MOD(:I, 500) + 20.5, 0, MOD(:I, 5) + 1)"));
    porLinha(salao, 1, 120000,
             QStringLiteral(
                 "INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, NFISCAL) VALUES "
                 "(3000000 + :I, '000002', IIF(:I <= 20000 AND MOD(:I, 5000) = 0, NULL, "
                 "DATEADD(IIF(:I <= 20000, (:I - 1) * 1461 / 20000, 1461 + (:I - 20001) * 365 / "
                 "100000) DAY TO DATE '2021-01-01')), 'MOVIMENTO DO PRODUTO 000002 NO BALCAO "
                 "' || :I, IIF(MOD(:I, 2) = 0, 3, NULL), IIF(MOD(:I, 2) = 1, 2, NULL), "
                 "IIF(MOD(:I, 3) = 0, :I, NULL))"));
    executa(salao.db(), QStringLiteral("ALTER SEQUENCE PAGARQ RESTART WITH 250000"));
    executa(salao.db(), QStringLiteral("ALTER SEQUENCE ESTFIC RESTART WITH 3120000"));
    QFile pronto(marca);
    pronto.open(QIODevice::WriteOnly);
}

// The program's data module over the installation, as the start-up leaves it.
void usaBanco() {
    if (LOGON)
        return;
    qputenv("DUROMEK_DIR", raiz().toUtf8());
    LOGON = new TLOGON;
    LOGON->DataModuleCreate();
    if (!LOGON->Logon.isConnected())
        falha(QStringLiteral("logon"), LOGON->Logon.lastError());
    // The schema upkeep of the start-up: indexes an earlier run's database lacks.
    QString erro;
    if (!AtualizaEsquema(LOGON->Logon, &erro))
        falha(QStringLiteral("AtualizaEsquema"), erro);
    Tabela = new TTabela(*LOGON);
    NomeOperador = QStringLiteral("DUROMEK");
}

Connection& conexao() {
    return LOGON->Logon;
}

// Every row of a statement fetched, every value read.
int cru(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q = executa(conexao().db(), sql, valores);
    int linhas = 0;
    const int colunas = q.record().count();
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++linhas;
    }
    return linhas;
}

// The steps of one report run one after the other in every iteration, the
// first step first in odd iterations and last in even ones, so that neither
// always meets a cache the other warmed. Counters: each step's median in ms,
// the median of the per-iteration ratio of the first (the program) to the
// second (the best statement), and that ratio's lowest and highest.
struct Passo {
    const char* nome;
    std::function<int()> roda; // the rows it gave
};

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

void intercala(benchmark::State& state, const std::vector<Passo>& passos) {
    std::vector<std::vector<double>> ms(passos.size());
    std::vector<int> linhas(passos.size(), 0);
    std::vector<double> razoes;
    size_t volta = 0;
    for (auto _ : state) {
        std::vector<double> desta(passos.size(), 0);
        for (size_t k = 0; k < passos.size(); ++k) {
            const size_t i = volta % 2 ? passos.size() - 1 - k : k;
            QElapsedTimer relogio;
            relogio.start();
            linhas[i] = passos[i].roda();
            desta[i] = double(relogio.nsecsElapsed()) / 1e6;
            ms[i].push_back(desta[i]);
        }
        razoes.push_back(desta[0] / desta[1]);
        ++volta;
    }
    for (size_t i = 0; i < passos.size(); ++i) {
        state.counters[std::string(passos[i].nome) + "_ms"] = mediana(ms[i]);
        state.counters[std::string(passos[i].nome) + "_linhas"] = linhas[i];
    }
    state.counters["razao"] = mediana(razoes);
    state.counters["razao_min"] = *std::min_element(razoes.begin(), razoes.end());
    state.counters["razao_max"] = *std::max_element(razoes.begin(), razoes.end());
}

// ---------------------------------------------------------------- commission

class ComissaoAberta : public TFormComissao {
public:
    using TFormComissao::selecionaLinhas;
};

void Comissao_UmMes(benchmark::State& state) {
    usaBanco();
    ComissaoAberta janela;
    janela.EditCaixa1->setText(QString::number(kDias - 29));
    janela.EditCaixa2->setText(QString::number(kDias));
    janela.ComboAtendente->setEditText(QStringLiteral("00001 PROFISSIONAL 1"));
    const QVariantList faixa{kDias - 29, kDias};
    std::vector<Passo> passos{
        {"programa", [&] { return int(janela.selecionaLinhas()->rowCount()); }},
        // Each code is one client, one product and, per sale, one exit here.
        {"comando",
         [&] {
             return cru(QStringLiteral(
                            "SELECT S.ID, S.DATA, S.TIPO, S.CODIGO, S.VALOR, S.CONTROLE, "
                            "S.CLIENTE, S.CAIXA, S.SERVICO, S.COMISSAO, S.SERVICONOME, S.COMANDA, "
                            "C.NOME, COALESCE(P.CUSTO, 0) * COALESCE(E.SAIDA, 1) FROM SERVICO S "
                            "LEFT JOIN CLIENTES C ON C.CODIGO = S.CLIENTE LEFT JOIN PRODUTOS P ON "
                            "P.CODIGO = S.SERVICO LEFT JOIN ESTFIC E ON E.NFISCAL = S.CONTROLE AND "
                            "E.CODIGO = S.SERVICO WHERE S.CAIXA >= ? AND S.CAIXA <= ? AND "
                            "S.CODIGO = 1 AND S.TIPO IN (1, 9, 7) ORDER BY S.CAIXA, S.ID"),
                        faixa);
         }},
    };
    if (state.range(0) == 1)
        // Before: the lines, then one select per client and per product code.
        passos.push_back({"antes", [&] {
                              QSqlQuery q = executa(
                                  conexao().db(),
                                  QStringLiteral("SELECT CLIENTE, SERVICO FROM SERVICO WHERE "
                                                 "CAIXA >= ? AND CAIXA <= ? AND CODIGO = 1 AND "
                                                 "TIPO IN (1, 9, 7)"),
                                  faixa);
                              QSet<qint64> clientes;
                              QSet<QString> produtos;
                              int n = 0;
                              while (q.next()) {
                                  clientes.insert(q.value(0).toLongLong());
                                  if (!q.value(1).toString().isEmpty())
                                      produtos.insert(q.value(1).toString());
                                  ++n;
                              }
                              QSqlQuery nome(conexao().db());
                              nome.prepare(QStringLiteral("SELECT FIRST 1 NOME FROM CLIENTES "
                                                          "WHERE CODIGO = ? ORDER BY ID"));
                              for (qint64 c : std::as_const(clientes)) {
                                  nome.addBindValue(c);
                                  nome.exec();
                                  nome.next();
                              }
                              QSqlQuery custo(conexao().db());
                              custo.prepare(QStringLiteral("SELECT FIRST 1 CUSTO FROM PRODUTOS "
                                                           "WHERE CODIGO = ? ORDER BY ID"));
                              for (const QString& p : std::as_const(produtos)) {
                                  custo.addBindValue(p);
                                  custo.exec();
                                  custo.next();
                              }
                              return n;
                          }});
    intercala(state, passos);
}

// ---------------------------------------------------------------- titles by period

class TitulosAberta : public TFormRelPag {
public:
    using TFormRelPag::selecionaLinhas;
};

void Titulos_UmMes(benchmark::State& state) {
    usaBanco();
    const bool porVencimento = state.range(0) == 1;
    TitulosAberta janela;
    const QDate inicio = kPrimeiroDia.addDays(kDias - 31);
    const QDate fim = kPrimeiroDia.addDays(kDias - 1);
    janela.MaskEdit1->setDate(inicio);
    janela.MaskEdit2->setDate(fim);
    janela.GrupoOrdem->defineIndice(porVencimento ? 1 : 0);
    const QString coluna = porVencimento ? QStringLiteral("VENCIMENTO") : QStringLiteral("EMISSAO");
    intercala(state,
              {
                  {"programa", [&] { return int(janela.selecionaLinhas()->rowCount()); }},
                  {"comando",
                   [&] {
                       return cru(QStringLiteral("SELECT * FROM RECARQ WHERE %1 BETWEEN ? AND ? "
                                                 "ORDER BY %1")
                                      .arg(coluna),
                                  {inicio, fim});
                   }},
                  // Before: the same statement without an index on the date.
                  {"antes",
                   [&] {
                       return cru(QStringLiteral("SELECT * FROM RECARQ WHERE %1 + 0 BETWEEN ? "
                                                 "AND ? ORDER BY %1 + 0")
                                      .arg(coluna),
                                  {inicio, fim});
                   }},
              });
}

// ---------------------------------------------------------------- debtors

// The best grouped statement: every client with the balance of its code, the
// rule written in SQL (TRIM for the name, blanks only).
const QString kDevedoresNumComando = QStringLiteral(
    "SELECT C.ID, C.CODIGO, C.NOME, C.FAX, C.LIMITE, COALESCE(S.SALDO, 0) FROM CLIENTES C "
    "LEFT JOIN (SELECT R.CODIGO, SUM(IIF(R.EMISSAO IS NOT NULL AND R.VENCIMENTO IS NOT NULL AND "
    "R.BAIXA IS NOT NULL, 0, IIF(R.EMISSAO IS NOT NULL AND (R.BAIXA IS NULL OR (R.VENCIMENTO IS "
    "NOT NULL AND TRIM(R.NOME) = TRIM(N.NOME))), R.VALOR, 0) - IIF(R.BAIXA IS NOT NULL, R.VALOR, "
    "0))) AS SALDO FROM RECARQ R JOIN CLIENTES N ON N.CODIGO = R.CODIGO GROUP BY R.CODIGO) S "
    "ON S.CODIGO = C.CODIGO ORDER BY C.ID");

void Devedores(benchmark::State& state) {
    usaBanco();
    intercala(state, {
                         {"programa",
                          [&] {
                              int devedores = 0;
                              for (const SaldoCliente& s : calculaSaldos(conexao()))
                                  devedores += s.saldo != 0;
                              return devedores;
                          }},
                         {"comando", [&] { return cru(kDevedoresNumComando); }},
                         // Before: the clients, then every receivable row.
                         {"antes",
                          [&] {
                              QHash<qint64, QString> nomes;
                              QSqlQuery c =
                                  executa(conexao().db(),
                                          QStringLiteral("SELECT ID, CODIGO, NOME, FAX, LIMITE "
                                                         "FROM CLIENTES ORDER BY ID"));
                              while (c.next())
                                  nomes.insert(c.value(1).toLongLong(), c.value(2).toString());
                              QHash<qint64, double> saldos;
                              QSqlQuery r =
                                  executa(conexao().db(),
                                          QStringLiteral("SELECT CODIGO, NOME, EMISSAO, "
                                                         "VENCIMENTO, BAIXA, VALOR FROM RECARQ"));
                              while (r.next()) {
                                  LinhaRecebimento l;
                                  l.nome = r.value(1).toString();
                                  l.emissao = r.value(2).toDate();
                                  l.vencimento = r.value(3).toDate();
                                  l.baixa = r.value(4).toDate();
                                  l.valor = r.value(5).toDouble();
                                  const qint64 codigo = r.value(0).toLongLong();
                                  saldos[codigo] += contribuicaoDevedor(l, nomes.value(codigo));
                              }
                              return int(std::count_if(saldos.cbegin(), saldos.cend(),
                                                       [](double s) { return s != 0; }));
                          }},
                     });
}

// ---------------------------------------------------------------- billing per cash

class FaturamentoAberto : public TFormFecMes {
public:
    using TFormFecMes::selecionaLinhas;
};

void Faturamento_UmAno(benchmark::State& state) {
    usaBanco();
    FaturamentoAberto janela;
    janela.Edit1->setText(QString::number(kDias - 364));
    janela.Edit2->setText(QString::number(kDias));
    const QVariantList faixa{kDias - 364, kDias};
    intercala(state,
              {
                  {"programa", [&] { return int(janela.selecionaLinhas()->rowCount()); }},
                  {"comando",
                   [&] {
                       return cru(QStringLiteral("SELECT CAIXA, SUBSTRING(TRIM(DUPLICATA) FROM 1 "
                                                 "FOR 2), SUM(VALOR), MAX(EMISSAO) FROM RECARQ "
                                                 "WHERE CAIXA >= ? AND CAIXA <= ? GROUP BY 1, 2"),
                                  faixa);
                   }},
                  // Before: every title of the range, in title order, split here.
                  {"antes",
                   [&] {
                       // Every column, as the shared table reads them; by position
                       // (the driver describes the columns again on each by-name read).
                       QSqlQuery q = executa(
                           conexao().db(),
                           QStringLiteral("SELECT CAIXA, DUPLICATA, VALOR, EMISSAO, ID, CODIGO, "
                                          "NOME, VENCIMENTO, BAIXA, JUROS, NFISCAL, VENDEDOR, "
                                          "CAIXABAIXA, VALOR1, VALOR3, TIPO, IMPRESSO, TOTAL, "
                                          "VALOR2, BANCO FROM RECARQ WHERE CAIXA >= ? AND "
                                          "CAIXA <= ?"),
                           faixa);
                       struct Titulo {
                           qint64 caixa;
                           QString duplicata;
                           double valor;
                           QDate emissao;
                       };
                       std::vector<Titulo> titulos;
                       while (q.next()) {
                           for (int i = 4; i < 20; ++i)
                               benchmark::DoNotOptimize(q.value(i));
                           titulos.push_back({q.value(0).toLongLong(), q.value(1).toString(),
                                              q.value(2).toDouble(), q.value(3).toDate()});
                       }
                       std::stable_sort(titulos.begin(), titulos.end(),
                                        [](const Titulo& a, const Titulo& b) {
                                            return a.duplicata < b.duplicata;
                                        });
                       std::map<qint64, FaturamentoCaixa> caixas;
                       for (const Titulo& t : titulos)
                           somaTitulo(caixas[t.caixa], t.duplicata, t.valor, t.emissao);
                       return int(caixas.size());
                   }},
              });
}

// ---------------------------------------------------------------- ledger card

class FichaAberta : public TFormFicMov2 {
public:
    using TFormFicMov2::selecionaLinhas;
};

// The card through its dialog beside one statement of its rows and opening
// balance.
std::vector<Passo> passosDaFicha(FichaAberta& janela, const QString& codigo, const QDate& inicio,
                                 const QDate& fim) {
    janela.EditCodigo->setText(codigo);
    janela.MaskEdit1->setDate(inicio);
    janela.MaskEdit2->setDate(fim);
    return {
        {"programa", [&janela] { return int(janela.selecionaLinhas()->rowCount()); }},
        {"comando",
         [codigo, inicio, fim] {
             return cru(QStringLiteral(
                            "SELECT CODIGO, DATA, HISTORICO, ENTRADA, SAIDA, NFISCAL FROM ESTFIC "
                            "WHERE CODIGO = ? AND DATA >= ? AND DATA <= ? UNION ALL SELECT NULL, "
                            "NULL, NULL, SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)), NULL, "
                            "NULL FROM ESTFIC WHERE CODIGO = ? AND DATA < ?"),
                        {codigo, inicio, fim, codigo, inicio});
         }},
    };
}

// Argument: the year of the card, 0 (the first) to 4 (the last): the history
// before the period grows from nothing to four years.
void Ficha_UmAno(benchmark::State& state) {
    usaBanco();
    FichaAberta janela;
    const QDate inicio = kPrimeiroDia.addYears(int(state.range(0)));
    const QDate fim = inicio.addYears(1).addDays(-1);
    std::vector<Passo> passos = passosDaFicha(janela, QStringLiteral("000001"), inicio, fim);
    // Before: the opening balance over the product's whole ledger.
    passos.push_back(
        {"antes", [&] {
             return cru(QStringLiteral("SELECT SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) "
                                       "FROM ESTFIC WHERE CODIGO = ? AND (DATA IS NULL OR "
                                       "DATA < ?)"),
                        {QStringLiteral("000001"), inicio}) +
                    cru(QStringLiteral("SELECT ID, CODIGO, DATA, HISTORICO, "
                                       "ENTRADA, SAIDA, NFISCAL FROM ESTFIC WHERE "
                                       "CODIGO = ? AND DATA >= ? AND DATA <= ? "
                                       "ORDER BY DATA, ID"),
                        {QStringLiteral("000001"), inicio, fim});
         }});
    intercala(state, passos);
}

// ---------------------------------------------------------------- listings of a year

// A period of whole months ending on 30/06/2025.
std::pair<QDate, QDate> meses(int quantos) {
    const QDate fim(2025, 6, 30);
    return {fim.addDays(1).addMonths(-quantos), fim};
}

class TitulosPorVencimento : public TFormRelPeriodo {
public:
    using TFormRelPeriodo::selecionaLinhas;
};

class PagarPorVencimento : public TFormRelPeriodoX {
public:
    using TFormRelPeriodoX::selecionaLinhas;
};

// One whole run of a listing dialog, as the operator makes it: the dialog
// made, its rows selected and copied, the dialog closed (its shared table
// closed with it, so that the next run reads its rows again).
template <class Dialogo> int listagem(const std::pair<QDate, QDate>& periodo) {
    Dialogo janela;
    janela.MaskEdit1->setDate(periodo.first);
    janela.MaskEdit2->setDate(periodo.second);
    janela.GrupoSituacao->defineIndice(2); // "Todos"
    const int linhas = int(janela.selecionaLinhas()->rowCount());
    janela.reject();
    return linhas;
}

// Argument: the months of the period. The receivable titles by due date (the
// listing where the copy was measured) and the payables of the "C. Pagar" tab
// by due date, each beside the statement that reads the same rows in the
// order the listing prints them.
template <class Dialogo> void listagemAoLado(benchmark::State& state, const char* tabela) {
    usaBanco();
    const auto periodo = meses(int(state.range(0)));
    intercala(state, {
                         {"programa", [&] { return listagem<Dialogo>(periodo); }},
                         {"comando",
                          [&] {
                              return cru(QStringLiteral("SELECT * FROM %1 WHERE VENCIMENTO "
                                                        "BETWEEN ? AND ? ORDER BY VENCIMENTO, "
                                                        "DUPLICATA, ID")
                                             .arg(QString::fromLatin1(tabela)),
                                         {periodo.first, periodo.second});
                          }},
                     });
}

void Listagem_Recebiveis(benchmark::State& state) {
    listagemAoLado<TitulosPorVencimento>(state, "RECARQ");
}

void Listagem_Pagar(benchmark::State& state) {
    listagemAoLado<PagarPorVencimento>(state, "PAGARQ");
}

// The ledger card of product 000002 over 2025: 100,000 rows in the year after
// 20,000 before it.
void Ficha_Movimentada(benchmark::State& state) {
    usaBanco();
    FichaAberta janela;
    intercala(state, passosDaFicha(janela, QStringLiteral("000002"), QDate(2025, 1, 1),
                                   QDate(2025, 12, 31)));
}

// The cash report of one cash of the last year, RECARQ holding 250,000 rows:
// its whole reading beside one statement that brings the same figures (the
// titles, the discounts, the expenses, the payments taken in the cash and the
// sale lines with their products' names) and, after them, the titles read as
// they were before, in key order.
void Caixa_Um(benchmark::State& state) {
    usaBanco();
    const int caixa = kDias - 200;
    intercala(
        state,
        {
            {"programa",
             [&] {
                 const MovimentoCaixa m = leMovimentoCaixa(conexao(), caixa);
                 return int(m.formas.size() + m.despesas.size() + m.recebimentos.size() +
                            m.vendas.size());
             }},
            {"comando",
             [&] {
                 return cru(
                     QStringLiteral(
                         "SELECT 'T', DUPLICATA, VALOR + COALESCE(JUROS, 0), CAST(NULL AS "
                         "VARCHAR(50)), ID FROM RECARQ WHERE CAIXA = ? UNION ALL SELECT 'D', "
                         "NULL, SUM(VALOR), NULL, NULL FROM SERVICO WHERE CAIXA = ? AND TIPO = 6 "
                         "UNION ALL SELECT 'X', HISTORICO, VALOR, NULL, ID FROM DESPLOJA WHERE "
                         "CAIXA = ? UNION ALL SELECT 'R', DUPLICATA, IIF(COALESCE(VALOR3, 0) <> "
                         "0, VALOR3, VALOR) + COALESCE(JUROS, 0), CAST(VENCIMENTO AS "
                         "VARCHAR(50)), ID FROM RECARQ WHERE CAIXABAIXA = ? UNION ALL SELECT "
                         "'V', E.CODIGO, E.SAIDA * E.VALOR, P.NOME, E.ID FROM ESTFIC E LEFT "
                         "JOIN PRODUTOS P ON P.CODIGO = E.CODIGO WHERE E.CAIXA = ? AND "
                         "E.NFISCAL > 0"),
                     {caixa, caixa, caixa, caixa, caixa});
             }},
            {"antes",
             [&] {
                 return cru(QStringLiteral("SELECT DUPLICATA, VALOR, JUROS FROM RECARQ WHERE "
                                           "CAIXA = ? ORDER BY ID"),
                            {caixa});
             }},
        });
}

} // namespace

BENCHMARK(Comissao_UmMes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Titulos_UmMes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Devedores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Faturamento_UmAno)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ficha_UmAno)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);
// A month's listing is quick: more of its runs for as steady a median.
BENCHMARK(Listagem_Recebiveis)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(61);
BENCHMARK(Listagem_Recebiveis)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(Listagem_Pagar)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(61);
BENCHMARK(Listagem_Pagar)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(Ficha_Movimentada)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(Caixa_Um)->Unit(benchmark::kMillisecond)->Iterations(41);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    preparaBanco();
    preparaListagens();
    if (const int erro = rodaMedidas(argc, argv))
        return erro;
    soltaModulos();
    return 0;
}
