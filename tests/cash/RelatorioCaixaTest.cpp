// The cash report of a fixture cash with sales on cash, card and current
// account, a discount, an opening float, expenses and current-account
// payments: the 40-column text line by line and the totals of the full page.

#include "support/LinhasImpressas.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"
#include "support/VendasCaixa.h"

#include "cash/RelatorioCaixa.h"
#include "cash/UnitFecha.h"
#include "core/Globais.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/UnitVisao.h"
#include "data/UnitLogon.h"
#include "platform/print/TextPrinter.h"
#include "platform/report/ReportPreview.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDc2 = QString(QChar(18));
const QString kTraco = QString(32, u'-');
const QString kIgual = QString(32, u'=');

// The 40-column text of cash 7, as the documented layout gives it: the printer
// gets the pitch control in front of the title, the screen does not.
QStringList quarentaColunasDoCaixa7(const QString& controle = kDc2) {
    return {
        controle + QStringLiteral("MOVIMENTO DO CAIXA"),
        QString(30, u'='),
        QStringLiteral("SALAO DA ANA"),
        QStringLiteral("RUA DAS FLORES, 12"),
        QStringLiteral("CAMPINAS Estado.:SP"),
        QStringLiteral("Cx.:0000007 Data..:05/03/24"),
        kTraco,
        QStringLiteral("DINHEIRO                45,00"),
        QStringLiteral("CARTAO                  70,00"),
        QStringLiteral("C/CORRENTE              15,00"),
        QStringLiteral("                  ------------"),
        QStringLiteral("Total da Venda         130,00"),
        QString(),
        QStringLiteral("Total Desconto           7,50"),
        QString(),
        QStringLiteral("Fundo de Caixa         100,00"),
        QStringLiteral("Total c/Reserva        230,00"),
        QStringLiteral("T Desconto (-)           7,50"),
        QString(),
        QString(),
        QStringLiteral("Desp Gerais       "),
        kTraco,
        QStringLiteral("Historico         Valor"),
        kTraco,
        QStringLiteral("PRODUTOS DE LIMPEZ    30,00"),
        QStringLiteral("LANCHE    12,50"),
        kTraco,
        QStringLiteral("Ttl das Despesas      42,50"),
        QString(),
        QStringLiteral("Duplicata      Vencim       Valor"),
        kIgual,
        QStringLiteral(" -       15,00"),
        QStringLiteral("04-000100 - 10/02/24      22,00"),
        kIgual,
        QStringLiteral("                        37,00"),
    };
}

class RelatorioCaixaTest : public CaixaComVendas {
protected:
    void SetUp() override {
        CaixaComVendas::SetUp();
        ControleNormal = kDc2;
    }

    void gravaSetup(const QString& destino, const QString& fonte) {
        QStringList linhas = padroesSetup();
        linhas[15] = destino;
        linhas[19] = fonte;
        QFile arquivo(arquivoSetup());
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    // The report of the cash shown in the text viewer.
    QStringList visualiza(TFormFecha& janela, const QString& caixa) {
        janela.EditCaixa->setText(caixa);
        QStringList linhas;
        respostas().responde<TFormVisao>([&linhas](TFormVisao& visao) {
            linhas = visao.linhas();
            visao.reject();
        });
        janela.BotaoImprimirClick();
        EXPECT_EQ(respostas().pendentes(), 0);
        return linhas;
    }

    void formaDePagamento(int cd, const char* nome) {
        executa(QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX, VALOR) "
                               "VALUES (GEN_ID(FORMAPAGA, 1), ?, ?, 'S', 0)"),
                {cd, QString::fromLatin1(nome)});
    }

    // Sale titles of cash 8: their numbers and amounts.
    void titulosNoCaixa8(std::initializer_list<std::pair<const char*, double>> titulos) {
        for (const auto& [duplicata, valor] : titulos)
            executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, NFISCAL, CAIXA, VALOR) "
                                   "VALUES (GEN_ID(RECARQ, 1), ?, 45, 8, ?)"),
                    {QString::fromLatin1(duplicata), valor});
    }

    // The sums of the cash by payment-method code (-1: a code no method has).
    static QMap<int, double> somasPorCodigo(const MovimentoCaixa& movimento) {
        QMap<int, double> porCodigo;
        for (const SomaFormaPagamento& forma : movimento.formas)
            porCodigo[forma.cd] += forma.valor;
        return porCodigo;
    }

    QList<double> valoresDasFormas() const {
        QList<double> valores;
        for (const QVariantMap& linha :
             linhasSql(bancoPrincipal(), QStringLiteral("SELECT VALOR FROM FORMAPAGA ORDER BY ID")))
            valores << linha.value(QStringLiteral("VALOR")).toDouble();
        return valores;
    }
};

