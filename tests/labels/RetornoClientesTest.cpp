/*
 * Checks the tools built on return bookings: the e-mail list for the bookings in a period, the
 * e-mail list of all clients, the printed return agenda and the address labels. SetUp names the
 * company and registers three clients, one with its phone only in FAX and one with no address or
 * e-mail. Each test then books returns with retorno and fills the two date edits through periodo
 * before it confirms or prints. Printed output is read back as text lines through imprime. Where
 * columns must not overlap, it is read as a PDF whose word boxes pdftotext reports.
 */
#include "BancoDeEtiquetas.h"

#include "support/Mensagens.h"
#include "support/Teclado.h"

#include "labels/EtiHist.h"
#include "labels/UnitEmails.h"
#include "labels/UnitHistEmail.h"
#include "labels/UnitHistEtiq.h"
#include "labels/UnitVisHisto.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Base date 10/03/2025; the other bookings are offsets from it, so kDia.addDays(2) is 12/03/2025,
// the last day of the period "10/03/25" to "12/03/25".
const QDate kDia(2025, 3, 10);

class RetornoClientesTest : public BancoDeEtiquetas {
protected:
    void SetUp() override {
        BancoDeEtiquetas::SetUp();
        // The agenda header prints this name, checked later as the line "EMPRESA SALAO DA ANA".
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA'"));
        // Ana's e-mail has a space on each side and her state is lowercase. The period list copies
        // the e-mail as stored, the all-clients list trims it, and the labels print "pe"
        // unchanged.
        cliente(5, QStringLiteral("Ana Souza"),
                {{QStringLiteral("ENDERECO"), QStringLiteral("Rua das Flores, 5")},
                 {QStringLiteral("CIDADE"), QStringLiteral("Recife")},
                 {QStringLiteral("ESTADO"), QStringLiteral("pe")},
                 {QStringLiteral("CEP"), QStringLiteral("50000-005")},
                 {QStringLiteral("FONE"), QStringLiteral("(81) 3000-0005")},
                 {QStringLiteral("EMAIL"), QStringLiteral(" ana@exemplo.com ")}});
        // The client register keeps the phone in FAX.
        cliente(7, QStringLiteral("Bia Lima"),
                {{QStringLiteral("ENDERECO"), QStringLiteral("Av. Boa Viagem, 7")},
                 {QStringLiteral("CIDADE"), QStringLiteral("Olinda")},
                 {QStringLiteral("ESTADO"), QStringLiteral("PE")},
                 {QStringLiteral("FAX"), QStringLiteral("(81) 9000-0007")},
                 {QStringLiteral("EMAIL"), QStringLiteral("bia@exemplo.com")}});
        // Client 8 has no address or e-mail, so it adds an empty entry to the period list and
        // nothing to the all-clients list.
        cliente(8, QStringLiteral("Carla Sem Email"));
    }

    // Only fills the first and second date edits, in dd/MM/yy form, of any dialog that has
    // MaskEdit1 and MaskEdit2; the caller still has to confirm or print.
    template <class Janela> void periodo(Janela& janela, const QString& de, const QString& a) {
        janela.MaskEdit1->setText(de);
        janela.MaskEdit2->setText(a);
    }
};

TEST_F(RetornoClientesTest, EmailsDosRetornosNumaLinhaComoGuardados) {
    // Bookings on the 10th, 11th and 12th fall inside the period, and the two 40 days away on
    // either side fall outside it. Ana's two bookings put her e-mail in twice, in date order
    // around Bia's.
    retorno(5, kDia);
    retorno(7, kDia.addDays(1));
    retorno(5, kDia.addDays(2));
    retorno(7, kDia.addDays(40)); // out of the period
    retorno(8, kDia.addDays(-40));
    TFormHistemail janela;
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
    periodo(janela, QStringLiteral("10/03/25"), QStringLiteral("12/03/25"));
    // Each booking adds its e-mail followed by ";", all on one line closed by a newline.
    janela.ConfirmeClick();
    EXPECT_EQ(janela.Memo1->toPlainText(),
              QStringLiteral(" ana@exemplo.com ;bia@exemplo.com; ana@exemplo.com ;\n"));

    // A client with no address adds its ";"; a period with no booking, one empty line.
    retorno(8, QDate(2025, 4, 1));
    periodo(janela, QStringLiteral("01/04/25"), QStringLiteral("01/04/25"));
    janela.ConfirmeClick();
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral(";\n"));
    // January 2024 has no booking, so the memo holds just "\n": each confirm replaces the earlier
    // ";\n" instead of adding to it.
    periodo(janela, QStringLiteral("01/01/24"), QStringLiteral("31/01/24"));
    janela.ConfirmeClick();
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral("\n"));
}

