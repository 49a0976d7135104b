// One sale from end to end through the program's own windows: the cash opened
// at the counter, a ticket with a product and a service composition typed at
// the keyboard, the closing with two payment methods, the receipt printed, and
// the rows the reports of the salon read back. Then the same road with the
// keyboard alone: the product picker, the quantity typed over, the closing and
// the receipt's PDF named after the sale.

#include "BancoBalcao.h"

#include "cash/CampoValor.h"
#include "cash/UnitAbrFec.h"
#include "core/Globais.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/ReciboVenda.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitFecCom.h"
#include "counter/UnitRecDin.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitLcProd.h"
#include "platform/print/TextPrinter.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbGrid.h"
#include "support/Mensagens.h"
#include "support/RespondeSupervisor.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class VendaNoBalcaoTest : public BancoBalcao {
protected:
    void SetUp() override {
        BancoBalcao::SetUp();
        if (HasFatalFailure())
            return;
        fechaCaixa();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET NUMERADOR = 41"));
        EnderecoEmpresa = QStringLiteral("RUA DAS FLORES, 12");
        CidadeEmpresa = QStringLiteral("CAMPINAS");
        EstadoEmpresa = QStringLiteral("SP");
        FoneEmpresa = QStringLiteral("(19) 3232-4545");
        cliente(12, QStringLiteral("MARIA SOUZA"));
        cliente(15, QStringLiteral("JOSÉ CONCEIÇÃO"));
        vendedor(4, QStringLiteral("ANA"));
        vendedor(9, QStringLiteral("BIA"));
        produto(QStringLiteral("12"), QStringLiteral("SHAMPOO"), 35.5);
        produto(QStringLiteral("13"), QStringLiteral("TINTURA"), 20);
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = 10, PESO = 10"));
        composicao(QStringLiteral("K1"), QStringLiteral("COLORACAO"), 80);
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                                  "VALUES (GEN_ID(KITPROD, 1), 'K1', '13', 2)"));
        // A fresh installation brings 01 DINHEIRO; the salon adds its card.
        for (const auto& [cd, nome, bx] : {std::tuple{3, "CARTAO", "C"}})
            executaSql(bancoPrincipal(),
                       QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX) "
                                      "VALUES (GEN_ID(FORMAPAGA, 1), ?, ?, ?)"),
                       {cd, QString::fromLatin1(nome), QString::fromLatin1(bx)});

        // The receipt goes to a printer no workstation has: the default one,
        // here the PDF folder.
        QStringList setup = padroesSetup();
        setup[6] = QStringLiteral("S");
        setup[9] = QStringLiteral("0");
        setup[10] = QStringLiteral("Obrigado pela preferencia");
        setup[15] = QStringLiteral("Bobina do Caixa");
        setup[19] = QStringLiteral("8");
        SettingsFile arquivoSetup(arquivo(QStringLiteral("setup.INI")));
        arquivoSetup.setLines(setup);
        ASSERT_TRUE(arquivoSetup.write());
    }

    // Cash 8, opened on 16/03/26 with 50,00, as the cash window leaves it.
    void abreCaixa8() {
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 8, NUMEDADOR = 8"));
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO CONTDATA (ID, CAIXA, DATA, ABERTURA) "
                                  "VALUES (GEN_ID(CONTDATA, 1), 8, ?, 50)"),
                   {QDate(2026, 3, 16)});
    }

    // One item typed at the counter, from the ticket number to the return flag.
    void lancaItem(TFormBalcao& balcao, const QString& comanda, const QString& atendente,
                   const QString& codigo, const QString& quantidade) {
        balcao.Edit1->setFocus();
        balcao.Edit1->setText(comanda);
        pressionaEnter(balcao.Edit1);
        QApplication::setActiveWindow(&balcao);
        ASSERT_EQ(QApplication::focusWidget(), balcao.Edit2);
        balcao.Edit2->setText(atendente);
        pressionaEnter(balcao.Edit2);
        digita(balcao.Edit3, codigo);
        pressionaEnter(balcao.Edit3);
        ASSERT_EQ(QApplication::focusWidget(), balcao.Edit4);
        balcao.Edit4->selectAll();
        digita(balcao.Edit4, quantidade);
        pressionaEnter(balcao.Edit4);
        pressionaEnter(balcao.Edit5);
        pressionaEnter(balcao.Edit8);
        EXPECT_EQ(balcao.Edit1->text(), QString());
    }
};

