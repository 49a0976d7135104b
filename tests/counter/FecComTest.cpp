/*
 * Tests the ticket-closing window, TFormFecCom, against the sales database that BancoVenda
 * prepares. Each test starts with ticket 8 of client 12 open for 151,00, the cash date and company
 * globals set, and a setup that prints no receipt. abreFechamento puts the ticket number in
 * CodigoEscolhido before it builds the window, then fills the fields the counter would. Tests
 * drive the window either through its exit and click handlers or by keystrokes, and they queue the
 * answer to each modal message before the action that raises it. Results are read from numerador
 * (41 before a sale, 42 after one), the sale tables and the FORMAPAGA scratch column, which the
 * closing must leave at 77.
 */
#include "BancoVenda.h"

#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitFecCom.h"
#include "counter/UnitVisao.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitCalender.h"
#include "platform/db/Query.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test starts with no sale written, so numerador reads 41 until one closing is accepted and
// takes 42.
class FecComTest : public BancoVenda {
protected:
    void SetUp() override {
        BancoVenda::SetUp();
        abreComanda(8, 12, 5, itensPadrao()); // 151,00
        // Another workstation's cash report left its sums in the scratch column.
        grava(QStringLiteral("UPDATE FORMAPAGA SET VALOR = 77"));
        // The closing reads the cash date and the company data from these globals, and the
        // promissory-note test looks for these company values in its text.
        DataCaixa = QStringLiteral("14/03/26");
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
        CnpjEmpresa = QStringLiteral("12.345.678/0001-90");
        CidadeEmpresa = QStringLiteral("CAMPINAS");
        // No receipt unless a test asks for one.
        gravaSetup(QStringLiteral("Nao Imprimir"));
    }

    // The closing window as the counter opens it for ticket `numero`.
    std::unique_ptr<TFormFecCom> abreFechamento(int numero = 8) {
        // CodigoEscolhido must hold the ticket number before the window is built, because the
        // window takes the ticket to close from that global.
        CodigoEscolhido = QString::number(numero);
        auto janela = std::make_unique<TFormFecCom>();
        // The client field and the title label are filled the way the counter fills them before it
        // shows the window.
        janela->Edit2->setText(QStringLiteral("12"));
        janela->Label24->setText(QString::number(numero) + QStringLiteral(" - Quant."));
        return janela;
    }

    // Starts from the default setup lines and overwrites four of them. Index 15 holds the receipt
    // destination, which tests set to no printing, a preview or a printer name.
    void gravaSetup(const QString& destino) {
        QStringList linhas = padroesSetup();
        linhas[6] = QStringLiteral("S");
        linhas[9] = QStringLiteral("0");
        linhas[15] = destino;
        linhas[19] = QStringLiteral("8");
        SettingsFile setup(arquivo(QStringLiteral("setup.INI")));
        setup.setLines(linhas);
        ASSERT_TRUE(setup.write());
    }

    // Reads a settings file back from the test folder, to check what the window wrote there.
    QStringList linhasDoArquivo(const QString& nome) {
        SettingsFile f(arquivo(nome));
        f.read();
        return f.lines();
    }

    // The scratch column of the payment methods, untouched by the closing.
    void esperaFormasIntactas() {
        // SetUp set every VALOR to 77, so any row with another value shows that the closing wrote
        // the scratch column.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FORMAPAGA WHERE VALOR <> 77")).toInt(),
                  0);
    }
};

// Money labels are right-justified to 12 characters, so "151,00" shows with six leading spaces.
QString naTela(const char* valor) {
    return QString::fromLatin1(valor).rightJustified(12, u' ');
}

// Queues the answer for the next client search: locate the client by code and accept, as if the
// operator had picked it.
void escolheCliente(int codigo) {
    respostas().responde<TFormBusca>([codigo](TFormBusca& busca) {
        EXPECT_TRUE(busca.QCliente->locate(QStringLiteral("CODIGO"), codigo));
        busca.accept();
    });
}