TEST_F(RetornoClientesTest, EmailsDeTodosOsClientesAparadosComVirgula) {
    TFormEmails janela;
    // The end-of-report notice, spaces included, must be shown; pendentes() being 0 afterwards
    // proves it was.
    esperaMensagem(QStringLiteral(" Final do relatório....  "));
    janela.GerarClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    // Here each e-mail is trimmed and followed by "," on its own line, and client 8, with no
    // e-mail, is left out.
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral("ana@exemplo.com,\nbia@exemplo.com,\n"));
}

// The booking of a client since deleted names its code, and nothing of any
// other client goes with it: no phone, no e-mail, no label, no address.
TEST_F(RetornoClientesTest, RetornoDeClienteApagado) {
    retorno(7, kDia, QStringLiteral("ESCOVA PROGRESSIVA LONGA"),
            QStringLiteral("FERNANDA CARVALHO"), QStringLiteral("trazer fotos"));
    // Code 99 is not in the client register.
    retorno(99, kDia, QStringLiteral("MANICURE"));

    TFormVisHisto agenda;
    periodo(agenda, QStringLiteral("10/03/25"), QStringLiteral("10/03/25"));
    const Impresso impresso = imprime(agenda);
    // Printing closes the agenda dialog as accepted.
    EXPECT_EQ(agenda.result(), QDialog::Accepted);
    const QStringList& linhas = impresso.linhas;
    // The rows after this header are the detail; if the header is missing, the assertion dumps
    // every line.
    const int inicio = int(
        linhas.indexOf(QStringLiteral("Data Serv Retorno Atend. Cliente Fone Servico Observação")));
    // In the expected rows the professional is cut to 15 characters ("FERNANDA CARVAL") and the
    // service to 20 ("ESCOVA PROGRESSIVA L"). Bia's row shows her FAX as the phone and her own
    // e-mail, while the row for code 99 reads "cliente não encontrado 99" with no phone or e-mail.
    ASSERT_GE(inicio, 0) << linhas.join(u'\n').toStdString();
    // pdftotext may break a wide row in two: the rows are compared as one text.
    EXPECT_EQ(
        linhas.mid(inicio + 1).join(u' '),
        QStringLiteral("08/02/25 10/03/25 FERNANDA CARVAL Bia Lima (81) 9000-0007 "
                       "ESCOVA PROGRESSIVA L trazer fotos e-mail : bia@exemplo.com "
                       "08/02/25 10/03/25 MARTA cliente não encontrado 99 MANICURE e-mail :"));
    // The title must start with "Listegem Retorno de Clientes", spelled as the report prints it.
    EXPECT_TRUE(linhas.first().startsWith(QStringLiteral("Listegem Retorno de Clientes")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("EMPRESA SALAO DA ANA")));

    // The labels for that day come only from Bia's booking; code 99 yields none.
    TFormHistEtiq etiquetas;
    periodo(etiquetas, QStringLiteral("10/03/25"), QStringLiteral("10/03/25"));
    EXPECT_EQ(imprime(etiquetas).linhas,
              (QStringList{QStringLiteral("Bia Lima Bia Lima Bia Lima"),
                           QStringLiteral("Av. Boa Viagem, 7 Av. Boa Viagem, 7 Av. Boa Viagem, 7"),
                           QStringLiteral("Olinda PE Olinda PE Olinda PE")}));

    TFormHistemail emails;
    periodo(emails, QStringLiteral("10/03/25"), QStringLiteral("10/03/25"));
    // Only Bia's entry appears: unlike client 8, an unregistered code adds not even ";".
    emails.ConfirmeClick();
    EXPECT_EQ(emails.Memo1->toPlainText(), QStringLiteral("bia@exemplo.com;\n"));
}