TEST_F(VendaNoBalcaoTest, CaixaComandaFechamentoReciboELinhasDaVenda) {
    ImpressaoEmPdf pdf;
    TFormBalcao balcao;
    esperaMensagem(
        QStringLiteral("|       Caixa Fechado...  Favor Abrir primeiro o Caixa.       |"));
    mostra(balcao);

    // The cash: rights prompt, then a new cash dated 16/03/26.
    respondeSupervisor(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    respostas().responde<TFormAbrFec>([](TFormAbrFec& caixa) {
        caixa.BotaoAbrirClick();
        caixa.EditData->setText(QStringLiteral("16/03/26"));
        caixa.EditValor->setText(QStringLiteral("50"));
        caixa.BotaoConfirmeClick();
    });
    esperaMensagem(QStringLiteral("|             Foi Aberto Novo Caixa             |"));
    balcao.AbrirFecharCaixaClick();
    ASSERT_EQ(respostas().pendentes(), 0);
    ASSERT_EQ(CaixaAtual, 8);
    ASSERT_EQ(DataCaixa, QStringLiteral("16/03/26"));

    // A new ticket for client 12 and professional 4.
    QApplication::setActiveWindow(&balcao);
    balcao.Edit1->setFocus();
    balcao.Edit1->selectAll();
    digita(balcao.Edit1, QStringLiteral("n"));
    esperaMensagem(QStringLiteral("Serviço  não foi aberta, dejesa abrir?"), QStringLiteral("S"));
    escolheCliente(12);
    escolheAtendente(4);
    pressionaEnter(balcao.Edit1);
    ASSERT_EQ(respostas().pendentes(), 0);
    ASSERT_EQ(balcao.Edit1->text(), QStringLiteral("1"));

    lancaItem(balcao, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("12"),
              QStringLiteral("2"));
    lancaItem(balcao, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("*K1"),
              QStringLiteral("1"));
    ASSERT_EQ(conta(QStringLiteral("MESA")), 2);

    // "Fechar Pagamento": 151,00 paid with 100,00 in cash and 60,00 by card.
    respostas().responde<TFormRecDin>([](TFormRecDin& recebe) { recebe.BotaoConfirma->click(); });
    respostas().responde<TFormFecCom>([](TFormFecCom& fecha) {
        EXPECT_EQ(fecha.Label24->text(), QStringLiteral("1 - Quant."));
        EXPECT_EQ(fecha.LabelTotalConta->text().trimmed(), QStringLiteral("151,00"));
        EXPECT_EQ(fecha.LabelNomeCliente->text(), QStringLiteral("MARIA SOUZA"));
        fecha.ComboBox1->setCurrentIndex(0); // 01 DINHEIRO
        fecha.Edit3->setText(QStringLiteral("100"));
        fecha.ComboBox2->setCurrentIndex(1); // 03 CARTAO
        fecha.Edit4->setText(QStringLiteral("60"));
        fecha.EditValorExit();
        EXPECT_EQ(fecha.LabelFalta->text(), QStringLiteral("Troco"));
        EXPECT_EQ(fecha.LabelRestante->text().trimmed(), QStringLiteral("9,00"));
        fecha.BitBtn1->click();
        EXPECT_EQ(fecha.result(), QDialog::Accepted);
    });
    balcao.BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    balcao.hide();

    // The receipt, as printed.
    ASSERT_EQ(pdf.pdfs().size(), 1);
    QStringList recibo = linhasDoPdf(pdf.pdfs().constFirst(), larguraDaColuna(fixedPitchFont(8)));
    DadosRecibo venda;
    venda.controle = 42;
    venda.comanda = 1;
    venda.nomeEmpresa = NomeEmpresa;
    venda.enderecoEmpresa = EnderecoEmpresa;
    venda.cidadeEmpresa = CidadeEmpresa;
    venda.estadoEmpresa = EstadoEmpresa;
    venda.foneEmpresa = FoneEmpresa;
    venda.cliente = QStringLiteral("MARIA SOUZA");
    venda.itens = {{QStringLiteral("SHAMPOO"), 35.5, 2, QStringLiteral("ANA")},
                   {QStringLiteral("COLORACAO"), 80, 1, QStringLiteral("BIA")}};
    QStringList esperado = linhasDoRecibo(venda, leConfiguracaoRecibo());
    for (QString& linha : esperado) {
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
    }
    while (esperado.last().isEmpty())
        esperado.removeLast();
    ASSERT_EQ(recibo.size(), esperado.size()) << recibo.join(u'\n').toStdString();
    // Every line but the moment of printing.
    EXPECT_TRUE(recibo[6].startsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))));
    recibo[6] = esperado[6];
    EXPECT_EQ(recibo, esperado);

    // The sale, as the reports read it.
    const QDate data(2026, 3, 16);
    const auto faturas = linhas(QStringLiteral("SELECT NOTA, CAIXA, DATA, CLIENTE, VALOR, "
                                               "VENDEDOR, COMANDA FROM FATURA"));
    ASSERT_EQ(faturas.size(), 1);
    EXPECT_EQ(faturas[0][QStringLiteral("NOTA")].toInt(), 42);
    EXPECT_EQ(faturas[0][QStringLiteral("CAIXA")].toInt(), 8);
    EXPECT_EQ(faturas[0][QStringLiteral("DATA")].toDate(), data);
    EXPECT_EQ(faturas[0][QStringLiteral("CLIENTE")].toString(), QStringLiteral("MARIA SOUZA"));
    EXPECT_DOUBLE_EQ(faturas[0][QStringLiteral("VALOR")].toDouble(), 151);
    EXPECT_EQ(faturas[0][QStringLiteral("VENDEDOR")].toInt(), 4);
    EXPECT_EQ(faturas[0][QStringLiteral("COMANDA")].toInt(), 1);

    const auto titulos = linhas(
        QStringLiteral("SELECT DUPLICATA, VALOR, BAIXA, CAIXA FROM RECARQ ORDER BY DUPLICATA"));
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(titulos[0][QStringLiteral("DUPLICATA")].toString(), QStringLiteral("01-000042"));
    EXPECT_DOUBLE_EQ(titulos[0][QStringLiteral("VALOR")].toDouble(), 91); // less the change
    EXPECT_EQ(titulos[1][QStringLiteral("DUPLICATA")].toString(), QStringLiteral("03-000042"));
    EXPECT_DOUBLE_EQ(titulos[1][QStringLiteral("VALOR")].toDouble(), 60);
    for (const QVariantMap& t : titulos) {
        EXPECT_EQ(t[QStringLiteral("BAIXA")].toDate(), data);
        EXPECT_EQ(t[QStringLiteral("CAIXA")].toInt(), 8);
    }

    const auto servicos = linhas(QStringLiteral(
        "SELECT TIPO, VALOR, CODIGO, SERVICONOME FROM SERVICO WHERE CONTROLE = 42 ORDER BY ID"));
    ASSERT_EQ(servicos.size(), 3);
    EXPECT_EQ(servicos[0][QStringLiteral("TIPO")].toInt(), 2);
    EXPECT_DOUBLE_EQ(servicos[0][QStringLiteral("VALOR")].toDouble(), 151);
    EXPECT_EQ(servicos[1][QStringLiteral("TIPO")].toInt(), 9) << "pago em parte com cartão";
    EXPECT_EQ(servicos[1][QStringLiteral("CODIGO")].toInt(), 4);
    EXPECT_EQ(servicos[1][QStringLiteral("SERVICONOME")].toString(), QStringLiteral("SHAMPOO"));
    EXPECT_EQ(servicos[2][QStringLiteral("TIPO")].toInt(), 1);
    EXPECT_EQ(servicos[2][QStringLiteral("CODIGO")].toInt(), 9);

    const auto saidas =
        linhas(QStringLiteral("SELECT CODIGO, SAIDA, NFISCAL, CAIXA, VENDEDOR FROM ESTFIC "
                              "ORDER BY ID"));
    ASSERT_EQ(saidas.size(), 3); // the product, the component, the composition
    EXPECT_EQ(saidas[0][QStringLiteral("CODIGO")].toString(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(saidas[0][QStringLiteral("SAIDA")].toDouble(), 2);
    EXPECT_EQ(saidas[1][QStringLiteral("CODIGO")].toString(), QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(saidas[1][QStringLiteral("SAIDA")].toDouble(), 2);
    EXPECT_TRUE(saidas[1][QStringLiteral("NFISCAL")].isNull());
    EXPECT_EQ(saidas[2][QStringLiteral("NFISCAL")].toInt(), 42);
    // Every line carries the ticket's professional (the cash report's "Vend"),
    // also the composition that BIA attended.
    for (const QVariantMap& s : saidas) {
        EXPECT_EQ(s[QStringLiteral("CAIXA")].toInt(), 8);
        EXPECT_EQ(s[QStringLiteral("VENDEDOR")].toInt(), 4);
    }

    const auto estoques =
        linhas(QStringLiteral("SELECT CODIGO, ESTGERAL FROM PRODUTOS ORDER BY CODIGO"));
    ASSERT_EQ(estoques.size(), 2);
    EXPECT_DOUBLE_EQ(estoques[0][QStringLiteral("ESTGERAL")].toDouble(), 8);
    EXPECT_DOUBLE_EQ(estoques[1][QStringLiteral("ESTGERAL")].toDouble(), 8);

    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0);
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUMERADOR FROM EMPRESA"))
                  .value(0)
                  .value(QStringLiteral("NUMERADOR"))
                  .toInt(),
              42);
}