// The window opens with ticket 8's 151,00 in all three total labels, nothing paid yet, today as
// the due date and client 12's name.
TEST_F(FecComTest, AbreComOTotalAsFormasEOClienteDaComanda) {
    SettingsFile taxa(arquivo(QStringLiteral("taxaadm.INI")));
    taxa.setLines({QStringLiteral("2,5")});
    ASSERT_TRUE(taxa.write());

    auto janela = abreFechamento();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Fechar Servico"));
    EXPECT_EQ(janela->comanda(), 8);
    EXPECT_EQ(janela->itens().size(), 2);
    EXPECT_EQ(janela->LabelTotalConta->text(), naTela("151,00"));
    EXPECT_EQ(janela->LabelTotal->text(), naTela("151,00"));
    EXPECT_EQ(janela->LabelTotal2->text(), naTela("151,00"));
    EXPECT_EQ(janela->LabelFalta->text(), QStringLiteral("Falta"));
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("2,5"));
    EXPECT_EQ(janela->Edit9->text(), QStringLiteral("0"));
    // The discount and the three payments all open at 0 before any field is left.
    for (QLineEdit* e : {janela->Edit3, janela->Edit4, janela->Edit5})
        EXPECT_EQ(e->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->MaskEdit2->date(), QDate::currentDate());
    EXPECT_EQ(janela->Edit12->text(), QStringLiteral("12"));
    EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(janela->BitBtn1->text(), QStringLiteral("Fechar/Imprimir\n&Atualizar Arquivo"));
    EXPECT_EQ(janela->BitBtn2->text(), QStringLiteral("&Retornar sem\nfechar Comanda"));

    QStringList itens;
    for (int i = 0; i < janela->ComboBox1->count(); ++i)
        itens << janela->ComboBox1->itemText(i);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("01 DINHEIRO"), QStringLiteral("02 CHEQUE"),
                                  QStringLiteral("03 CARTAO"), QStringLiteral("04 CONTA")}));
    // The three method lists open on the first three methods in order, one for each payment.
    EXPECT_EQ(janela->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(janela->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(janela->ComboBox3->currentIndex(), 2);
    // The accounts-receivable group stays hidden on opening, and the key hook now belongs to this
    // window.
    EXPECT_FALSE(janela->GrupoContasReceber->isVisibleTo(janela.get()));
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormFecCom"));
    // Opening the window alone leaves the scratch column untouched.
    esperaFormasIntactas();
}

TEST_F(FecComTest, TaxaQueNaoEhNumeroViraZeroEOArquivoFicaComUmaLinha) {
    SettingsFile taxa(arquivo(QStringLiteral("taxaadm.INI")));
    // A fee that is no number, followed by a stale second line, shows as 0 when the window opens.
    taxa.setLines({QStringLiteral("abc"), QStringLiteral("linha velha")});
    ASSERT_TRUE(taxa.write());
    auto janela = abreFechamento();
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("0"));

    // Walked to with Enter, as the operator does: client, due date, fee.
    mostra(*janela);
    janela->Edit12->setFocus();
    pressionaEnter(janela->Edit12);
    pressionaEnter(janela->MaskEdit2);
    ASSERT_EQ(janela->focusWidget(), janela->Edit6);
    janela->Edit6->selectAll();
    // A fee typed with a dot is shown with a comma. Enter then saves it, and the file is rewritten
    // with only that line.
    digita(janela->Edit6, QStringLiteral("3.5"));
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("3,5")) << "o ponto vira vírgula";
    pressionaEnter(janela->Edit6);
    EXPECT_EQ(janela->focusWidget(), janela->Edit9);
    EXPECT_EQ(linhasDoArquivo(QStringLiteral("taxaadm.INI")), QStringList{QStringLiteral("3,5")});

    // Leaving the field with text that is no number shows 0 and also saves 0.
    janela->Edit6->setText(QStringLiteral("x"));
    janela->Edit6Exit();
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("0"));
    EXPECT_EQ(linhasDoArquivo(QStringLiteral("taxaadm.INI")), QStringList{QStringLiteral("0")});
}

// A fee of 100 % or more would write the sale at zero or below (250 % turns
// 151,00 into -226,50).
TEST_F(FecComTest, TaxaForaDeZeroA99e99EhRecusada) {
    const QString kRecusa = QStringLiteral("A taxa administrativa deve ficar entre 0 e 99,99 %.");
    // An out-of-range fee in the file shows as 0, but the file stays as it was, so after the loop
    // it holds "-1".
    for (const char* noArquivo : {"100", "250", "-1"}) {
        SCOPED_TRACE(noArquivo);
        SettingsFile taxa(arquivo(QStringLiteral("taxaadm.INI")));
        taxa.setLines({QString::fromLatin1(noArquivo)});
        ASSERT_TRUE(taxa.write());
        auto janela = abreFechamento();
        EXPECT_EQ(janela->Edit6->text(), QStringLiteral("0"));
        EXPECT_EQ(linhasDoArquivo(QStringLiteral("taxaadm.INI")),
                  QStringList{QString::fromLatin1(noArquivo)})
            << "o arquivo fica como estava";
    }

    auto janela = abreFechamento();
    mostra(*janela);
    janela->Edit12->setFocus();
    pressionaEnter(janela->Edit12);
    pressionaEnter(janela->MaskEdit2);
    ASSERT_EQ(janela->focusWidget(), janela->Edit6);
    for (const char* digitada : {"100", "250"}) {
        SCOPED_TRACE(digitada);
        janela->Edit6->selectAll();
        digita(janela->Edit6, QString::fromLatin1(digitada));
        // The refusal is queued before the Enter that raises it. The focus stays in the fee, and
        // the file keeps the "-1" left by the loop.
        esperaMensagem(kRecusa, QStringLiteral("S"), kAtencao);
        pressionaEnter(janela->Edit6);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(janela->focusWidget(), janela->Edit6);
        EXPECT_EQ(linhasDoArquivo(QStringLiteral("taxaadm.INI")),
                  QStringList{QStringLiteral("-1")});

        // Closing with it is refused too: nothing written, the window open.
        janela->Edit3->setText(QStringLiteral("151"));
        esperaMensagem(kRecusa, QStringLiteral("S"), kAtencao);
        janela->BitBtn1Click();
        EXPECT_EQ(respostas().pendentes(), 0);
        // numerador is still 41 and there are no sale rows, because the refused fee stops the
        // closing before anything is numbered.
        EXPECT_EQ(numerador(), 41);
        EXPECT_EQ(linhasDeVenda(), 0);
        EXPECT_TRUE(janela->BitBtn1->isEnabled());
    }

    ASSERT_EQ(janela->focusWidget(), janela->Edit6);
    janela->Edit6->selectAll();
    // 99,99 is the top of the range, so it is accepted and saved.
    digita(janela->Edit6, QStringLiteral("99,99"));
    pressionaEnter(janela->Edit6);
    EXPECT_EQ(janela->focusWidget(), janela->Edit9);
    EXPECT_EQ(linhasDoArquivo(QStringLiteral("taxaadm.INI")), QStringList{QStringLiteral("99,99")});
    janela->Edit3->setText(QStringLiteral("151"));
    janela->BitBtn1Click();
    EXPECT_EQ(numerador(), 42);
    // With the 99,99 % fee the sale row is 151,00 × 0,0001 = 0,0151, stored as 0,02.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT VALOR FROM SERVICO WHERE TIPO = ? AND "
                                          "CONTROLE = 42 AND CODIGO = 0"),
                           {TipoServico::Venda})
                         .toDouble(),
                     0.02);
}

