// The printed client statement (80 and 40 columns) and the debtors listing,
// read back from the PDF of the preview.

#include "BancoContas.h"

#include "core/Globais.h"
#include "data/UnitTabela.h"
#include "platform/report/ReportPreview.h"
#include "receivables/SaldoDevedores.h"
#include "receivables/UnitRelBaixa.h"
#include "receivables/UnitRelEmi.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests seed clients and rows through BancoContas, print, and read the report text back from the
// PDF the preview saved.
class RelatoriosContaTest : public BancoContas {
protected:
    void SetUp() override {
        BancoContas::SetUp();
        // The company name is printed in each report header and checked below.
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
    }

    // Answers the next preview by saving its PDF; returns the file's name.
    QString salvaPrevia() {
        // The counter gives each preview its own file in the temporary folder, so several prints
        // in one test never overwrite each other.
        const QString pdf = m_pasta.filePath(QStringLiteral("r%1.pdf").arg(++m_numero));
        // This must be registered before the print call, since the preview opens modally within
        // it. Saving and then accepting lets the print return.
        respostas().responde<report::ReportPreview>([pdf](report::ReportPreview& previa) {
            EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
            previa.accept();
        });
        return pdf;
    }
    // Joins the simplified lines of every page, so a report spanning pages reads as one list.
    QStringList linhasDe(const QString& pdf) const {
        QStringList linhas;
        for (const QString& pagina : textoDasPaginasPdf(pdf))
            linhas << linhasSimples(pagina);
        return linhas;
    }
    // The lines after the column header that starts with `cabecalho`.
    static QStringList corpo(const QStringList& linhas, const QString& cabecalho) {
        // Only the first matching header counts. If none matches, the failure is recorded and an
        // empty list returned, so the caller's comparison fails too, with the text shown.
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].startsWith(cabecalho))
                return linhas.mid(i + 1);
        ADD_FAILURE() << "sem cabeçalho em\n" << linhas.join(u'\n').toStdString();
        return {};
    }

    // QTemporaryDir removes the folder and its PDFs when the fixture is destroyed.
    QTemporaryDir m_pasta;
    int m_numero = 0;
};

TEST_F(RelatoriosContaTest, ExtratoEm80E40ColunasPorDataComOSaldo) {
    titulo(12, QStringLiteral("MARIA DA SILVA"), 1, 130, QDate(2024, 3, 6), 30, true);
    titulo(12, QStringLiteral("MARIA DA SILVA"), 4, 125, QDate(2024, 3, 1), 50, false);
    lancamento(12, QStringLiteral("PAGAMENTO"), QDate(2024, 3, 5), 20, true);
    // Client 13's row must not reach client 12's statement.
    lancamento(13, QStringLiteral("OUTRA CLIENTE"), QDate(2024, 3, 5), 99, false);
    // The header carries the current date, so the expectation is built at run time.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));

    // Both layouts print the same body. Type 1 carries the long title and "Saldo Devedor", type 0
    // the short ones.
    for (int tipo : {1, 0}) {
        SCOPED_TRACE(tipo);
        TFormRelEmi dialogo;
        // A fresh dialog has code 0, type 1 and option 1.
        EXPECT_EQ(dialogo.EditCodigo->text(), QStringLiteral("0"));
        EXPECT_EQ(dialogo.tipoRelatorio(), 1);
        EXPECT_EQ(dialogo.opcao(), 1);
        dialogo.EditCodigo->setText(QStringLiteral("12"));
        dialogo.defineTipoRelatorio(tipo);
        const QString pdf = salvaPrevia();
        dialogo.BotaoImprimirClick();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        // The dialog must close the balance table it opened.
        EXPECT_FALSE(Tabela->TabBalancete.isOpen()) << "o diálogo fecha o que abriu";

        const QStringList linhas = linhasDe(pdf);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas[0],
                  tipo == 1
                      ? QStringLiteral("Contas a Receber - Relatório de Conta Corrente - Cliente")
                      : QStringLiteral("Relatório de C/C - Cliente"));
        EXPECT_EQ(linhas[1], QStringLiteral("EMPRESA SALAO DA ANA ") + hoje);
        EXPECT_EQ(linhas[2], QStringLiteral("CLIENTE 12 - MARIA DA SILVA"));
        const QString ultima =
            tipo == 1 ? QStringLiteral("Saldo Devedor") : QStringLiteral("S Devedor");
        EXPECT_EQ(linhas[3], QStringLiteral("Data Historico Vencimento Débito Crédito ") + ultima);
        // Rows sorted by date, with running balances 50, 30, 60, 30. The empty due column prints
        // as "/ /".
        EXPECT_EQ(linhas.mid(4), (QStringList{
                                     "01/03/24 Fatura do Titulo 04-00012 / / 50,00 0,00 50,00",
                                     "05/03/24 :PAGAMENTO / / 0,00 20,00 30,00",
                                     "06/03/24 Fatura do Titulo 01-00013 / / 30,00 0,00 60,00",
                                     "06/03/24 Pag do Titulo 01-000130 / / 0,00 30,00 30,00",
                                 }));
    }
}

