// The cancel of a sale: what it removes, the stock it gives back, and what it
// leaves alone when the number names no sale, the operator says no or a
// statement fails half way.

#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/VendasCaixa.h"

#include "cash/CancelaVenda.h"
#include "cash/UnitCancel.h"
#include "data/UnitTabela.h"
#include "platform/ui/DbGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Compared whole, leading and trailing spaces included.
const QString kNaoLocalizada = QStringLiteral("        Venda Não Localizada         ");
const QString kExtornada = QStringLiteral("       venda Extornada          ");

QString pergunta(const QString& numero) {
    return QStringLiteral("|    Confirma o estorno da venda %1 ?    |").arg(numero);
}

// The fixture CaixaComVendas supplies the sales used here, 124 and 125 among them.
class CancelTest : public CaixaComVendas {
protected:
    // The rows of each table that carry the control number, and the stock.
    struct Retrato {
        // The defaulted == compares every field, the stock doubles exactly.
        int recarq, estfic, fatura, servico;
        double shampoo, esmalte, algodao;
        bool operator==(const Retrato&) const = default;
    };
    Retrato retrato(int controle) const {
        return {
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM RECARQ WHERE NFISCAL = ?"), {controle}),
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM ESTFIC WHERE NFISCAL = ?"), {controle}),
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM FATURA WHERE NOTA = ?"), {controle}),
            conta(QStringLiteral("SELECT COUNT(*) AS N FROM SERVICO WHERE CONTROLE = ?"),
                  {controle}),
            estoque(QStringLiteral("000001")),
            estoque(QStringLiteral("000002")),
            estoque(QStringLiteral("000003"))};
    }
    int linhasDoBanco() const {
        // RDB$DATABASE has a single row, so the four subquery counts come back as one sum.
        return conta(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM RECARQ) + (SELECT COUNT(*) FROM ESTFIC) + "
                           "(SELECT COUNT(*) FROM FATURA) + (SELECT COUNT(*) FROM SERVICO) AS N "
                           "FROM RDB$DATABASE"));
    }
};

TEST_F(CancelTest, MostraAVendaPerguntaEApagaTudoDevolvendoOEstoque) {
    const Retrato venda125 = retrato(125);
    // Sale 124 starts with 2 RECARQ, 3 ESTFIC, 1 FATURA and 5 SERVICO rows, and the three products
    // hold 6, 17 and 48.
    ASSERT_EQ(retrato(124), (Retrato{2, 3, 1, 5, 6, 17, 48}));

    TFormCancel janela;
    EXPECT_TRUE(janela.Memo->toPlainText().isEmpty());
    EXPECT_EQ(janela.LabelData->text(), QStringLiteral("**/**/**"));
    janela.EditNumero->setText(QStringLiteral("124"));
    janela.BotaoLocalizarClick();
    // Each line gives date, product code, name and quantity; the service line has no code.
    const QStringList listadas = {
        QStringLiteral("05/03/24  -    -  ESCOVA PROGRESSIVA  -           1"),
        QStringLiteral("05/03/24  -  000001  -  SHAMPOO NEUTRO  -           2"),
        QStringLiteral("05/03/24  -  000002  -  ESMALTE VERMELHO  -           1"),
    };
    EXPECT_EQ(janela.Memo->toPlainText().split(u'\n'), listadas);
    EXPECT_EQ(janela.LabelData->text(), QStringLiteral("05/03/24"));

    // The question comes with the sale on screen.
    QString naTela;
    // Handles the next dialog: it reads the memo while the question is open, then rejects the
    // dialog.
    respostas().responde([&](QDialog& d) {
        naTela = janela.Memo->toPlainText();
        d.reject(); // closed without "Sim": nothing is cancelled
    });
    janela.BotaoConfirmaClick();
    EXPECT_EQ(naTela, listadas.join(u'\n'));

    // The second attempt answers "S" and then expects the "Extornada" notice.
    esperaMensagem(pergunta(QStringLiteral("124")), QStringLiteral("S"));
    esperaMensagem(kExtornada);
    janela.EditNumero->setText(QStringLiteral("124"));
    janela.BotaoConfirmaClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    // Titles, sale lines, FATURA and every SERVICO row go; the products sold
    // get their quantities back, the composition's component stays used.
    EXPECT_EQ(retrato(124), (Retrato{0, 0, 0, 0, 8, 18, 48}));
    for (const char* produto : {"000001", "000002", "000003"})
        EXPECT_DOUBLE_EQ(estoque(QString::fromLatin1(produto)),
                         estoqueDoRazao(QString::fromLatin1(produto)))
            << produto;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ESTFIC WHERE CODIGO = '000003' "
                                   "AND SAIDA = 2")),
              1);
    // Sale 125 shares the products whose stock changed, so its stock fields are taken from the
    // earlier picture before comparing.
    Retrato outra = retrato(125);
    outra.shampoo = venda125.shampoo;
    outra.esmalte = venda125.esmalte;
    EXPECT_EQ(outra, venda125) << "a outra venda do caixa fica";
    EXPECT_TRUE(janela.Memo->toPlainText().isEmpty());
    EXPECT_TRUE(janela.EditNumero->text().isEmpty());
}