TEST_F(FecComTest, DescontoEPagamentosMostramFaltaOuTroco) {
    auto janela = abreFechamento();
    mostra(*janela);

    // A discount of 10,5 leaves 151,00 − 10,50 = 140,50 due, and leaving the discount field puts
    // all of it on payment 1.
    janela->Edit9->setText(QStringLiteral("10,5"));
    janela->Edit9Exit();
    EXPECT_EQ(janela->LabelTotal->text(), naTela("140,50"));
    EXPECT_EQ(janela->LabelTotal2->text(), naTela("140,50"));
    EXPECT_EQ(janela->valorDevido(), 140.5);
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("140,50")) << "tudo no primeiro pagamento";
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->LabelFalta->text(), QStringLiteral("Falta"));
    EXPECT_EQ(janela->LabelRestante->text(), naTela("140,50"));

    // Each case gives the three payments typed, the same fields as the window rewrites them, the
    // label and remainder it shows, and whether the focus moves to the closing button. 100 + 20,5
    // = 120,50 leaves 20,00 missing. 100 + 50,5 = 150,50 gives 10,00 change. "abc" counts as 0, so
    // 140,50 alone covers the total, and 70,25 + 70,25 covers it exactly too.
    const struct {
        const char *a, *b, *c;
        const char *a2, *b2, *c2; // as rewritten
        const char* legenda;
        const char* restante;
        bool focoNoFechar;
    } casos[] = {
        {"100", "20,5", "", "100,00", "20,50", "0,00", "Falta", "20,00", false},
        {"100", "50,5", "0", "100,00", "50,50", "0,00", "Troco", "10,00", true},
        {"140,5", "abc", "0", "140,50", "0,00", "0,00", "Falta", "0,00", true},
        {"70,25", "70,25", "0", "70,25", "70,25", "0,00", "Falta", "0,00", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.a2);
        janela->Edit3->setText(QString::fromLatin1(c.a));
        janela->Edit4->setText(QString::fromLatin1(c.b));
        janela->Edit5->setText(QString::fromLatin1(c.c));
        // The handler runs with the focus in payment 3, as when the cashier leaves the last
        // payment. The focus moves to the closing button only when nothing is missing.
        janela->Edit5->setFocus();
        janela->EditValorExit();
        EXPECT_EQ(janela->Edit3->text(), QString::fromLatin1(c.a2));
        EXPECT_EQ(janela->Edit4->text(), QString::fromLatin1(c.b2));
        EXPECT_EQ(janela->Edit5->text(), QString::fromLatin1(c.c2));
        EXPECT_EQ(janela->LabelFalta->text(), QString::fromLatin1(c.legenda));
        EXPECT_EQ(janela->LabelRestante->text(), naTela(c.restante));
        EXPECT_EQ(janela->focusWidget() == janela->BitBtn1, c.focoNoFechar);
    }

    // A discount that is no number is none: the amount due is the whole total.
    janela->Edit9->setText(QStringLiteral("dez"));
    janela->Edit9Exit();
    EXPECT_EQ(janela->Edit9->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->LabelTotal->text(), naTela("151,00"));
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("151,00"));
}

TEST_F(FecComTest, PagamentoInferiorRecusadoSemGravarNada) {
    auto janela = abreFechamento();
    // 100 + 50,99 = 150,99, one cent short of 151,00.
    janela->Edit3->setText(QStringLiteral("100"));
    janela->Edit4->setText(QStringLiteral("50,99"));
    esperaMensagem(QStringLiteral("|       Valor informado inferior ao montante da conta      |"),
                   QStringLiteral("S"), kAtencao);
    janela->BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    // A result of 0 means the dialog was neither accepted nor rejected, so it is still waiting.
    EXPECT_EQ(janela->result(), 0) << "a janela continua aberta";
    EXPECT_TRUE(janela->BitBtn1->isEnabled());
    // The refusal leaves the focus back on payment 1, with no number taken and no sale rows.
    EXPECT_EQ(janela->focusWidget(), janela->Edit3);
    EXPECT_EQ(numerador(), 41);
    EXPECT_EQ(linhasDeVenda(), 0);
    esperaFormasIntactas();

    // The refused split stays with the window: leaving the discount puts on
    // payment 1 what it left missing.
    janela->Edit9Exit();
    // The 0,01 shortfall lands on payment 1, and payment 2 goes back to 0.
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("0,01"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("0"));
}

