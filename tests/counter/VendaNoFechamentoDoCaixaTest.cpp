// A sale and the cash closing at two workstations at once: the sale under way
// when the cash is closed lands in the cash being closed (the closing waits for
// it), and a sale that comes after the closing is refused; no sale is ever
// booked into a cash already closed.

#include "CargaDeFechamentos.h"

#include "cash/Caixa.h"
#include "platform/db/Connection.h"
#include "support/BancoTeste.h"
#include "support/EstacoesNoServidor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The salon of the load on the server, this workstation's connection to it.
class VendaNoFechamentoDoCaixa : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        servidor = std::make_unique<EstacoesNoServidor>(pastaRaiz(),
                                                        arquivo(QStringLiteral("DUROSALAO22.FDB")));
        ASSERT_TRUE(servidor->problema().isEmpty()) << servidor->problema().toStdString();
        conexao.setDatabase(servidor->banco());
        ASSERT_TRUE(conexao.connect()) << conexao.lastError().toStdString();
        preparaSalaoDaCarga(conexao);
    }
    void TearDown() override {
        conexao.disconnect();
        servidor.reset();
        BancoTeste::TearDown();
    }

    std::unique_ptr<EstacoesNoServidor> servidor;
    Connection conexao{QStringLiteral("balcao")};
};

TEST_F(VendaNoFechamentoDoCaixa, VendaEmCursoEntraNoCaixaQueFechaEADepoisERecusada) {
    ASSERT_EQ(abreCaixa(conexao, QDate(2026, 3, 14), 100).caixa, 1);

    // The sale stops at its last step, the stock, with the cash already read:
    // another writer holds the product.
    LinhaPresa produto(
        servidor->banco(),
        QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL WHERE CODIGO = '1'"));
    VendaGravada gravada;
    Estacao venda(servidor->banco(), [&](Connection& c) { gravada = vendeNaCarga(c, 1); });
    ASSERT_TRUE(servidor->esperaEmEspera(1));
    ResultadoCaixa fechamento = ResultadoCaixa::Concorrencia;
    // What the closing workstation finds of the sale right after its close
    // committed: the sale, when the close waited for it.
    int vendasNoCaixaFechado = -1;
    Estacao fecha(servidor->banco(), [&](Connection& c) {
        fechamento = fechaCaixa(c);
        vendasNoCaixaFechado =
            valorSql(servidor->banco(),
                     QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE CAIXA = 1"))
                .toInt();
    });
    EXPECT_TRUE(servidor->esperaEmEspera(2)) << "o fechamento não esperou pela venda";
    produto.solta();
    venda.termina();
    fecha.termina();

    EXPECT_EQ(venda.erro(), QString());
    EXPECT_EQ(fecha.erro(), QString());
    EXPECT_EQ(fechamento, ResultadoCaixa::Feito);
    EXPECT_EQ(gravada.caixa, 1);
    EXPECT_EQ(vendasNoCaixaFechado, 1) << "a venda foi gravada no caixa já fechado";

    // The next sale finds the cash closed: nothing of it, the ticket open.
    try {
        vendeNaCarga(conexao, 2);
        ADD_FAILURE() << "venda gravada sem caixa aberto";
    } catch (const VendaNaoGravada& recusa) {
        EXPECT_EQ(recusa.motivo(),
                  QStringLiteral("Não há caixa aberto: abra o caixa e feche o serviço outra vez."));
    }
    EXPECT_EQ(valorSql(servidor->banco(), QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(),
              1);
    EXPECT_EQ(
        valorSql(servidor->banco(), QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 2"))
            .toInt(),
        1);
}

// A counter opened while cash 1 (12/03) was open; another workstation then
// closed it and opened cash 2 (13/03). The next sale goes into cash 2 with
// cash 2's date, every row of it, not with the date the counter read.
TEST_F(VendaNoFechamentoDoCaixa, VendaLevaADataDoCaixaEmQueEntra) {
    const QDate ontem(2026, 3, 12), hoje(2026, 3, 13);
    ASSERT_EQ(abreCaixa(conexao, ontem, 100).caixa, 1);
    VendaDaCarga venda = abreVendaDaCarga(conexao, 1);
    venda.venda.data = ontem; // what the counter read when it opened

    Estacao outra(servidor->banco(), [&](Connection& c) {
        ASSERT_EQ(fechaCaixa(c), ResultadoCaixa::Feito);
        ASSERT_EQ(abreCaixa(c, hoje, 50).caixa, 2);
    });
    outra.termina();
    ASSERT_EQ(outra.erro(), QString());

    const VendaGravada gravada = gravaVenda(conexao, venda.venda, venda.plano);
    EXPECT_EQ(gravada.caixa, 2);
    EXPECT_EQ(gravada.data, hoje);
    for (const char* sql : {"SELECT DISTINCT DATA FROM FATURA WHERE NOTA = ?",
                            "SELECT DISTINCT DATA FROM SERVICO WHERE CONTROLE = ?",
                            "SELECT DISTINCT DATA FROM ESTFIC WHERE COMANDA = '1'",
                            "SELECT DISTINCT EMISSAO FROM RECARQ WHERE NFISCAL = ?"}) {
        SCOPED_TRACE(sql);
        const QString texto = QString::fromLatin1(sql);
        const auto datas =
            linhasSql(servidor->banco(), texto,
                      texto.contains(u'?') ? QVariantList{gravada.controle} : QVariantList{});
        ASSERT_EQ(datas.size(), 1);
        EXPECT_EQ(datas[0].first().toDate(), hoje);
    }
}

} // namespace