TEST_F(RelatoriosContaTest, ExtratoDeClienteSemCadastroNaoImprime) {
    TFormRelEmi dialogo;
    // A non-numeric code is no client: the warning is answered, the code resets to "0" and nothing
    // prints.
    dialogo.EditCodigo->setText(QStringLiteral("abc"));
    esperaMensagem(QStringLiteral("         Cliente não Cadastrado            "),
                   QStringLiteral("S"), kAtencao);
    dialogo.BotaoImprimirClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(dialogo.EditCodigo->text(), QStringLiteral("0"));
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());

    // Leaving the code: the name, or "Não Localizado".
    dialogo.EditCodigo->setText(QStringLiteral("13"));
    // Leaving the code field looks the client up and fills the label.
    dialogo.EditCodigoExit();
    EXPECT_EQ(dialogo.LabelCliente->text(), QStringLiteral("ANA SOUZA"));
    dialogo.EditCodigo->setText(QStringLiteral("77"));
    esperaMensagem(QStringLiteral("|      Não Localizado       |"), QStringLiteral("S"), kAtencao);
    dialogo.EditCodigoExit();
    EXPECT_EQ(respostas().pendentes(), 0);

    // A client without rows prints the headers only.
    dialogo.EditCodigo->setText(QStringLiteral("13"));
    const QString pdf = salvaPrevia();
    dialogo.BotaoImprimirClick();
    const QStringList linhas = linhasDe(pdf);
    ASSERT_FALSE(linhas.isEmpty());
    // With no rows, the last line is the column header.
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Data Historico")))
        << linhas.last().toStdString();
}

// The keyboard alone: the code, Enter to "&Imprimir" (the name shows), Enter prints.
TEST_F(RelatoriosContaTest, ExtratoPeloTeclado) {
    lancamento(13, QStringLiteral("CORTE"), QDate(2024, 3, 4), 40, false);
    TFormRelEmi dialogo;
    mostra(dialogo);
    dialogo.EditCodigo->setFocus();
    dialogo.EditCodigo->selectAll();
    digita(dialogo.EditCodigo, QStringLiteral("13"));
    // Enter on the code moves focus to the print button and fills in the name; a second Enter
    // prints.
    pressionaEnter(dialogo.EditCodigo);
    EXPECT_EQ(QApplication::focusWidget(), dialogo.BotaoImprimir);
    EXPECT_EQ(dialogo.LabelCliente->text(), QStringLiteral("ANA SOUZA"));
    const QString pdf = salvaPrevia();
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(corpo(linhasDe(pdf), QStringLiteral("Data Historico")),
              QStringList{"04/03/24 :CORTE / / 40,00 0,00 40,00"});
}

