/*
 * Seeds a test database with a salon's cash day and reads it back for cash-report tests. SetUp
 * writes the company, payment methods, products with opening ledger entries, clients, a cash
 * opening, four sales, expenses and receivable titles, in that order. Each sale is a VendaFixture
 * value built by a static venda function and written by gravaVenda as the rows a ticket close
 * leaves. Every write goes through executa. estoque, estoqueDoRazao and conta query the main
 * database through linhasSql and read a named column of the first row.
 */
#include "support/VendasCaixa.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Sales of cash 7 are dated kDia7; sale 130 of cash 8 is dated kDia8.
const QDate kDia7(2024, 3, 5);
const QDate kDia8(2024, 3, 6);

// Left-pads with zeros to a minimum width of six, e.g. 124 gives "000124"; a longer number keeps
// all its digits.
QString seisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

} // namespace

// If prepare fails, the short-circuit skips exec. Values bind by position, so their order must
// follow the "?" marks. A failure is a non-fatal EXPECT that prints the SQL and driver error, so
// the rest of SetUp still runs.
void CaixaComVendas::executa(const QString& sql, const QVariantList& parametros) {
    QSqlQuery q(LOGON->Logon.db());
    bool ok = q.prepare(sql);
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    ok = ok && q.exec();
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

// Counts a composition item by its own price, not its components. For venda124: 2*25 + 1*7.5 +
// 1*40 = 97.5, and devido is 97.5 - 7.5 = 90, the sum of its titles 50 + 40.
double VendaFixture::total() const {
    double soma = 0;
    for (const ItemFixture& item : itens)
        soma += item.quant * item.valor;
    return soma;
}

// Products must exist before the sales, since gravaVenda decrements their ESTGERAL. Expected stock
// afterwards: 000001 goes 10-2-1-1 = 6, 000002 goes 20-1-2 = 17, 000003 goes 50-2 = 48.
void CaixaComVendas::SetUp() {
    BancoComModulos::SetUp();
    if (HasFatalFailure())
        return;
    // Has no WHERE, so every EMPRESA row is changed. NUMERADOR 130 equals the highest sale
    // controle written below.
    executa(QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA', "
                           "ENDERECO = 'RUA DAS FLORES, 12', CIDADE = 'CAMPINAS', "
                           "ESTADO = 'SP', CNPJ = '12.345.678/0001-90', NUMERADOR = 130"));
    // These members hold the same values written to EMPRESA, so tests can compare report headers
    // against them.
    NomeEmpresa = QStringLiteral("SALAO DA ANA");
    EnderecoEmpresa = QStringLiteral("RUA DAS FLORES, 12");
    CidadeEmpresa = QStringLiteral("CAMPINAS");
    EstadoEmpresa = QStringLiteral("SP");

    // Each method is written with its CD, name and BX code and a VALOR of zero.
    const struct {
        int cd;
        const char* nome;
        const char* bx;
    } formas[] = {{2, "CHEQUE", "S"}, {3, "CARTAO", "C"}, {4, "C/CORRENTE", "N"}};
    // 01 DINHEIRO comes with the installation; the salon adds the others.
    for (const auto& f : formas)
        executa(QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX, VALOR) "
                               "VALUES (GEN_ID(FORMAPAGA, 1), ?, ?, ?, 0)"),
                {f.cd, QString::fromLatin1(f.nome), QString::fromLatin1(f.bx)});

    // Each product is listed with its unit price and opening stock.
    const struct {
        const char* codigo;
        const char* nome;
        double valor;
        double estoque;
    } produtos[] = {{"000001", "SHAMPOO NEUTRO", 25, 10},
                    {"000002", "ESMALTE VERMELHO", 7.5, 20},
                    {"000003", "ALGODAO", 1, 50}};
    // Stock is written both as ESTGERAL and as a dated ESTFIC entry of the same amount, so the two
    // readings agree before any sale.
    for (const auto& p : produtos) {
        executa(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR, ESTGERAL) "
                               "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, ?)"),
                {QString::fromLatin1(p.codigo), QString::fromLatin1(p.nome), p.valor, p.estoque});
        executa(QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, ENTRADA) "
                               "VALUES (GEN_ID(ESTFIC, 1), ?, ?, 'ESTOQUE INICIAL', ?)"),
                {QString::fromLatin1(p.codigo), QDate(2024, 1, 2), p.estoque});
    }
    // These client codes are the ones the sales reference: 12 in sales 124 and 130, 13 in sale
    // 125.
    for (const auto& [codigo, nome] : {std::pair{12, "MARIA DA SILVA"}, {13, "ANA SOUZA"}})
        executa(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                               "VALUES (GEN_ID(CLIENTES, 1), ?, ?)"),
                {codigo, QString::fromLatin1(nome)});

    // Only cash 7 gets an opening row, of 100 on kDia7.
    executa(QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                           "VALUES (GEN_ID(CONTDATA, 1), 7, ?, 100)"),
            {kDia7});
    // Has no WHERE; it sets the cash of every CONTCAIXA row to 8.
    executa(QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 8, NUMEDADOR = 8"));

    // IDs come from generators, so the call order fixes the order of the generated rows.
    gravaVenda(venda124());
    gravaVenda(venda125());
    gravaVenda(venda126());
    gravaVenda(venda130());

    // Cash 7 gets 30 + 12.5 = 42.5 of expenses and cash 8 gets 5.
    const struct {
        int caixa;
        const char* historico;
        double valor;
    } despesas[] = {{7, "PRODUTOS DE LIMPEZA GERAL", 30}, {8, "CAFE", 5}, {7, "LANCHE", 12.5}};
    for (const auto& d : despesas)
        executa(QStringLiteral("INSERT INTO DESPLOJA (ID, DATA, HISTORICO, VALOR, CAIXA) "
                               "VALUES (GEN_ID(DESPLOJA, 1), ?, ?, ?, ?)"),
                {kDia7, QString::fromLatin1(d.historico), d.valor, d.caixa});

    // A current-account payment of ANA taken in cash 7 (no DUPLICATA, no
    // VENCIMENTO), and an older title of cash 5 settled in cash 7 with interest.
    executa(QStringLiteral("INSERT INTO RECARQ (ID, CODIGO, NOME, EMISSAO, BAIXA, VALOR, "
                           "CAIXABAIXA, VALOR3, VALOR1) VALUES (GEN_ID(RECARQ, 1), 13, "
                           "':PAGAMENTO', ?, ?, 15, 7, 15, 15)"),
            {kDia7, kDia7});
    executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                           "VENCIMENTO, BAIXA, VALOR, JUROS, NFISCAL, CAIXA, CAIXABAIXA) "
                           "VALUES (GEN_ID(RECARQ, 1), '04-000100', 12, 'MARIA DA SILVA', "
                           "?, ?, ?, 20, 2, 100, 5, 7)"),
            {QDate(2024, 2, 10), QDate(2024, 2, 10), kDia7});
}