// Hostile text in the discount and in a payment: a number the money columns
// cannot hold, or below zero, is refused by the sale plan with a message naming
// the field, the focus on it and nothing written; any other text is no number
// and counts as 0, as the closing has it, and the sale is stored whole.
TEST_F(FecComTest, DescontoEPagamentoHostisRecusadosOuContadosComoZero) {
    struct Campo {
        // A pointer to member lets one loop type into both the discount and payment 2.
        QLineEdit* TFormFecCom::*edit;
        const char* nome;
    };
    const Campo campos[] = {{&TFormFecCom::Edit9, "Descontos"},
                            {&TFormFecCom::Edit4, "Pagamento 2"}};
    int comanda = 20;
    for (const Campo& campo : campos) {
        for (const char* entrada : kEntradasHostis) {
            SCOPED_TRACE(std::string(campo.nome) + " " + entrada);
            const QString texto = QString::fromLatin1(entrada);
            const std::optional<double> numero = leNumero(texto);
            // The expected outcome comes from leNumero. Text that parses to below 0 or above 1e13
            // is refused; text that does not parse counts as 0, and the sale goes through.
            const bool recusado = numero && (*numero < 0 || *numero > 1e13);
            // Each entry gets a fresh ticket, numbered from 21 upward, so each closing can be
            // checked through its own FATURA row.
            abreComanda(++comanda, 12, 5, itensPadrao());
            auto janela = abreFechamento(comanda);
            mostra(*janela);
            // Payment 1 covers the whole 151, so only the field under test can stop the closing.
            janela->Edit3->setText(QStringLiteral("151"));
            QLineEdit* edit = (*janela).*(campo.edit);
            edit->clear();
            edit->setFocus();
            digita(edit, texto);
            QString mensagem;
            if (recusado)
                guardaMensagem(mensagem);
            janela->BitBtn1Click();
            EXPECT_EQ(respostas().pendentes(), 0);
            const QVariant fatura =
                valor(QStringLiteral("SELECT VALOR FROM FATURA WHERE COMANDA = ?"), {comanda});
            if (recusado) {
                esperaRecusaDoCampo(mensagem, QString::fromLatin1(campo.nome), texto);
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_TRUE(janela->BitBtn1->isEnabled());
                EXPECT_FALSE(fatura.isValid()) << "nada gravado";
            } else {
                EXPECT_DOUBLE_EQ(fatura.toDouble(), 151) << "gravada com o campo em 0";
            }
            janela->hide();
        }
    }
    // Only accepted entries take a sale number. The expectation counts five accepted entries per
    // field, ten over both fields.
    EXPECT_EQ(numerador(), 41 + 2 * 5) << "só as vendas aceitas tomaram número";
}

// The closing's own refusals: a discount above the ticket's total, a negative
// payment and an oversized discount or payment, refused where they are left
// and again at the closing, never a negative sale.
TEST_F(FecComTest, DescontoAcimaDoTotalEPagamentoNegativoRecusados) {
    auto janela = abreFechamento();
    mostra(*janela);
    // Pressing Enter through the client, due date and fee brings the focus to the discount.
    for (QWidget* campo :
         {static_cast<QWidget*>(janela->Edit12), static_cast<QWidget*>(janela->MaskEdit2),
          static_cast<QWidget*>(janela->Edit6)})
        pressionaEnter(campo);
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit9);
    janela->Edit9->clear();
    // 160 is above the 151,00 total. The message is queued before Enter raises it, the focus stays
    // put and the amount due is not lowered.
    digita(janela->Edit9, QStringLiteral("160"));
    esperaMensagem(
        QStringLiteral("O valor de \"Descontos\" (160,00) é maior que o total da conta (151,00)."));
    pressionaEnter(janela->Edit9);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(QApplication::focusWidget(), janela->Edit9);
    EXPECT_EQ(janela->LabelTotal->text(), naTela("151,00")) << "o devido não ficou negativo";

    // Closed without leaving the field: the plan refuses it just the same.
    esperaMensagem(
        QStringLiteral("O valor de \"Descontos\" (160,00) é maior que o total da conta (151,00)."));
    janela->BitBtn1Click();
    EXPECT_EQ(linhasDeVenda(), 0);

    // Leaving the discount puts the whole amount due on payment 1.
    janela->Edit9->setText(QStringLiteral("0"));
    // Moving the focus away from the discount runs its exit handler, which puts 151,00 on payment
    // 1.
    janela->Edit4->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit4);
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("151,00"));
    janela->Edit4->clear();
    // A negative payment 2 is refused both when it is left with Enter and at the closing. No
    // number is taken and the scratch column stays untouched.
    digita(janela->Edit4, QStringLiteral("-5"));
    esperaMensagem(QStringLiteral("O valor de \"Pagamento 2\" não pode ser negativo."));
    pressionaEnter(janela->Edit4);
    EXPECT_EQ(QApplication::focusWidget(), janela->Edit4);
    esperaMensagem(QStringLiteral("O valor de \"Pagamento 2\" não pode ser negativo."));
    janela->BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(linhasDeVenda(), 0);
    EXPECT_EQ(numerador(), 41);
    esperaFormasIntactas();
    janela->hide();
}

TEST_F(FecComTest, VencimentoInvalidoAvisa) {
    auto janela = abreFechamento();
    // Leaving the box with a date it refuses.
    const auto saiRecusada = [&janela] {
        esperaMensagem(QStringLiteral("|        Data Incorreta....       |"), QStringLiteral("S"),
                       kAtencao);
        janela->MaskEdit2Exit();
        EXPECT_EQ(respostas().pendentes(), 0);
    };
    // Clearing the box and putting the cursor at 0 makes the typed text fill the mask from its
    // first position.
    const auto digitaVencimento = [&janela](const QString& texto) {
        janela->MaskEdit2->clear();
        janela->MaskEdit2->setCursorPosition(0);
        digita(janela->MaskEdit2, texto);
    };
    // 31/02/26 is no date, since February never has a 31st.
    janela->MaskEdit2->setText(QStringLiteral("31/02/26"));
    saiRecusada();

    // A year typed in four digits is that year: 2025 has no 29th of February
    // (cut to 29/02/20 it would have passed as a date of 2020).
    digitaVencimento(QStringLiteral("29/02/2025"));
    saiRecusada();
    // 28/02/2027 is accepted and read with the four-digit year 2027.
    digitaVencimento(QStringLiteral("28/02/2027"));
    janela->MaskEdit2Exit();
    EXPECT_EQ(janela->MaskEdit2->date(), QDate(2027, 2, 28));
}

