/*
 * Checks the client, supplier and birthday listings. Each test fills the tables through the
 * fixture and sets the dialog's choices directly or by key presses. It then reads the printout
 * back as text lines, dropping the page headings with aPartirDe. The client listing closes after
 * printing, while the supplier and birthday dialogs stay open for another print.
 */
#include "ImpressaoDeListagem.h"

#include "support/Teclado.h"

#include "data/UnitTabela.h"
#include "listings/UnitAniv.h"
#include "listings/UnitRelCli.h"
#include "listings/UnitRelFor.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using ListagensTest = ImpressaoDeListagem;

TEST_F(ListagensTest, ClientesEmOrdemDeCodigoOuAlfabetica) {
    // Codes and names run in different orders: by code CARLA, BEATRIZ, ANA; alphabetically ANA,
    // BEATRIZ, CARLA. Only BEATRIZ has address data, and her phone is kept in FAX.
    cliente(2, QStringLiteral("BEATRIZ"),
            {{QStringLiteral("ENDERECO"), QStringLiteral("RUA A, 1")},
             {QStringLiteral("CIDADE"), QStringLiteral("RECIFE")},
             {QStringLiteral("ESTADO"), QStringLiteral("PE")},
             {QStringLiteral("CEP"), QStringLiteral("50000-000")},
             {QStringLiteral("FAX"), QStringLiteral("(81) 3333-4444")}});
    cliente(1, QStringLiteral("CARLA"));
    cliente(3, QStringLiteral("ANA"));

    TFormRelCli porCodigo;
    // Code order is the default choice.
    EXPECT_TRUE(porCodigo.OrdemCodigo->isChecked());
    const QStringList linhas = imprime(porCodigo);
    EXPECT_EQ(porCodigo.result(), QDialog::Accepted);
    const QStringList detalhe = aPartirDe(linhas, QStringLiteral("EMPRESA SALAO DA ANA"));
    // Each client prints as a block of header rows with the values beneath them. CARLA has no
    // data, so she gets the header rows plus only her code and name.
    const QStringList esperadas = {
        QStringLiteral("CODIGO NOME DO CLIENTE ENDEREÇO"),
        QStringLiteral("1 CARLA"),
        QStringLiteral("CIDADE ESTADO CEP CNPJ I.ESTADUAL"),
        QStringLiteral("TELEFONE FAX"),
        QStringLiteral("CODIGO NOME DO CLIENTE ENDEREÇO"),
        QStringLiteral("2 BEATRIZ RUA A, 1"),
        QStringLiteral("CIDADE ESTADO CEP CNPJ I.ESTADUAL"),
        QStringLiteral("RECIFE PE 50000-000"),
        QStringLiteral("TELEFONE FAX"),
        QStringLiteral("(81) 3333-4444"),
    };
    EXPECT_EQ(detalhe.mid(0, esperadas.size()), esperadas);
    // The title carries today's date as dd/MM/yy and keeps the spelling "Listegem" as the report
    // prints it.
    EXPECT_EQ(linhas.first(), QStringLiteral("Listegem de Clientes DATA ") +
                                  QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));

    // By the keyboard: the second order, Enter to "&Imprimir", Enter prints.
    TFormRelCli alfabetica;
    // Shown on screen so that focus and key presses act as they would for a user.
    mostra(alfabetica);
    alfabetica.OrdemCodigo->setFocus();
    // The down arrow moves the choice to the alphabetical order.
    pressiona(alfabetica.OrdemCodigo, Qt::Key_Down);
    ASSERT_TRUE(alfabetica.OrdemAlfabetica->isChecked());
    pressionaEnter(alfabetica.OrdemAlfabetica);
    ASSERT_TRUE(alfabetica.BotaoImprimir->hasFocus());
    Impresso impresso;
    respondePrevia(impresso);
    pressionaEnter(alfabetica.BotaoImprimir);
    EXPECT_EQ(respostas().pendentes(), 0);
    QStringList nomes;
    // Keeps only client rows: a one-digit code followed by a space, which fits the codes 1 to 3
    // used here.
    for (const QString& l : impresso.linhas)
        if (l.size() > 2 && l.at(0).isDigit() && l.at(1) == u' ')
            nomes << l;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("3 ANA"), QStringLiteral("2 BEATRIZ RUA A, 1"),
                                  QStringLiteral("1 CARLA")}));
}