TEST_F(RelatorioCaixaTest, QuarentaColunasComASomaDeCadaFormaSemGravarNaFormaDePagamento) {
    // Another workstation is closing a sale: its payments are in FORMAPAGA.VALOR.
    executa(QStringLiteral("UPDATE FORMAPAGA SET VALOR = 33 WHERE CD = 3"));

    TFormFecha janela;
    EXPECT_EQ(janela.EditCaixa->text(), QStringLiteral("8")) << "começa no caixa aberto";
    EXPECT_TRUE(janela.Tipo40->isChecked());
    EXPECT_TRUE(janela.OpcaoVisualizar->isChecked());

    // The pitch control of either printer kind never reaches the screen.
    for (const QString& controle : {kDc2, QString(QChar(27)) + QStringLiteral("(s10h")}) {
        ControleNormal = controle;
        EXPECT_EQ(visualiza(janela, QStringLiteral("7")), quarentaColunasDoCaixa7(QString()));
    }
    EXPECT_EQ(valoresDasFormas(), (QList<double>{0, 0, 33, 0}));
}

TEST_F(RelatorioCaixaTest, CaixaSemAberturaTomaADataDoRazaoEFundoZero) {
    const QStringList linhas =
        linhasDoCaixa(leMovimentoCaixa(LOGON->Logon, 8), empresaDosGlobais(), QString());
    ASSERT_GE(linhas.size(), 15);
    EXPECT_EQ(linhas[5], QStringLiteral("Cx.:0000008 Data..:06/03/24"));
    EXPECT_EQ(linhas[7], QStringLiteral("DINHEIRO                25,00"));
    EXPECT_EQ(linhas[13], QStringLiteral("Fundo de Caixa           0,00"));
    EXPECT_EQ(linhas[14], QStringLiteral("Total c/Reserva         25,00"));

    // A number with nothing at all: no date, zeros.
    const QStringList vazio =
        linhasDoCaixa(leMovimentoCaixa(LOGON->Logon, 0), empresaDosGlobais(), QString());
    EXPECT_EQ(vazio[5], QStringLiteral("Cx.:0000000 Data..:"));
    EXPECT_EQ(vazio[8], QStringLiteral("Total da Venda           0,00"));
}

TEST_F(RelatorioCaixaTest, TituloSemFormaCadastradaApareceAParteESomaNoTotal) {
    executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, NFISCAL, CAIXA, VALOR) "
                           "VALUES (GEN_ID(RECARQ, 1), '09-000131', 131, 8, 10)"));
    const MovimentoCaixa movimento = leMovimentoCaixa(LOGON->Logon, 8);
    ASSERT_EQ(movimento.formas.size(), 5);
    EXPECT_EQ(movimento.formas[4].nome, QStringLiteral("Cod 09 s/cadastro"));
    EXPECT_DOUBLE_EQ(movimento.formas[4].valor, 10);
    EXPECT_DOUBLE_EQ(movimento.formas[0].valor, 25) << "não cai sobre outra forma";
    EXPECT_DOUBLE_EQ(movimento.totalVenda(), 35);
    const QStringList linhas = linhasDoCaixa(movimento, empresaDosGlobais(), QString());
    EXPECT_TRUE(linhas.contains(QStringLiteral("Cod 09 s/cadastro       10,00")));
}

