// The debtors listing and the billing per cash period take their sums from the
// engine, grouped; on a generated set of receivable rows that mixes every case
// their rules tell apart, the figures equal those of reading row by row.

#include "support/BancoComModulos.h"

#include "core/Numeros.h"
#include "data/UnitTabela.h"
#include "platform/db/MemTable.h"
#include "receivables/ExtratoConta.h"
#include "receivables/SaldoDevedores.h"
#include "receivables/UnitFecMes.h"

#include "data/UnitLogon.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class FaturamentoAberto : public TFormFecMes {
public:
    using TFormFecMes::selecionaLinhas;
};

class SomasAgrupadasTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        if (HasFatalFailure())
            return;
        // Clients 1 to 40; code 5 twice (the second client counts nothing).
        executaSql(
            bancoPrincipal(),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                           "WHILE (I <= 41) DO BEGIN "
                           "INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (GEN_ID(CLIENTES, "
                           "1), IIF(:I = 41, 5, :I), IIF(:I = 41, 'OUTRA', 'CLIENTE ' || :I)); "
                           "I = I + 1; END END"));
        // Rows of clients, of codes no client has and of no code; names that
        // are the client's, the client's with blanks around, another case, a
        // history, none; each date filled or not; titles of methods 01, 07
        // (with a blank before), 12, a letter code, 00, a negative, one
        // character, none, with numbers repeated inside a cash; no value in some.
        executaSql(
            bancoPrincipal(),
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE C INTEGER; BEGIN "
                "WHILE (I <= 700) DO BEGIN C = IIF(MOD(:I, 37) = 0, NULL, MOD(:I, 45)); "
                "INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, "
                "VALOR, CAIXA) VALUES (GEN_ID(RECARQ, 1), "
                "DECODE(MOD(:I, 8), 0, '01-', 1, ' 07-', 2, '12-', 3, 'AB-', 4, '00-', 5, '-5', "
                "6, NULL, '3') || IIF(MOD(:I, 8) = 7, '', LPAD(MOD(:I, 10), 6, '0')), :C, "
                "DECODE(MOD(:I, 5), 0, 'CLIENTE ' || :C, 1, ' CLIENTE ' || :C || '  ', 2, "
                "':ESCOVA', 3, 'cliente ' || :C, NULL), "
                "IIF(MOD(:I, 7) = 0, NULL, DATEADD(MOD(:I, 30) DAY TO DATE '2024-03-01')), "
                "IIF(MOD(:I, 3) = 0, NULL, DATEADD(MOD(:I, 40) DAY TO DATE '2024-03-01')), "
                "IIF(MOD(:I, 4) < 2, DATEADD(MOD(:I, 20) DAY TO DATE '2024-03-10'), NULL), "
                "IIF(MOD(:I, 29) = 0, NULL, MOD(:I * 37, 1000) / 100.0 + 0.05), "
                "IIF(MOD(:I, 11) = 0, NULL, MOD(:I, 9) + 1)); I = I + 1; END END"));
    }

    struct Linha {
        qint64 id = 0;
        QVariant codigo;
        QVariant caixa;
        LinhaRecebimento recebimento;
    };
    QList<Linha> linhasDeRecarq() const {
        QList<Linha> linhas;
        for (const QVariantMap& r :
             linhasSql(bancoPrincipal(), QStringLiteral("SELECT ID, DUPLICATA, CODIGO, NOME, "
                                                        "EMISSAO, VENCIMENTO, BAIXA, VALOR, CAIXA "
                                                        "FROM RECARQ ORDER BY ID"))) {
            Linha l;
            l.id = r.value("ID").toLongLong();
            l.codigo = r.value("CODIGO");
            l.caixa = r.value("CAIXA");
            l.recebimento.duplicata = r.value("DUPLICATA").toString();
            l.recebimento.nome = r.value("NOME").toString();
            l.recebimento.emissao = r.value("EMISSAO").toDate();
            l.recebimento.vencimento = r.value("VENCIMENTO").toDate();
            l.recebimento.baixa = r.value("BAIXA").toDate();
            l.recebimento.valor = r.value("VALOR").toDouble();
            linhas << l;
        }
        return linhas;
    }
};