// A client code no INTEGER holds names no client, and is never cut into
// another client's code.
TEST_F(FecComTest, CodigoDeClienteGrandeDemaisNaoAchaNinguem) {
    auto janela = abreFechamento();
    // Neither code fits an INTEGER. 4294967308 is 2^32 + 12, so cut to 32 bits it would be 12, the
    // ticket's own client. It still finds nobody, and the label falls back to Consumidor.
    for (const char* codigo : {"99999999999999999", "4294967308"}) {
        janela->Edit12->setText(QString::fromLatin1(codigo));
        esperaMensagem(QStringLiteral("    Cliente Não Localizado..       |"), QStringLiteral("S"),
                       kAtencao);
        janela->Edit12Exit();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("Consumidor")) << codigo;
    }
}

// The client's whole name shows, as long as its column allows (40 letters), on
// opening and after a code typed in. VELUNE_TELA_FECHAMENTO names a PNG to take.
TEST_F(FecComTest, NomeDoClienteInteiro) {
    // Exactly 40 letters, the column's limit named in the comment above.
    const QString nome = QStringLiteral("JULIANA COSTA RIBEIRO DE ALBUQUERQUE MEL");
    grava(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (GEN_ID(CLIENTES, 1), "
                         "31, ?)"),
          {nome});
    grava(QStringLiteral("UPDATE CABMESA SET CLIENTE = 31 WHERE MESA = 8"));
    auto janela = abreFechamento();
    janela->Edit2->setText(QStringLiteral("31"));
    mostra(*janela);
    QApplication::processEvents();
    EXPECT_EQ(janela->LabelNomeCliente->text(), nome);
    // The label must be wide enough in pixels for the whole name in its own font, not merely hold
    // the text.
    const auto cabe = [&] {
        return janela->LabelNomeCliente->contentsRect().width() >=
               janela->LabelNomeCliente->fontMetrics().horizontalAdvance(nome);
    };
    EXPECT_TRUE(cabe());

    // Switching to client 12 and back checks that the name is fitted again after a typed code, not
    // only on opening.
    janela->Edit12->setText(QStringLiteral("12"));
    janela->Edit12Exit();
    janela->Edit12->setText(QStringLiteral("31"));
    janela->Edit12Exit();
    EXPECT_EQ(janela->LabelNomeCliente->text(), nome);
    EXPECT_TRUE(cabe());
    // A screenshot is saved only when the variable is set, to the path it names.
    if (const QString tela = qEnvironmentVariable("VELUNE_TELA_FECHAMENTO"); !tela.isEmpty()) {
        EXPECT_TRUE(janela->grab().save(tela));
    }
    janela->hide();
}

TEST_F(FecComTest, ClienteDigitadoMudaAVendaENaoAComanda) {
    auto janela = abreFechamento();
    // Typing code 20 changes the sale's client to JOANA PRADO.
    janela->Edit12->setText(QStringLiteral("20"));
    janela->Edit12Exit();
    EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("JOANA PRADO"));
    EXPECT_EQ(janela->clienteVenda(), 20);

    janela->Edit12->setText(QStringLiteral("999"));
    esperaMensagem(QStringLiteral("    Cliente Não Localizado..       |"), QStringLiteral("S"),
                   kAtencao);
    // Code 999 finds nobody. The label shows Consumidor, but the sale keeps client 20 and the
    // ticket header still says 12.
    janela->Edit12Exit();
    EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("Consumidor"));
    EXPECT_EQ(janela->clienteVenda(), 20) << "o cliente da venda fica o último encontrado";
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE FROM CABMESA WHERE MESA = 8")).toInt(), 12);

    janela->Edit3->setText(QStringLiteral("151"));
    janela->BitBtn1Click();
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    // The receivable row and the invoice are written for client 20, not for the ticket's client
    // 12.
    const auto titulos = linhas(QStringLiteral("SELECT CODIGO, NOME FROM RECARQ"));
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0][QStringLiteral("CODIGO")].toInt(), 20);
    EXPECT_EQ(titulos[0][QStringLiteral("NOME")].toString(), QStringLiteral("JOANA PRADO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE FROM FATURA")).toString(),
              QStringLiteral("JOANA PRADO"));
}