// The same sale cancelled at two workstations, the second while the first is
// still writing: the stock comes back once, and the second finds no sale.
TEST_F(CancelTest, MesmaVendaCanceladaEmDuasEstacoesDevolveOEstoqueUmaVez) {
    ASSERT_EQ(retrato(124), (Retrato{2, 3, 1, 5, 6, 17, 48}));
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();

    // The first cancel stops at the stock: another writer holds the product.
    LinhaPresa produto(servidor.banco(), QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL "
                                                        "WHERE CODIGO = '000001'"));
    std::optional<ResultadoCancelamento> primeiro, segundo;
    Estacao uma(servidor.banco(), [&](Connection& c) { primeiro = cancelaVenda(c, 124); });
    // The first cancel must be waiting before the second starts, so the second meets it mid-write.
    ASSERT_TRUE(servidor.esperaEmEspera(1));
    Estacao outra(servidor.banco(), [&](Connection& c) { segundo = cancelaVenda(c, 124); });
    ASSERT_TRUE(servidor.esperaEmEspera(2));
    produto.solta();
    uma.termina();
    outra.termina();

    EXPECT_EQ(uma.erro(), QString());
    EXPECT_EQ(outra.erro(), QString());
    EXPECT_EQ(primeiro, ResultadoCancelamento::Cancelada);
    EXPECT_EQ(segundo, ResultadoCancelamento::NaoLocalizada);
    const auto valor = [&](const char* sql) {
        return valorSql(servidor.banco(), QString::fromLatin1(sql)).toDouble();
    };
    EXPECT_EQ(valor("SELECT (SELECT COUNT(*) FROM RECARQ WHERE NFISCAL = 124) + "
                    "(SELECT COUNT(*) FROM ESTFIC WHERE NFISCAL = 124) + "
                    "(SELECT COUNT(*) FROM FATURA WHERE NOTA = 124) + "
                    "(SELECT COUNT(*) FROM SERVICO WHERE CONTROLE = 124) FROM RDB$DATABASE"),
              0);
    // Shampoo stock 6 plus 2 gives 8, returned once and not twice.
    EXPECT_DOUBLE_EQ(valor("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = '000001'"), 8);
    EXPECT_DOUBLE_EQ(valor("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = '000002'"), 18);
    EXPECT_DOUBLE_EQ(valor("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO = '000003'"), 48);
}

TEST_F(CancelTest, EstoqueVoltaAoProdutoDeOndeAVendaSaiu) {
    // A second product under the shampoo's code: the closing lowered the first
    // (by ID), so only the first gets the quantity back.
    executa(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR, ESTGERAL) "
                           "VALUES (GEN_ID(PRODUTOS, 1), '000001', 'SHAMPOO NEUTRO 2', 30, 40)"));
    // Sorted by code then ID: the first shampoo, the second shampoo, then ALGODAO.
    const auto estoques = [this] {
        QList<double> valores;
        for (const QVariantMap& linha : linhasSql(
                 bancoPrincipal(), QStringLiteral("SELECT ESTGERAL FROM PRODUTOS WHERE CODIGO IN "
                                                  "('000001', '000003') ORDER BY CODIGO, ID")))
            valores << linha.value(QStringLiteral("ESTGERAL")).toDouble();
        return valores;
    };
    // The first shampoo has 6 after the sale, the added one 40, ALGODAO 48.
    ASSERT_EQ(estoques(), (QList<double>{6, 40, 48}));

    TFormCancel janela;
    janela.EditNumero->setText(QStringLiteral("124"));
    esperaMensagem(pergunta(QStringLiteral("124")), QStringLiteral("S"));
    esperaMensagem(kExtornada);
    janela.BotaoConfirmaClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    // The composition's two ALGODAO stay used: their exits stay in the ledger.
    EXPECT_EQ(estoques(), (QList<double>{8, 40, 48}));
}