VendaFixture CaixaComVendas::venda124() {
    return {.controle = 124,
            .caixa = 7,
            .data = kDia7,
            .comanda = 5,
            .cliente = 12,
            .nomeCliente = QStringLiteral("MARIA DA SILVA"),
            .vendedor = 3,
            .itens = {{QStringLiteral("000001"), QStringLiteral("SHAMPOO NEUTRO"), 2, 25, 3, {}},
                      {QStringLiteral("000002"), QStringLiteral("ESMALTE VERMELHO"), 1, 7.5, 4, {}},
                      {QStringLiteral("*01"),
                       QStringLiteral("ESCOVA PROGRESSIVA"),
                       1,
                       40,
                       3,
                       {{QStringLiteral("000003"), 2}}}},
            .desconto = 7.5,
            .titulos = {{1, 50, true}, {3, 40, true}},
            .tipoProduto = 9};
}

// Has total 2 * 7.5 = 15 and a single unsettled cd 4 title of 15, so its BAIXA stays null. With no
// desconto, no discount row is written.
VendaFixture CaixaComVendas::venda125() {
    return {
        .controle = 125,
        .caixa = 7,
        .data = kDia7,
        .comanda = 6,
        .cliente = 13,
        .nomeCliente = QStringLiteral("ANA SOUZA"),
        .vendedor = 4,
        .itens = {{QStringLiteral("000002"), QStringLiteral("ESMALTE VERMELHO"), 2, 7.5, 4, {}}},
        .titulos = {{4, 15, false}},
        .tipoProduto = 7};
}

