// The balance rule of the current account: which rows a client's receivables
// make at each moment, their histories, their order and the running balance;
// and the debtors contribution that must add up to the same balance.

#include "receivables/ExtratoConta.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString kMaria = QStringLiteral("MARIA DA SILVA");

// Every date in the cases is a day of one fixed month, so expected rows give only the day number
// and are compared through this same helper.
QDate dia(int d) {
    return QDate(2024, 3, d);
}

// A sale title of the closing: issued and due on the sale date, settled that
// day when paid at once.
LinhaRecebimento titulo(qint64 id, const QString& duplicata, const QString& nome, int data,
                        double valor, bool pago) {
    // The fields go in order: id, duplicate number, client name, issue date, due date, settlement
    // date, value. An invalid QDate in the settlement slot marks the title as still open.
    return {id, duplicata, nome, dia(data), dia(data), pago ? dia(data) : QDate(), valor};
}

// A current-account entry: a debit stays open, a credit is settled at once.
LinhaRecebimento entrada(qint64 id, const QString& historico, int data, double valor,
                         bool credito) {
    // The history goes in the name slot behind a leading colon, which is why expected rows read
    // ":PAGAMENTO". There is no duplicate number and no due date, so these rows are expected with
    // comVencimento false.
    return {id,        QString(), QStringLiteral(":") + historico,
            dia(data), QDate(),   credito ? dia(data) : QDate(),
            valor};
}

// debito, credito and saldo are compared with the row's valor, custo and juros fields. entrada is
// the id of the source row, and 0 in the printed form. comVencimento checks only whether a due
// date exists.
struct Esperada {
    int data;
    const char* historico;
    double debito, credito, saldo;
    qint64 entrada;
    bool comVencimento;
};

struct Caso {
    const char* descricao;
    QList<LinhaRecebimento> linhas;
    MomentoExtrato momento;
    QList<Esperada> esperadas;
};

std::ostream& operator<<(std::ostream& saida, const Caso& caso) {
    return saida << caso.descricao;
}

class RegraDoSaldo : public ::testing::TestWithParam<Caso> {};

TEST_P(RegraDoSaldo, LinhasHistoricosEOSaldo) {
    const Caso& caso = GetParam();
    const QList<LinhaExtrato> extrato = extratoDoCliente(caso.linhas, kMaria, caso.momento);
    // Asserting the size first keeps the loop from indexing past the shorter list.
    ASSERT_EQ(extrato.size(), caso.esperadas.size());
    for (int i = 0; i < extrato.size(); ++i) {
        SCOPED_TRACE(i);
        const LinhaExtrato& linha = extrato[i];
        const Esperada& e = caso.esperadas[i];
        EXPECT_EQ(linha.data, dia(e.data));
        EXPECT_EQ(linha.historico, QString::fromUtf8(e.historico));
        EXPECT_DOUBLE_EQ(linha.valor, e.debito);
        EXPECT_DOUBLE_EQ(linha.custo, e.credito);
        EXPECT_DOUBLE_EQ(linha.juros, e.saldo);
        EXPECT_EQ(linha.entrada, e.entrada);
        EXPECT_EQ(linha.vencimento.isValid(), e.comVencimento);
    }
}

// Title 1 is open for 50 on day 1, sale 2 of 30 is paid at once on day 6, and credit 3 of 20 falls
// on day 5.
const LinhaRecebimento kAberto50 = titulo(1, QStringLiteral("04-000125"), kMaria, 1, 50, false);
const LinhaRecebimento kPago30 = titulo(2, QStringLiteral("01-000130"), kMaria, 6, 30, true);
const LinhaRecebimento kCredito20 = entrada(3, QStringLiteral("PAGAMENTO"), 5, 20, true);