// A professional's and a client's name cut to 15 capitals each keep to their
// own column: the phone and the names stay readable side by side.
TEST_F(RetornoClientesTest, AgendaSemColunasSobrepostas) {
    // A 21-character name, so the 15-character cut keeps "MARIA APARECIDA". The phone has no
    // space, so pdftotext reports it as one word.
    cliente(12, QStringLiteral("MARIA APARECIDA SOUZA"),
            {{QStringLiteral("FONE"), QStringLiteral("(81)3000-0012")}});
    retorno(12, kDia, QStringLiteral("CORTE"), QStringLiteral("FERNANDA CARVALHO"));
    TFormVisHisto agenda;
    periodo(agenda, QStringLiteral("10/03/25"), QStringLiteral("10/03/25"));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("agenda.pdf"));
    // Registered before printing: when the preview opens, it saves the page as PDF and closes.
    respostas().responde<report::ReportPreview>([&pdf](report::ReportPreview& p) {
        EXPECT_TRUE(p.saveTo(pdf, report::ExportFormat::Pdf));
        p.accept();
    });
    agenda.imprime();
    ASSERT_EQ(respostas().pendentes(), 0);

    // Each word's left and right edge, by its text.
    QHash<QString, std::pair<double, double>> bordas;
    // Captures each word's xMin, xMax and text from pdftotext -bbox output; yMin is matched but
    // not kept.
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    const QString html = saidaDoPoppler(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A word found twice keeps the edges of its last occurrence.
        bordas.insert(m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    // Checked first because QHash::operator[] on a missing word would insert zero edges, and the
    // comparisons below would then mean nothing.
    for (const char* p : {"CARVAL", "MARIA", "APARECIDA", "(81)3000-0012"})
        ASSERT_TRUE(bordas.contains(QString::fromLatin1(p))) << p << html.toStdString();
    // The professional column must end before the client name begins, and the name must end before
    // the phone.
    EXPECT_LT(bordas[QStringLiteral("CARVAL")].second, bordas[QStringLiteral("MARIA")].first);
    EXPECT_LT(bordas[QStringLiteral("APARECIDA")].second,
              bordas[QStringLiteral("(81)3000-0012")].first);
}

// Enter goes from the first date to the second, then to "&Confirme", which
// Enter presses.
TEST_F(RetornoClientesTest, AgendaPeloTeclado) {
    retorno(5, kDia);
    TFormVisHisto agenda;
    mostra(agenda);
    agenda.MaskEdit1->setFocus();
    // Six digits with no separators, as typed into the date mask.
    digita(agenda.MaskEdit1, QStringLiteral("100325"));
    pressionaEnter(agenda.MaskEdit1);
    EXPECT_TRUE(agenda.MaskEdit2->hasFocus());
    digita(agenda.MaskEdit2, QStringLiteral("100325"));
    pressionaEnter(agenda.MaskEdit2);
    // An assertion, since Enter anywhere else would not print and the preview answer would stay
    // pending.
    ASSERT_TRUE(agenda.BotaoImprimir->hasFocus());
    Impresso impresso;
    // Registered before the key press, so the preview opened by Enter is answered and its lines
    // are kept in impresso.
    respondePrevia(impresso);
    pressionaEnter(agenda.BotaoImprimir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(impresso.linhas.join(u' ').contains(QStringLiteral("Ana Souza")))
        << impresso.linhas.join(u'\n').toStdString();
    EXPECT_EQ(agenda.result(), QDialog::Accepted);
}

// One label per booking, as the client register keeps the address.
TEST_F(RetornoClientesTest, QuatroRetornosDuasFaixasDeEtiquetas) {
    // Two bookings each for Ana and Bia on the same day, made alternately.
    retorno(5, kDia);
    retorno(7, kDia);
    retorno(5, kDia);
    retorno(7, kDia);
    TFormHistEtiq janela;
    periodo(janela, QStringLiteral("10/03/25"), QStringLiteral("10/03/25"));
    const QStringList linhas = imprime(janela).linhas;
    // Seven lines: four for the first strip (name, address, city and Ana's CEP) and three for the
    // second, since Bia has no CEP.
    ASSERT_EQ(linhas.size(), 7) << linhas.join(u'\n').toStdString(); // Bia has no CEP
    // Labels run across in booking order (Ana, Bia, Ana), so linhas[2] is the first strip's city
    // line and linhas[4] is the second strip's name line.
    EXPECT_EQ(linhas[0], QStringLiteral("Ana Souza Bia Lima Ana Souza"));
    EXPECT_EQ(linhas[2], QStringLiteral("Recife pe Olinda PE Recife pe"));
    EXPECT_EQ(linhas[4], QStringLiteral("Bia Lima Bia Lima Bia Lima"));
}

TEST_F(RetornoClientesTest, DataInvalidaMostraOErro) {
    retorno(5, kDia);
    TFormVisHisto agenda;
    // 31 February does not exist. The error box is answered and the agenda stays open.
    periodo(agenda, QStringLiteral("31/02/25"), QStringLiteral("10/03/25"));
    respostas().responde<ErrorBox>([](ErrorBox& caixa) { caixa.accept(); });
    agenda.imprime();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_NE(agenda.result(), QDialog::Accepted);

    TFormHistemail emails;
    // A blank end date in the mask is also refused, and the memo stays empty.
    periodo(emails, QStringLiteral("10/03/25"), QStringLiteral("  /  /  "));
    respostas().responde<ErrorBox>([](ErrorBox& caixa) { caixa.accept(); });
    emails.ConfirmeClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(emails.Memo1->toPlainText().isEmpty());
}

} // namespace