TEST_F(RelatoriosContaTest, DevedoresComOSaldoDeCadaClienteEOTotal) {
    // Old figures in LIMITE must not count: they are counted anew.
    cliente(14, QStringLiteral("BEATRIZ LIMA"), QStringLiteral("9999-0000"), 500.0);
    // Client 15 has a stored 77 but no rows, so it must end at 0.
    cliente(15, QStringLiteral("CARLA ROCHA"), {}, 77.0);
    cliente(16, QStringLiteral("DORA MELO"), QStringLiteral("3030-3030"));
    // Client 12's stale 123 must be replaced by the computed 30.
    executaSql(bancoPrincipal(),
               QStringLiteral("UPDATE CLIENTES SET LIMITE = 123 WHERE CODIGO = 12"));
    // MARIA owes 50 - 20 + the settled sale (0): 30.
    titulo(12, QStringLiteral("MARIA DA SILVA"), 4, 125, QDate(2024, 3, 1), 50, false);
    titulo(12, QStringLiteral("MARIA DA SILVA"), 1, 130, QDate(2024, 3, 6), 30, true);
    lancamento(12, QStringLiteral("PAGAMENTO"), QDate(2024, 3, 5), 20, true);
    // ANA only paid at once: settled, not listed.
    titulo(13, QStringLiteral("ANA SOUZA"), 1, 131, QDate(2024, 3, 6), 45, true);
    // BEATRIZ paid 100 in advance of a debit of 40.
    lancamento(14, QStringLiteral("ADIANTAMENTO"), QDate(2024, 3, 2), 100, true);
    // Client 14: a credit of 100 and a debit of 40 give -60.
    lancamento(14, QStringLiteral("ESCOVA"), QDate(2024, 3, 3), 40, false);
    // DORA owes a debit of 12,35.
    lancamento(16, QStringLiteral("ESMALTE"), QDate(2024, 3, 3), 12.35, false);
    // A row of a code no client has counts for nobody.
    lancamento(99, QStringLiteral("SEM CLIENTE"), QDate(2024, 3, 3), 1000, false);

    TFormRelBaixa dialogo;
    EXPECT_EQ(dialogo.opcao(), 1);
    const QString pdf = salvaPrevia();
    dialogo.imprime();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);

    const QList<QVariantMap> limites = linhasSql(
        bancoPrincipal(), QStringLiteral("SELECT CODIGO, LIMITE FROM CLIENTES ORDER BY CODIGO"));
    QStringList guardados;
    for (const QVariantMap& l : limites)
        guardados << QStringLiteral("%1=%2")
                         .arg(l[QStringLiteral("CODIGO")].toInt())
                         .arg(l[QStringLiteral("LIMITE")].toDouble());
    // LIMITE is rewritten for every client with the balance just computed. Client 13's paid sale
    // nets 0.
    EXPECT_EQ(guardados, (QStringList{"12=30", "13=0", "14=-60", "15=0", "16=12.35"}));

    const QStringList linhas = linhasDe(pdf);
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Contas a Receber - Relatório de clientes em débito"));
    EXPECT_EQ(linhas[1], QStringLiteral("EMPRESA SALAO DA ANA ") +
                             QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    // Only non-zero balances are listed: 30 - 60 + 12,35 = -17,65. The code-99 row adds nothing.
    EXPECT_EQ(corpo(linhas, QStringLiteral("CODIGO CLIENTE")),
              (QStringList{"12 MARIA DA SILVA 30 3232-1212", "14 BEATRIZ LIMA -60 9999-0000",
                           "16 DORA MELO 12,35 3030-3030", "TOTAL GERAL -17,65"}));

    // A second print finds LIMITE right and writes nothing; the figures stay.
    const QList<SaldoCliente> saldos = calculaSaldos(LOGON->Logon);
    for (const SaldoCliente& s : saldos)
        EXPECT_FALSE(s.mudou) << s.codigo;
}

TEST_F(RelatoriosContaTest, SemDevedoresSoCabecalhoETotalZero) {
    titulo(13, QStringLiteral("ANA SOUZA"), 1, 131, QDate(2024, 3, 6), 45, true);
    TFormRelBaixa dialogo;
    const QString pdf = salvaPrevia();
    dialogo.imprime();
    // With only settled titles, no client is listed and the total is 0,00.
    EXPECT_EQ(corpo(linhasDe(pdf), QStringLiteral("CODIGO CLIENTE")),
              QStringList{"TOTAL GERAL 0,00"});
}

} // namespace