// The key that the operator presses goes to the control that has the focus.
void tecla(int codigo, const QString& texto = {}) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    pressiona(foco, codigo, texto);
}
void enter() {
    tecla(Qt::Key_Return, QStringLiteral("\r"));
}
void teclas(const QString& texto) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    digita(foco, texto);
}

// A whole sale from the keyboard: the product picker, the quantity typed over
// the proposed one, the closing, and the receipt's PDF named after the sale.
TEST_F(VendaNoBalcaoTest, SeletorQuantidadeFechamentoECupomSoComOTeclado) {
    ImpressaoEmPdf pdf;
    abreCaixa8();
    TFormBalcao balcao;
    mostra(balcao);
    ASSERT_EQ(QApplication::focusWidget(), balcao.Edit1);

    // A new ticket for client 15 and professional 4.
    esperaMensagem(QStringLiteral("Serviço  não foi aberta, dejesa abrir?"), QStringLiteral("S"));
    escolheCliente(15);
    escolheAtendente(4);
    teclas(QStringLiteral("n"));
    enter();
    ASSERT_EQ(respostas().pendentes(), 0);
    QApplication::setActiveWindow(&balcao);
    ASSERT_EQ(QApplication::focusWidget(), balcao.Edit2);
    teclas(QStringLiteral("4"));
    enter();

    // "0" opens the product picker: the name searched, Enter on the list.
    ASSERT_EQ(QApplication::focusWidget(), balcao.Edit3);
    respostas().responde<TFormLcPro>([](TFormLcPro& busca) {
        mostra(busca);
        ASSERT_EQ(QApplication::focusWidget(), busca.EditBusca);
        teclas(QStringLiteral("SHAMP"));
        enter();
        ASSERT_EQ(QApplication::focusWidget(), busca.Grade);
        enter();
    });
    teclas(QStringLiteral("0"));
    enter();
    ASSERT_EQ(respostas().pendentes(), 0);
    QApplication::setActiveWindow(&balcao);
    EXPECT_EQ(balcao.Edit3->text(), QStringLiteral("12"));
    EXPECT_EQ(balcao.Edit5->text(), QStringLiteral("35,50"));

    // The proposed quantity 1 is typed over.
    ASSERT_EQ(QApplication::focusWidget(), balcao.Edit4);
    teclas(QStringLiteral("2"));
    EXPECT_EQ(balcao.Edit4->text(), QStringLiteral("2"));
    enter();
    enter(); // the price stays
    enter(); // no return booked: the item is confirmed
    ASSERT_EQ(conta(QStringLiteral("MESA")), 1);
    EXPECT_EQ(QApplication::focusWidget(), balcao.Edit1);

    // "Fechar Pagamento", the ticket picker and the closing, all with Enter:
    // 71,00 paid with 50,00 in cash and 30,00 by card, 9,00 of change.
    respostas().responde<TFormRecDin>([](TFormRecDin& recebe) {
        mostra(recebe);
        ASSERT_EQ(QApplication::focusWidget(), recebe.Edit7);
        enter();
        ASSERT_EQ(QApplication::focusWidget(), recebe.BotaoConfirma);
        enter();
    });
    respostas().responde<TFormFecCom>([](TFormFecCom& fecha) {
        mostra(fecha);
        fecha.Edit12->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(fecha.LabelNomeCliente->text(), QStringLiteral("JOSÉ CONCEIÇÃO"));
        enter(); // the client stays
        enter(); // due date
        enter(); // fee
        enter(); // no discount: the whole amount goes on the first payment
        ASSERT_EQ(QApplication::focusWidget(), fecha.ComboBox1); // 01 DINHEIRO
        enter();
        ASSERT_EQ(QApplication::focusWidget(), fecha.Edit3);
        EXPECT_EQ(fecha.Edit3->text(), QStringLiteral("71,00"));
        teclas(QStringLiteral("50"));
        enter();
        ASSERT_EQ(QApplication::focusWidget(), fecha.ComboBox2); // 03 CARTAO
        enter();
        teclas(QStringLiteral("30"));
        enter();
        EXPECT_EQ(fecha.LabelFalta->text(), QStringLiteral("Troco"));
        EXPECT_EQ(fecha.LabelRestante->text().trimmed(), QStringLiteral("9,00"));
        ASSERT_EQ(QApplication::focusWidget(), fecha.BitBtn1);
        enter();
        EXPECT_EQ(fecha.result(), QDialog::Accepted);
    });
    balcao.BitBtn1->setFocus(Qt::TabFocusReason);
    enter();
    EXPECT_EQ(respostas().pendentes(), 0);
    balcao.hide();

    // The receipt's file names the sale as the job did, accents and all.
    ASSERT_EQ(pdf.pdfs().size(), 1);
    const QString arquivo = QFileInfo(pdf.pdfs().constFirst()).fileName();
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("Cupom 000042 - JOSÉ CONCEIÇÃO-")))
        << arquivo.toStdString();
    const QStringList recibo =
        linhasDoPdf(pdf.pdfs().constFirst(), larguraDaColuna(fixedPitchFont(8)));
    EXPECT_TRUE(recibo.join(u'\n').contains(QStringLiteral("JOSÉ CONCEIÇÃO")));

    const auto servicos = linhas(
        QStringLiteral("SELECT TIPO, VALOR, CODIGO FROM SERVICO WHERE CONTROLE = 42 ORDER BY ID"));
    ASSERT_EQ(servicos.size(), 2);
    EXPECT_DOUBLE_EQ(servicos[1][QStringLiteral("VALOR")].toDouble(), 71) << "2 × 35,50";
    const auto titulos =
        linhas(QStringLiteral("SELECT DUPLICATA, VALOR FROM RECARQ ORDER BY DUPLICATA"));
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_DOUBLE_EQ(titulos[0][QStringLiteral("VALOR")].toDouble(), 41); // less the change
    EXPECT_DOUBLE_EQ(titulos[1][QStringLiteral("VALOR")].toDouble(), 30);
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0);
}

} // namespace