// Worked balances. 50 then a credit of 20 ends at 30. At SaidaDoCodigo the paid sale gives a debit
// and a payment of one id, 30 then 0, but it gives nothing at Atualizacao. After Confirmacao only
// the credit stays, so -20. Renamed titles become entries under their name: -30, then +45 gives
// 15. Equal dates keep reading order: 50, 45, 75, 45. The printed form adds title 8, which has no
// due date, as a payment only: -20+30-30-12 = -32.
INSTANTIATE_TEST_SUITE_P(
    ContaCorrente, RegraDoSaldo,
    ::testing::Values(
        Caso{"titulo aberto de 50 e um C de 20",
             {kAberto50, kCredito20},
             MomentoExtrato::SaidaDoCodigo,
             {{1, "-000125 Debito na CC / Ti", 50, 0, 50, 1, true},
              {5, ":PAGAMENTO", 0, 20, 30, 3, false}}},
        Caso{"venda paga na hora: par ao sair do codigo",
             {kPago30},
             MomentoExtrato::SaidaDoCodigo,
             {{6, "-000130 Debito na CC / Ti", 30, 0, 30, 2, true},
              {6, "01-000130 Pagamento do Ti", 0, 30, 0, 2, true}}},
        Caso{"venda paga na hora: nada ao atualizar", {kPago30}, MomentoExtrato::Atualizacao, {}},
        Caso{"venda paga na hora: nada apos confirmar",
             {kPago30, kCredito20},
             MomentoExtrato::Confirmacao,
             {{5, ":PAGAMENTO", 0, 20, -20, 3, false}}},
        Caso{"historico do credito apos uma exclusao",
             {kPago30},
             MomentoExtrato::Exclusao,
             {{6, "-000130 Debito na CC / Ti", 30, 0, 30, 2, true},
              {6, "Pagamento do Titulo 01-00", 0, 30, 0, 2, true}}},
        Caso{"cliente renomeado: titulos contam como lancamentos",
             {titulo(4, QStringLiteral("01-000110"), QStringLiteral("MARIA SILVA"), 2, 30, true),
              titulo(5, QStringLiteral("04-000111"), QStringLiteral("MARIA SILVA"), 3, 45, false)},
             MomentoExtrato::SaidaDoCodigo,
             {{2, "MARIA SILVA", 0, 30, -30, 4, true}, {3, "MARIA SILVA", 45, 0, 15, 5, true}}},
        Caso{"historico cortado em 25",
             {entrada(6, QStringLiteral("PAGAMENTO REFERENTE A MARCO DE 2024"), 4, 80, false)},
             MomentoExtrato::SaidaDoCodigo,
             {{4, ":PAGAMENTO REFERENTE A MA", 80, 0, 80, 6, false}}},
        Caso{"ordem por data, mesma data na ordem de leitura, saldo nessa ordem",
             {kPago30, kAberto50, entrada(7, QStringLiteral("ACERTO"), 1, 5, true)},
             MomentoExtrato::SaidaDoCodigo,
             {{1, "-000125 Debito na CC / Ti", 50, 0, 50, 1, true},
              {1, ":ACERTO", 0, 5, 45, 7, false},
              {6, "-000130 Debito na CC / Ti", 30, 0, 75, 2, true},
              {6, "01-000130 Pagamento do Ti", 0, 30, 45, 2, true}}},
        Caso{
            "extrato impresso: fatura e pagamento, sem vencimento nem numero",
            {kPago30, kCredito20,
             // A settled title of the client without a due date shows only its payment.
             LinhaRecebimento{8, QStringLiteral("02-000140"), kMaria, dia(7), QDate(), dia(8), 12}},
            MomentoExtrato::Impresso,
            {{5, ":PAGAMENTO", 0, 20, -20, 0, false},
             {6, "Fatura do Titulo 01-00013", 30, 0, 10, 0, false},
             {6, "Pag do Titulo 01-000130", 0, 30, -20, 0, false},
             {8, "Pag do Titulo 02-000140", 0, 12, -32, 0, false}}},
        Caso{
            "linha sem emissao nem baixa nao conta",
            {LinhaRecebimento{9, QString(), QStringLiteral(":NADA"), QDate(), QDate(), QDate(), 9}},
            MomentoExtrato::SaidaDoCodigo,
            {}}));

// The debtors listing adds each row's contribution: the same figure the
// statement ends on, for every client whose titles still carry the name.
TEST(ContribuicaoDevedor, SomaEOSaldoFinalDoExtrato) {
    const QList<QList<LinhaRecebimento>> clientes = {
        {kAberto50, kCredito20},
        {kPago30},
        {kPago30, kAberto50, entrada(7, QStringLiteral("ACERTO"), 1, 5, true)},
        {entrada(10, QStringLiteral("ADIANTADO"), 2, 100, true), kAberto50},
        {entrada(11, QStringLiteral("DEBITO"), 2, 12.35, false),
         entrada(12, QStringLiteral("PAGO"), 3, 12.30, true)},
    };
    // Worked: 50-20 = 30; the paid sale nets 0; 50-5+30-30 = 45; an advance of 100 against 50
    // gives -50; 12.35-12.30 = 0.05, hence the tolerance below.
    const double saldos[] = {30, 0, 45, -50, 0.05};
    for (int i = 0; i < clientes.size(); ++i) {
        SCOPED_TRACE(i);
        double soma = 0;
        for (const LinhaRecebimento& linha : clientes[i])
            soma += contribuicaoDevedor(linha, kMaria);
        // The per-row contributions alone must reach the balance, with no statement built.
        EXPECT_NEAR(soma, saldos[i], 1e-9);
        // The last running balance must agree at both moments. An empty statement counts as zero,
        // as the paid sale gives at Atualizacao.
        for (MomentoExtrato momento :
             {MomentoExtrato::SaidaDoCodigo, MomentoExtrato::Atualizacao}) {
            const QList<LinhaExtrato> extrato = extratoDoCliente(clientes[i], kMaria, momento);
            EXPECT_NEAR(extrato.isEmpty() ? 0 : extrato.last().juros, saldos[i], 1e-9);
        }
    }
}

} // namespace