// Card 30 plus cd 1 at -5 sums to 25, its total. The negative title carries the change.
VendaFixture CaixaComVendas::venda126() {
    return {.controle = 126,
            .caixa = 7,
            .data = kDia7,
            .comanda = 8,
            .cliente = 0, // a client code that was not a number
            .nomeCliente = QStringLiteral("CONSUMIDOR"),
            .vendedor = 3,
            .itens = {{QStringLiteral("000001"), QStringLiteral("SHAMPOO NEUTRO"), 1, 25, 3, {}}},
            .titulos = {{1, -5, true}, {3, 30, true}},
            .tipoProduto = 9};
}

// Leaves tipoProduto at its default of 1 and desconto at 0.
VendaFixture CaixaComVendas::venda130() {
    return {.controle = 130,
            .caixa = 8,
            .data = kDia8,
            .comanda = 2,
            .cliente = 12,
            .nomeCliente = QStringLiteral("MARIA DA SILVA"),
            .vendedor = 3,
            .itens = {{QStringLiteral("000001"), QStringLiteral("SHAMPOO NEUTRO"), 1, 25, 3, {}}},
            .titulos = {{1, 25, true}}};
}

void CaixaComVendas::gravaVenda(const VendaFixture& v) {
    const QString n6 = seisDigitos(v.controle);
    for (const TituloFixture& t : v.titulos) {
        // Gives the method code in two digits, a dash and the sale number, e.g. cd 3 of sale 124
        // gives "03-000124".
        const QString duplicata = QStringLiteral("%1-").arg(t.cd, 2, 10, QLatin1Char('0')) + n6;
        // An unsettled title binds a null QDate-typed value, so BAIXA is stored as null. A settled
        // one takes the sale date.
        executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, BAIXA, CODIGO, NOME, "
                               "EMISSAO, VENCIMENTO, VENDEDOR, NFISCAL, CAIXA, VALOR) VALUES "
                               "(GEN_ID(RECARQ, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {duplicata, t.baixado ? QVariant(v.data) : QVariant(QMetaType(QMetaType::QDate)),
                 v.cliente, v.nomeCliente, v.data, v.data, v.vendedor, v.controle, v.caixa,
                 t.valor});
    }
    // VALOR is devido(), the total after discount. CLIENTE receives the client's name, not the
    // code.
    executa(QStringLiteral("INSERT INTO FATURA (ID, NOTA, CAIXA, DATA, CLIENTE, VALOR, "
                           "VENDEDOR, COMANDA) VALUES (GEN_ID(FATURA, 1), ?, ?, ?, ?, ?, ?, ?)"),
            {v.controle, v.caixa, v.data, v.nomeCliente, v.devido(), v.vendedor, v.comanda});
    // The TIPO 2 row carries devido() with CODIGO 0. COMANDA is bound as text here and in the rows
    // below.
    executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, CODIGO, "
                           "COMANDA, CLIENTE) VALUES (GEN_ID(SERVICO, 1), ?, 2, ?, ?, 0, ?, ?)"),
            {v.data, v.devido(), v.controle, QString::number(v.comanda), v.cliente});
    // A TIPO 6 discount row is written only when desconto is nonzero.
    if (v.desconto != 0)
        executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, COMANDA, "
                               "CAIXA) VALUES (GEN_ID(SERVICO, 1), ?, 6, ?, ?, ?, ?)"),
                {v.data, v.desconto, v.controle, QString::number(v.comanda), v.caixa});

    for (const ItemFixture& item : v.itens) {
        // Formats the unit price with the default QLocale, so the text depends on the running
        // locale.
        const QString historico = QStringLiteral("Cli: %1   Valor: %2")
                                      .arg(v.cliente)
                                      .arg(QLocale().toString(item.valor));
        // Composition path. Each component exits item.quant * c.quant (1 * 2 = 2 of 000003) in
        // both ESTFIC and ESTGERAL. Then comes an ESTFIC line with no CODIGO, and a TIPO 1 row
        // with commission 10. continue skips the product path.
        if (item.codigo.startsWith(QLatin1Char('*'))) {
            for (const ComponenteFixture& c : item.componentes) {
                executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, CODIGO, "
                                       "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                                       "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {v.data, historico, item.quant * c.quant, c.produto, v.vendedor, item.valor,
                         QString::number(v.comanda), v.caixa, v.cliente});
                executa(QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL - ? "
                                       "WHERE CODIGO = ?"),
                        {item.quant * c.quant, c.produto});
            }
            executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, "
                                   "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                                   "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {v.data, item.nome, item.quant, v.controle, v.vendedor, item.valor,
                     QString::number(v.comanda), v.caixa, v.cliente});
            executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, "
                                   "CODIGO, COMANDA, CLIENTE, CAIXA, SERVICONOME, COMISSAO) "
                                   "VALUES (GEN_ID(SERVICO, 1), ?, 1, ?, ?, ?, ?, ?, ?, ?, 10)"),
                    {v.data, item.quant * item.valor, v.controle, item.func,
                     QString::number(v.comanda), v.cliente, v.caixa, item.nome});
            continue;
        }
        // Product path: a stock decrement, then a ledger exit with CODIGO, which estoqueDoRazao
        // counts. Then comes a SERVICO row of the sale's tipoProduto with commission 5 and an
        // empty SERVICO.
        executa(QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL - ? WHERE CODIGO = ?"),
                {item.quant, item.codigo});
        executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, "
                               "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE, CODIGO) VALUES "
                               "(GEN_ID(ESTFIC, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.data, historico, item.quant, v.controle, v.vendedor, item.valor,
                 QString::number(v.comanda), v.caixa, v.cliente, item.codigo});
        executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CAIXA, VALOR, COMANDA, "
                               "CLIENTE, CODIGO, SERVICONOME, SERVICO, CONTROLE, COMISSAO) "
                               "VALUES (GEN_ID(SERVICO, 1), ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 5)"),
                {v.data, v.tipoProduto, v.caixa, item.quant * item.valor,
                 QString::number(v.comanda), v.cliente, item.func, item.nome, v.controle});
    }
}

// Reads the on-hand stock that the sales decremented.
double CaixaComVendas::estoque(const QString& produto) const {
    return linhasSql(bancoPrincipal(),
                     QStringLiteral("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = ?"), {produto})
        .value(0)
        .value(QStringLiteral("ESTGERAL"))
        .toDouble();
}

// COALESCE makes a null ENTRADA or SAIDA count as zero. Rows without CODIGO, such as a
// composition's own line, are left out. For 000001: 10 - 2 - 1 - 1 = 6.
double CaixaComVendas::estoqueDoRazao(const QString& produto) const {
    return linhasSql(bancoPrincipal(),
                     QStringLiteral("SELECT SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)) AS S "
                                    "FROM ESTFIC WHERE CODIGO = ?"),
                     {produto})
        .value(0)
        .value(QStringLiteral("S"))
        .toDouble();
}

// The query must alias its count as N, since only that column is read.
int CaixaComVendas::conta(const QString& sql, const QVariantList& parametros) const {
    return linhasSql(bancoPrincipal(), sql, parametros).value(0).value(QStringLiteral("N")).toInt();
}