// Numbers naming no sale, including letters and empty text, give "Não Localizada" both on
// Localizar and on Confirma. No question is asked, and Confirma clears the field.
TEST_F(CancelTest, NumeroSemVendaNaoMudaNada) {
    const int antes = linhasDoBanco();
    const Retrato venda124 = retrato(124);
    TFormCancel janela;
    for (const char* numero : {"999", "12", "0", "abc", ""}) {
        SCOPED_TRACE(numero);
        janela.EditNumero->setText(QString::fromLatin1(numero));
        esperaMensagem(kNaoLocalizada);
        janela.BotaoLocalizarClick();
        EXPECT_TRUE(janela.Memo->toPlainText().isEmpty());

        janela.EditNumero->setText(QString::fromLatin1(numero));
        esperaMensagem(kNaoLocalizada); // no question, no cancel reported
        janela.BotaoConfirmaClick();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(janela.EditNumero->text().isEmpty());
    }
    // The total row count of the four tables and sale 124 are both unchanged.
    EXPECT_EQ(linhasDoBanco(), antes);
    EXPECT_EQ(retrato(124), venda124);
}

TEST_F(CancelTest, RespostaNaoOuFalhaNoMeioDeixamAVendaInteira) {
    const Retrato venda124 = retrato(124);
    TFormCancel janela;
    janela.EditNumero->setText(QStringLiteral("124"));
    esperaMensagem(pergunta(QStringLiteral("124")), QStringLiteral("N"));
    janela.BotaoConfirmaClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(retrato(124), venda124);
    // After "N" the number stays in the field.
    EXPECT_EQ(janela.EditNumero->text(), QStringLiteral("124"));

    // The last delete fails: the titles, lines, FATURA row and stock already
    // handled come back as they were.
    executa(QStringLiteral("CREATE EXCEPTION SERVICO_PRESO 'servico preso'"));
    // Every delete from SERVICO now raises SERVICO_PRESO.
    executa(QStringLiteral("CREATE TRIGGER SERVICO_NAO_APAGA FOR SERVICO BEFORE DELETE AS "
                           "BEGIN EXCEPTION SERVICO_PRESO; END"));
    esperaMensagem(pergunta(QStringLiteral("124")), QStringLiteral("S"));
    QString erro;
    guardaErro(erro);
    janela.BotaoConfirmaClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("servico preso"))) << erro.toStdString();
    // The sale is whole again, its stock included.
    EXPECT_EQ(retrato(124), venda124);
}

// "Ver Arquivo" shows the FATURA list, positioned on the last sale, 130. Locating 125 and closing
// the panel puts 125 in the number field, and Retornar closes the FATURA table.
TEST_F(CancelTest, VerArquivoEscolheANotaNaLista) {
    TFormCancel janela;
    EXPECT_TRUE(janela.PainelArquivo->isHidden());
    janela.BotaoVerArquivoClick();
    EXPECT_FALSE(janela.PainelArquivo->isHidden());
    Table& fatura = Tabela->TabFatura;
    EXPECT_EQ(fatura.fieldByName(QStringLiteral("NOTA")).asInteger(), 130) << "a última venda";
    ASSERT_TRUE(fatura.locate(QStringLiteral("NOTA"), 125));
    janela.BotaoFecharArquivoClick();
    EXPECT_TRUE(janela.PainelArquivo->isHidden());
    EXPECT_EQ(janela.EditNumero->text(), QStringLiteral("125"));
    janela.BotaoRetornar->click();
    EXPECT_FALSE(fatura.isOpen());
}

} // namespace