TEST_F(RelatorioCaixaTest, CodigoDaFormaELidoAteOTracoDoTitulo) {
    // Methods stored with one and three digits beside the fixture's 01 to 04.
    formaDePagamento(12, "DOZE");
    formaDePagamento(123, "CENTO E VINTE E TRES");
    titulosNoCaixa8({{"123-000045", 35}, {"12-000046", 5}, {" 123-000047", 1.5}});

    const MovimentoCaixa movimento = leMovimentoCaixa(LOGON->Logon, 8);
    const QMap<int, double> porCodigo = somasPorCodigo(movimento);
    EXPECT_DOUBLE_EQ(porCodigo.value(12), 5);
    EXPECT_DOUBLE_EQ(porCodigo.value(123), 36.5);
    EXPECT_FALSE(porCodigo.contains(-1)) << "nenhum título fica sem forma";
    EXPECT_DOUBLE_EQ(movimento.totalVenda(), 25 + 5 + 36.5);
}

// A title number without a dash (the method's two digits and the control
// number, as older installations wrote an amount paid on the ticket) goes
// under its first two characters; with a dash, under what comes before it.
TEST_F(RelatorioCaixaTest, CodigoSemTracoSaoOsDoisPrimeirosCaracteres) {
    formaDePagamento(103, "CENTO E TRES");
    titulosNoCaixa8({{"01000124", 7}, {"01-000125", 3}, {"103-000126", 4}});

    const QMap<int, double> porCodigo = somasPorCodigo(leMovimentoCaixa(LOGON->Logon, 8));
    EXPECT_DOUBLE_EQ(porCodigo.value(1), 25 + 7 + 3);
    EXPECT_DOUBLE_EQ(porCodigo.value(103), 4);
    EXPECT_FALSE(porCodigo.contains(-1)) << "nenhum título fica sem forma";
}

TEST_F(RelatorioCaixaTest, FormaNegativaPeloTrocoFicaForaDaListaMasNoTotal) {
    MovimentoCaixa movimento;
    movimento.caixa = 3;
    movimento.formas = {{1, QStringLiteral("DINHEIRO"), -5}, {3, QStringLiteral("CARTAO"), 30}};
    const QStringList linhas = linhasDoCaixa(movimento, {}, QString());
    EXPECT_EQ(linhas.mid(7, 3), (QStringList{QStringLiteral("CARTAO                  30,00"),
                                             QStringLiteral("                  ------------"),
                                             QStringLiteral("Total da Venda          25,00")}));
}

TEST_F(RelatorioCaixaTest, ImprimeNaImpressoraDoSetupOuNaoPoeParaFora) {
    TFormFecha janela;
    janela.EditCaixa->setText(QStringLiteral("7"));
    janela.OpcaoImprimir->setChecked(true);

    gravaSetup(QStringLiteral("Nao Imprimir"), QStringLiteral("9"));
    {
        ImpressaoEmPdf pdf;
        janela.BotaoImprimirClick();
        EXPECT_TRUE(pdf.pdfs().isEmpty());
        EXPECT_TRUE(respostas().exibidos().isEmpty());
    }

    // The setup's proposal "VI - Video (Visualiza)" shows the report on screen.
    gravaSetup(QStringLiteral("VI - Video (Visualiza)"), QStringLiteral("9"));
    {
        ImpressaoEmPdf pdf;
        QStringList mostrado;
        respostas().responde<TFormVisao>([&mostrado](TFormVisao& visao) {
            mostrado = visao.linhas();
            visao.reject();
        });
        janela.BotaoImprimirClick();
        EXPECT_EQ(mostrado, quarentaColunasDoCaixa7(QString()));
        EXPECT_TRUE(pdf.pdfs().isEmpty());
        EXPECT_EQ(respostas().pendentes(), 0);
    }

    gravaSetup(QStringLiteral("Impressora que nao existe"), QStringLiteral("9"));
    ImpressaoEmPdf pdf;
    LinhasImpressas impressas;
    janela.BotaoImprimirClick();
    ASSERT_EQ(pdf.pdfs().size(), 1);
    // The lines as sent to the printer, column for column, at the setup's size.
    ASSERT_EQ(impressas.trabalhos().size(), 1);
    EXPECT_EQ(impressas.trabalhos().first().pointSize, 9);
    EXPECT_EQ(impressas.linhas(), quarentaColunasDoCaixa7());
}