TEST_F(ListagensTest, FornecedoresDuasVezesDoMesmoDialogo) {
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO FORNECEDOR (ID, CODIGO, NOME, CNPJ) VALUES "
                              "(1, 7, 'DISTRIBUIDORA BELEZA', '11.222.333/0001-44')"));
    TFormRelFor dialogo;
    QString janela;
    // The handler keeps the preview's window title and then closes the preview.
    respostas().responde<report::ReportPreview>([&janela](report::ReportPreview& p) {
        janela = p.windowTitle();
        p.accept();
    });
    dialogo.imprime();
    EXPECT_EQ(janela, QStringLiteral("Visualização - Listagem Fornecedor"));
    // The second and third prints from the same dialog must still work, since the dialog stays
    // open with its print button enabled.
    const QStringList primeira = imprime(dialogo);
    EXPECT_NE(dialogo.result(), QDialog::Accepted) << "o diálogo fica aberto";
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
    const QStringList segunda = imprime(dialogo);
    // The two printouts must match once both are passed through semMomentoDaImpressao.
    EXPECT_EQ(semMomentoDaImpressao(primeira), semMomentoDaImpressao(segunda));
    EXPECT_TRUE(primeira.contains(QStringLiteral("CODIGO NOME DO FORNECEDOR ENDEREÇO")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("7 DISTRIBUIDORA BELEZA")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("11.222.333/0001-44")));
    EXPECT_TRUE(primeira.first().startsWith(QStringLiteral("Listegem de Fornecedores")));
}

// The month is written back in two digits and matches the two-digit months
// only; the list goes by day, with the phone the client register keeps in FAX.
TEST_F(ListagensTest, AniversariantesDoMesPorDia) {
    // DEPEN3 holds the day and DEPEN4 the month, both as text. The FAX number ends in the code
    // padded to four digits, so code 1 gives "(11) 9000-0001".
    const auto nascido = [this](int codigo, const char* nome, const char* dia, const char* mes) {
        cliente(codigo, QString::fromLatin1(nome),
                {{QStringLiteral("DEPEN3"), QString::fromLatin1(dia)},
                 {QStringLiteral("DEPEN4"), QString::fromLatin1(mes)},
                 {QStringLiteral("FAX"),
                  QStringLiteral("(11) 9000-%1").arg(codigo, 4, 10, QLatin1Char('0'))}});
    };
    nascido(1, "DORA", "21", "03");
    nascido(2, "ELZA", "05", "03");
    nascido(3, "FABIA", "09", "3"); // one digit: not a March birthday here
    nascido(4, "GINA", "05", "04");
    nascido(5, "HELO", "30", "03");

    TFormAniv dialogo;
    // The month field starts at "1".
    EXPECT_EQ(dialogo.EditMes->text(), QStringLiteral("1"));
    dialogo.EditMes->setText(QStringLiteral("3"));
    const QStringList linhas = imprime(dialogo);
    // The typed "3" is written back as "03" when printing. Only a DEPEN4 of "03" matches, so
    // FABIA's "3" and GINA's "04" are left out.
    EXPECT_EQ(dialogo.EditMes->text(), QStringLiteral("03"));
    // Rows are ordered by day (05, 21, 30), not by code.
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("CODIGO NOME DO CLIENTE")),
              (QStringList{QStringLiteral("2 ELZA (11) 9000-0002 Dia:05 Mes: 03"),
                           QStringLiteral("1 DORA (11) 9000-0001 Dia:21 Mes: 03"),
                           QStringLiteral("5 HELO (11) 9000-0005 Dia:30 Mes: 03")}));
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("EMPRESA SALAO DA ANA")));

    // The dialog stays open; a month that is no number lists nobody.
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    // "mar" lists nobody, and the field is rewritten as "0".
    dialogo.EditMes->setText(QStringLiteral("mar"));
    EXPECT_TRUE(aPartirDe(imprime(dialogo), QStringLiteral("CODIGO NOME DO CLIENTE")).isEmpty());
    EXPECT_EQ(dialogo.EditMes->text(), QStringLiteral("0"));
}

} // namespace