TEST_F(SomasAgrupadasTest, DevedoresIguaisAosDaLeituraLinhaALinha) {
    // Row by row: each row's share added to the first client of its code.
    std::map<qint64, double> esperado; // by CLIENTES.ID
    std::map<qint64, std::pair<qint64, QString>> primeiroDoCodigo;
    for (const QVariantMap& c :
         linhasSql(bancoPrincipal(), QStringLiteral("SELECT ID, CODIGO, NOME FROM CLIENTES "
                                                    "ORDER BY ID"))) {
        esperado[c.value("ID").toLongLong()] = 0;
        primeiroDoCodigo.try_emplace(c.value("CODIGO").toLongLong(), c.value("ID").toLongLong(),
                                     c.value("NOME").toString());
    }
    int contam = 0;
    for (const Linha& l : linhasDeRecarq()) {
        if (l.codigo.isNull())
            continue;
        const auto cliente = primeiroDoCodigo.find(l.codigo.toLongLong());
        if (cliente == primeiroDoCodigo.end())
            continue;
        const double parte = contribuicaoDevedor(l.recebimento, cliente->second.second);
        contam += parte != 0;
        double& saldo = esperado[cliente->second.first];
        saldo = arredondaCentavos(saldo + parte);
    }
    ASSERT_GT(contam, 100);

    const QList<SaldoCliente> saldos = calculaSaldos(LOGON->Logon);
    ASSERT_EQ(saldos.size(), int(esperado.size()));
    int devedores = 0;
    for (const SaldoCliente& s : saldos) {
        EXPECT_EQ(s.saldo, esperado[s.id]) << s.codigo << " " << s.nome.toStdString();
        devedores += s.saldo != 0;
    }
    EXPECT_GT(devedores, 30);
}

TEST_F(SomasAgrupadasTest, FaturamentoIgualAoDaLeituraLinhaALinha) {
    // Row by row: the cash's titles in title-number order (as the shared
    // table keeps them; equal numbers in the order written), each added to
    // its column, the last one giving the date.
    QList<Linha> titulos;
    for (const Linha& l : linhasDeRecarq())
        if (!l.caixa.isNull() && l.caixa.toInt() >= 2 && l.caixa.toInt() <= 8)
            titulos << l;
    std::stable_sort(titulos.begin(), titulos.end(), [](const Linha& a, const Linha& b) {
        const QString& x = a.recebimento.duplicata;
        const QString& y = b.recebimento.duplicata;
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        return QString::compare(x, y) < 0;
    });
    std::map<qint64, FaturamentoCaixa> esperado;
    for (const Linha& l : std::as_const(titulos))
        somaTitulo(esperado[l.caixa.toLongLong()], l.recebimento.duplicata, l.recebimento.valor,
                   l.recebimento.emissao);

    FaturamentoAberto janela;
    janela.Edit1->setText(QStringLiteral("2"));
    janela.Edit2->setText(QStringLiteral("8"));
    janela.selecionaLinhas();
    MemTable& linhas = *janela.TabRela;
    int comparadas = 0;
    linhas.first();
    for (const auto& [caixa, faturamento] : esperado) {
        if (faturamento.soma() == 0)
            continue;
        SCOPED_TRACE(caixa);
        ASSERT_FALSE(linhas.eof());
        EXPECT_EQ(linhas.fieldByName(QStringLiteral("Caixa")).asInteger(), caixa);
        EXPECT_EQ(linhas.fieldByName(QStringLiteral("Data")).asDate(), faturamento.data);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(
                arredondaCentavos(linhas.fieldByName(QStringLiteral("f%1").arg(i + 1)).asFloat()),
                arredondaCentavos(faturamento.formas[size_t(i)]))
                << "f" << i + 1;
        ++comparadas;
        linhas.next();
    }
    EXPECT_TRUE(linhas.eof());
    EXPECT_EQ(comparadas, 7);
}

} // namespace