TEST_F(RelatorioCaixaTest, OitentaColunasComLinhasDeVendaFormasETotais) {
    TFormFecha janela;
    janela.EditCaixa->setText(QStringLiteral("7"));
    janela.Tipo80->setChecked(true);
    QTemporaryDir pasta;
    const QString arquivoPdf = pasta.filePath(QStringLiteral("caixa7.pdf"));
    respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
        EXPECT_TRUE(previa.saveTo(arquivoPdf, report::ExportFormat::Pdf));
        previa.accept();
    });
    janela.BotaoImprimirClick();
    ASSERT_EQ(respostas().pendentes(), 0);
    EXPECT_NE(janela.result(), QDialog::Accepted) << "a janela fica aberta";

    QStringList linhas;
    for (const QString& pagina : textoDasPaginasPdf(arquivoPdf))
        linhas << linhasSimples(pagina);
    const auto contem = [&linhas](const QString& linha) {
        EXPECT_TRUE(linhas.contains(linha)) << linha.toStdString() << "\n"
                                            << linhas.join(u'\n').toStdString();
    };
    contem(QStringLiteral("Caixa...:0000007 Data..:05/03/24"));
    contem(QStringLiteral("CIDADE CAMPINAS SP")); // the state without a caption of its own
    contem(QStringLiteral("NOTA COD PROD PRODUTO Vend QUANT VLR UNIT. VLR TOTAL OrdServ"));
    // The sale lines of the cash (the composition by its name, not its
    // component), never those of cash 8.
    contem(QStringLiteral("124 000001 SHAMPOO NEUTRO 3 2,0 25,00 50,00 5"));
    // "Vend" is the professional the sale line carries: the ticket's (3), the
    // one chosen when the ticket was opened, also for an item attended by
    // another (4), whose name goes on the receipt and the commission rows.
    contem(QStringLiteral("124 000002 ESMALTE VERMELHO 3 1,0 7,50 7,50 5"));
    contem(QStringLiteral("124 ESCOVA PROGRESSIVA 3 1,0 40,00 40,00 5"));
    contem(QStringLiteral("126 000001 SHAMPOO NEUTRO 3 1,0 25,00 25,00 8"));
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("ALGODAO")));
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("130 ")));
    contem(QStringLiteral("Total 137,50"));
    contem(QStringLiteral("Tipo de Pagamento Valor"));
    contem(QStringLiteral("DINHEIRO 45,00"));
    contem(QStringLiteral("CHEQUE 0,00"));
    contem(QStringLiteral("CARTAO 70,00"));
    contem(QStringLiteral("C/CORRENTE 15,00"));
    // Discounts are shown and not taken off: 130 + 100 + 37 - 42,50.
    const QStringList totais = {
        QStringLiteral("Total da Venda 130,00"),     QStringLiteral("Fundo de Reserva 100,00"),
        QStringLiteral("Total C/Reserva 230,00"),    QStringLiteral("Total Desconto (-) 7,50"),
        QStringLiteral("Total Rec C/Receber 37,00"), QStringLiteral("Total Despesas Gerais 42,50"),
        QStringLiteral("Total Geral 224,50"),
    };
    const int inicio = int(linhas.indexOf(totais.first()));
    ASSERT_GE(inicio, 0) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas.mid(inicio, totais.size()), totais);
}

} // namespace