// The client picker leaves the client's code in CodigoEscolhido, the global
// that handed the ticket over: here client 20 while ticket 20 is open too.
TEST_F(FecComTest, ClienteDoSeletorMudaAComandaMasFechaAComandaCerta) {
    // Ticket 20 belongs to client 20, so CodigoEscolhido ends up holding a number that is also an
    // open ticket.
    abreComanda(20, 20, 6, {{QStringLiteral("102"), QStringLiteral("TINTURA CASTANHO"), 1, 45, 6}});
    // With the preview destination the receipt opens in TFormVisao, which is answered below and
    // its lines kept.
    gravaSetup(QStringLiteral("Visualizar"));
    auto janela = abreFechamento(8);

    escolheCliente(20);
    // The picker writes client 20 into CodigoEscolhido and into ticket 8's header, which a typed
    // code does not do.
    janela->SpeedButton1Click();
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("20"));
    EXPECT_EQ(janela->Edit12->text(), QStringLiteral("20"));
    EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("JOANA PRADO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE FROM CABMESA WHERE MESA = 8")).toInt(), 20);

    QStringList recibo;
    respostas().responde<TFormVisao>([&](TFormVisao& visao) {
        recibo = visao.linhas();
        visao.BotaoFecharClick();
    });
    janela->Edit3->setText(QStringLiteral("151"));
    janela->BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    // The receipt preview was shown and answered, and the sale was accepted.
    EXPECT_EQ(janela->result(), QDialog::Accepted);

    // Ticket 8 was sold and deleted; ticket 20 is open with its item.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT COMANDA FROM SERVICO")).size(), 1);
    // SERVICO holds only ticket 8's rows, so the closing used ticket 8 even though the global now
    // holds 20.
    EXPECT_EQ(valor(QStringLiteral("SELECT MIN(COMANDA) FROM SERVICO")).toString(),
              QStringLiteral("8"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ESTFIC WHERE CODIGO = '101'")).toInt(), 1);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("102")), 8) << "só os componentes da composição";
    // Ticket 8's header is gone, while ticket 20 keeps its header and its one item.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 8")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 20")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MESA WHERE MESA = 20")).toInt(), 1);

    // The receipt names the client the sale was written for.
    ASSERT_GE(recibo.size(), 6);
    // The receipt shows sale number 42 on its first line, ticket 8 on its fifth and client 20's
    // name on its sixth.
    EXPECT_EQ(recibo[0], QStringLiteral("             Controle: 0042"));
    EXPECT_EQ(recibo[4],
              QStringLiteral("FONE:") + FoneEmpresa + QStringLiteral(" - Servico :0008"));
    EXPECT_EQ(recibo[5], QStringLiteral("Cliente.:JOANA PRADO"));
    EXPECT_TRUE(recibo.contains(QStringLiteral("Atend: ANA")));
    EXPECT_TRUE(recibo.contains(QStringLiteral("Atend: BIA")));
    esperaFormasIntactas();
}

TEST_F(FecComTest, FechamentoQueFalhaAvisaEDeixaAComandaAberta) {
    auto janela = abreFechamento();
    // Removing the kit row of product 103 and renaming product 101 leaves the ticket with an item
    // whose product no longer exists, so the closing fails.
    grava(QStringLiteral("DELETE FROM KITPROD WHERE CODPROD = '103'"));
    grava(QStringLiteral("UPDATE PRODUTOS SET CODIGO = '9101' WHERE CODIGO = '101'"));
    janela->Edit3->setText(QStringLiteral("151"));
    esperaMensagem(
        QStringLiteral("A venda não foi gravada e o serviço continua aberto.\n"
                       "O produto 101 (\"ESCOVA MODELADORA\") não está mais cadastrado."),
        QStringLiteral("S"), kAtencao);
    janela->BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    // Nothing was written: no number taken, no sale rows, and ticket 8's two items are still
    // there.
    EXPECT_EQ(janela->result(), 0);
    EXPECT_TRUE(janela->BitBtn1->isEnabled()) << "nada foi gravado: pode tentar de novo";
    EXPECT_EQ(numerador(), 41);
    EXPECT_EQ(linhasDeVenda(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MESA WHERE MESA = 8")).toInt(), 2);

    // The product is back: the same window closes the ticket.
    grava(QStringLiteral("UPDATE PRODUTOS SET CODIGO = '101' WHERE CODIGO = '9101'"));
    // With product 101 back, the same window closes the ticket as sale 42 and then disables its
    // button.
    janela->BitBtn1Click();
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(janela->vendaGravada().controle, 42);
    EXPECT_FALSE(janela->BitBtn1->isEnabled());
}

// An empty ticket closes for 0,00; a cash without an opening row (reopened by
// number) and a counter's cash date that is no date date the sale today.
TEST_F(FecComTest, ComandaSemItensFechaComZeroNaDataDeHoje) {
    abreComanda(30, 12, 5, {});
    // Emptying CONTDATA and clearing DataCaixa leaves no cash date, so the sale is dated today.
    grava(QStringLiteral("DELETE FROM CONTDATA"));
    DataCaixa.clear();
    auto janela = abreFechamento(30);
    EXPECT_EQ(janela->LabelTotalConta->text(), naTela("0,00"));
    // Leaving the discount field puts the 0,00 total on payment 1.
    janela->Edit9Exit();
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("0,00"));
    janela->BitBtn1Click();
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(numerador(), 42);
    const auto faturas = linhas(QStringLiteral("SELECT DATA, VALOR, COMANDA FROM FATURA"));
    ASSERT_EQ(faturas.size(), 1);
    EXPECT_EQ(faturas[0][QStringLiteral("DATA")].toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(faturas[0][QStringLiteral("VALOR")].toDouble(), 0);
    EXPECT_EQ(faturas[0][QStringLiteral("COMANDA")].toInt(), 30);
    // A zero sale writes its invoice and one TIPO 2 row but no receivable row, and only ticket
    // 30's header is removed.
    EXPECT_EQ(conta(QStringLiteral("RECARQ")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SERVICO WHERE TIPO = 2")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 30")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CABMESA WHERE MESA = 8")).toInt(), 1);
}

TEST_F(FecComTest, ImpressoraQueFalhaNaoDesfazNemRepeteAVenda) {
    // The test runs only where no printer is installed, so printing to the named printer has to
    // fail.
    if (!Printers::installedNames().isEmpty())
        GTEST_SKIP() << "esta estação tem impressoras";
    ImpressaoEmPdf semPdf{QString()};
    gravaSetup(QStringLiteral("Laser da Recepção"));
    auto janela = abreFechamento();
    janela->Edit3->setText(QStringLiteral("151"));
    esperaMensagem(QStringLiteral("A venda foi gravada, mas o cupom não foi impresso.\n"
                                  "Nenhuma impressora instalada nesta estação."),
                   QStringLiteral("S"), kAtencao);
    // The sale is written and the window accepted even though the receipt failed, and the message
    // says so.
    janela->BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(numerador(), 42);
    EXPECT_EQ(conta(QStringLiteral("FATURA")), 1);
    janela->BitBtn1Click(); // the button is off: nothing happens
    EXPECT_EQ(conta(QStringLiteral("FATURA")), 1);
}

TEST_F(FecComTest, PromissoriaEmNomeDoClienteDaVenda) {
    auto janela = abreFechamento();
    // With client 20 typed and a discount of 1, the note is for 151,00 − 1,00 = 150,00 in JOANA
    // PRADO's name.
    janela->Edit12->setText(QStringLiteral("20"));
    janela->Edit12Exit();
    janela->Edit9->setText(QStringLiteral("1"));
    janela->Edit9Exit();
    janela->MaskEdit2->setText(QStringLiteral("15/03/25"));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("nota.pdf"));
    // The preview's single page is saved as a PDF, and its text is searched for each expected
    // line.
    respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
        EXPECT_EQ(previa.pageCount(), 1);
        EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
        previa.accept();
    });
    janela->BitBtn10Click();
    EXPECT_EQ(respostas().pendentes(), 0);
    const QString texto = linhasSimples(textoDasPaginasPdf(pdf).value(0)).join(u'\n');
    const QDate hoje = QDate::currentDate();
    for (const QString& esperado :
         {QStringLiteral("NOTA PROMISSÓRIA R$ 150,00"), QStringLiteral("06000042"),
          QStringLiteral("Aos quinze dias do mês Marco do ano dois mil e vinte e cinco "
                         "pagarei(emos) por esta ÚNICA via de NOTA PROMISSÓRIA a"),
          QStringLiteral("SALAO DA ANA CNPJ 12.345.678/0001-90 ou a sua ordem a quantia de"),
          QStringLiteral("R$ 150,00 (cento e cinquenta reais)"),
          QStringLiteral("em moeda corrente deste pais CAMPINAS %1 de %2 de %3")
              .arg(hoje.day())
              .arg(NomeMes(hoje))
              .arg(hoje.year()),
          QStringLiteral("JOANA PRADO"), QStringLiteral("15/03/25"), formataData(hoje)})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n"
                                              << texto.toStdString();
    // The ticket's client, MARIA DA SILVA, must not appear, and printing the note takes no sale
    // number.
    EXPECT_FALSE(texto.contains(QStringLiteral("MARIA"))) << texto.toStdString();
    EXPECT_EQ(numerador(), 41) << "a promissória não gasta número";

    // A due date that is no date: the error, and no page.
    janela->MaskEdit2->clear();
    // An empty due date raises an error box, answered here, instead of opening a preview.
    respostas().responde<ErrorBox>([](ErrorBox& erro) {
        EXPECT_FALSE(erro.text().isEmpty());
        erro.accept();
    });
    janela->BitBtn10Click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(FecComTest, F3AbreOCalendarioAteDepoisDeAJanelaFechar) {
    // The window is built and destroyed at once, yet F3 sent to an unrelated window must still
    // open the calendar.
    abreFechamento().reset();
    QWidget outra;
    outra.show();
    respostas().responde<TFormCalender>([](TFormCalender& c) {
        // CalendarioAberto reads S while the calendar is open and is empty again once it closes.
        EXPECT_EQ(CalendarioAberto, QStringLiteral("S"));
        c.accept();
    });
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(outra.windowHandle(), &f3);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(CalendarioAberto, QString());
}

} // namespace

// The cashier's whole closing with the keyboard: Enter walks the fields, the
// amounts typed replace what the window proposes, a method is picked with the
// arrow keys, and Enter on the closing button closes the sale.
TEST_F(FecComTest, FechaSoComOTecladoComDuasFormasETroco) {
    auto janela = abreFechamento();
    mostra(*janela);
    janela->Edit12->setFocus(Qt::TabFocusReason);
    const auto foco = [] { return QApplication::focusWidget(); };

    pressionaEnter(janela->Edit12);
    pressionaEnter(janela->MaskEdit2);
    pressionaEnter(janela->Edit6);
    pressionaEnter(janela->Edit9);
    // Enter from the discount skips straight to the first method list.
    ASSERT_EQ(foco(), janela->ComboBox1);
    // Leaving the discount proposed the whole 151,00 on payment 1.
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("151,00"));
    pressionaEnter(janela->ComboBox1); // 01 DINHEIRO, as proposed
    ASSERT_EQ(foco(), janela->Edit3);
    // Typing 100 replaces the proposed 151,00 instead of being appended to it.
    digita(janela->Edit3, QStringLiteral("100"));
    pressionaEnter(janela->Edit3);
    ASSERT_EQ(foco(), janela->ComboBox2);
    pressiona(janela->ComboBox2, Qt::Key_Down); // from 02 CHEQUE to 03 CARTAO
    EXPECT_EQ(janela->ComboBox2->currentIndex(), 2);
    pressionaEnter(janela->ComboBox2);
    // Enter on a method list moves the focus to that list's payment field.
    ASSERT_EQ(foco(), janela->Edit4);
    digita(janela->Edit4, QStringLiteral("60"));
    pressionaEnter(janela->Edit4);
    EXPECT_EQ(janela->LabelFalta->text(), QStringLiteral("Troco"));
    // Payments of 100 + 60 = 160 against 151,00 give 9,00 change.
    EXPECT_EQ(janela->LabelRestante->text(), naTela("9,00"));
    // On to the closing button, whichever field the change left the focus in.
    for (int i = 0; i < 3 && foco() != janela->BitBtn1; ++i)
        pressionaEnter(foco());
    ASSERT_EQ(foco(), janela->BitBtn1);

    // Enter on the closing button closes the sale, leaving no message unanswered.
    pressionaEnter(janela->BitBtn1);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    const auto titulos =
        linhas(QStringLiteral("SELECT DUPLICATA, VALOR FROM RECARQ ORDER BY DUPLICATA"));
    ASSERT_EQ(titulos.size(), 2);
    // Receivables are numbered by method code and sale number. The cash row is 100 − 9 = 91, and
    // the card row is 60.
    EXPECT_EQ(titulos[0][QStringLiteral("DUPLICATA")].toString(), QStringLiteral("01-000042"));
    EXPECT_DOUBLE_EQ(titulos[0][QStringLiteral("VALOR")].toDouble(), 91)
        << "o troco sai do dinheiro";
    EXPECT_EQ(titulos[1][QStringLiteral("DUPLICATA")].toString(), QStringLiteral("03-000042"));
    EXPECT_DOUBLE_EQ(titulos[1][QStringLiteral("VALOR")].toDouble(), 60);
    janela->hide();
}

// The usual sale: the whole amount in cash, as the window proposes it. The
// window opens in the client code; Enter after the amount that leaves nothing
// to pay lands on the closing button, and Enter there closes once.
TEST_F(FecComTest, TudoEmDinheiroSoComEnter) {
    auto janela = abreFechamento();
    mostra(*janela);
    const auto foco = [] { return QApplication::focusWidget(); };
    ASSERT_EQ(foco(), janela->Edit12);
    for (QWidget* campo :
         {static_cast<QWidget*>(janela->Edit12), static_cast<QWidget*>(janela->MaskEdit2),
          static_cast<QWidget*>(janela->Edit6), static_cast<QWidget*>(janela->Edit9),
          static_cast<QWidget*>(janela->ComboBox1)}) {
        // Each Enter must land on the next field in order: client, due date, fee, discount, then
        // method 1.
        ASSERT_EQ(foco(), campo) << foco()->objectName().toStdString();
        pressionaEnter(campo);
    }
    ASSERT_EQ(foco(), janela->Edit3);
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("151,00"));
    // Enter on payment 1 with nothing left to pay goes straight to the closing button, skipping
    // payments 2 and 3.
    pressionaEnter(janela->Edit3);
    ASSERT_EQ(foco(), janela->BitBtn1) << foco()->objectName().toStdString();
    pressionaEnter(janela->BitBtn1);
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    // A single receivable row shows that the sale was closed only once.
    EXPECT_EQ(linhas(QStringLiteral("SELECT VALOR FROM RECARQ")).size(), 1);
    janela->hide();
}

// A client code nobody has, typed and left with Enter: after the message the
// cashier is back in the code, and the right code typed replaces the wrong one.
TEST_F(FecComTest, CodigoDeClienteRecusadoEDigitadoPorCima) {
    auto janela = abreFechamento();
    mostra(*janela);
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit12);
    digita(janela->Edit12, QStringLiteral("999"));
    esperaMensagem(QStringLiteral("    Cliente Não Localizado..       |"), QStringLiteral("S"),
                   kAtencao);
    pressionaEnter(janela->Edit12);
    // After the message the focus is back in the code, and the next typing replaces 999 instead of
    // being appended to it.
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit12);
    digita(janela->Edit12, QStringLiteral("20"));
    EXPECT_EQ(janela->Edit12->text(), QStringLiteral("20"));
    pressionaEnter(janela->Edit12);
    EXPECT_EQ(janela->LabelNomeCliente->text(), QStringLiteral("JOANA PRADO"));
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit2);
    janela->hide();
}

// The method lists drop the letters typed, not the keys that move or leave:
// Tab goes on to another control and Esc leaves the closing, the ticket open.
TEST_F(FecComTest, ListaDeFormasIgnoraLetrasMasNaoTabNemEsc) {
    auto janela = abreFechamento();
    mostra(*janela);
    janela->ComboBox1->setFocus(Qt::TabFocusReason);
    const int forma = janela->ComboBox1->currentIndex();
    // Typing a letter leaves the chosen method unchanged.
    digita(janela->ComboBox1, QStringLiteral("c"));
    EXPECT_EQ(janela->ComboBox1->currentIndex(), forma);
    pressiona(janela->ComboBox1, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(QApplication::focusWidget(), janela->ComboBox1);
    janela->ComboBox2->setFocus(Qt::TabFocusReason);
    // Esc rejects the dialog and hides it without writing a sale.
    pressionaEsc(janela->ComboBox2);
    EXPECT_EQ(janela->result(), QDialog::Rejected);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(numerador(), 41) << "nada gravado";
}
