// The receivable title listings: by payment method (the database selects),
// by due date and per client (copied into the title-listing rows).

#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"
#include "support/VendasCaixa.h"

#include "data/UnitTabela.h"
#include "platform/ui/DateEdit.h"
#include "receivables/GrupoRadio.h"
#include "receivables/UnitRelPag.h"
#include "receivables/UnitRelPeriodo.h"
#include "receivables/UnitRelPorCli.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

// The column header every listing prints; the tests compare what aPartirDe returns from it onward,
// so the report's title lines stay out of those comparisons.
const QString kCabecalho =
    QStringLiteral("TITULO CODIGO CLIENTE EMISSÃO VENCIMENTO BAIXA VALOR JUROS TIPO");

// Adds two helpers to the cash-with-sales fixture: writing a receivable title straight into
// RECARQ, and typing a date range into a dialog's two date fields.
class TitulosTest : public CaixaComVendas {
protected:
    // The ID comes from the RECARQ generator and CAIXA is left unset; vencimento and baixa are
    // QVariant so that kSemData can stand for a missing date.
    void titulo(const QString& duplicata, int codigo, const QString& nome, const QDate& emissao,
                const QVariant& vencimento, const QVariant& baixa, double valor) {
        executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                               "VENCIMENTO, BAIXA, VALOR) VALUES (GEN_ID(RECARQ, 1), ?, ?, ?, ?, "
                               "?, ?, ?)"),
                {duplicata, codigo, nome, emissao, vencimento, baixa, valor});
    }
    // Dates are typed as six digits, day, month and two-digit year, as the date fields take them
    // from the keyboard.
    static void periodo(DateEdit* primeira, DateEdit* ultima, const QString& de, const QString& a) {
        digita(primeira, de);
        digita(ultima, a);
    }
    // A QDate-typed QVariant holding no value, so the bound parameter is a typed null date and the
    // column is stored as NULL.
    static const QVariant kSemData;
};

const QVariant TitulosTest::kSemData = QVariant(QMetaType(QMetaType::QDate));

TEST_F(TitulosTest, PorFormaDePagamentoSoOsTitulosDaForma) {
    TFormRelPag dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
            QStringLiteral("310324"));
    QStringList itens;
    for (int i = 0; i < dialogo.ComboTipo->count(); ++i)
        itens << dialogo.ComboTipo->itemText(i);
    EXPECT_EQ(itens, (QStringList{"TT - Todos as formas", "01-DINHEIRO", "02-CHEQUE", "03-CARTAO",
                                  "04-C/CORRENTE"}));
    // Index 3 is "03-CARTAO" in the item list checked above, so only titles whose number starts
    // with 03- may be listed.
    dialogo.ComboTipo->setCurrentIndex(3);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // The header joins the company name and today's date in dd/MM/yy form.
    EXPECT_TRUE(linhas.contains(QStringLiteral("EMPRESA SALAO DA ANA ") +
                                QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))));
    EXPECT_TRUE(linhas.contains(QStringLiteral("EMITIDA NO PERIODO DE 01/03/24 A 31/03/24")));
    // Both 03- titles fall on 05/03/24, so the day's total and the grand total are the same sum:
    // 40,00 + 30,00 = 70,00.
    EXPECT_EQ(aPartirDe(linhas, kCabecalho),
              (QStringList{"DATA DA EMISSÃO 05/03/24",
                           "03-000124 12 MARIA DA SILVA 05/03/24 05/03/24 05/03/24 40,00 0,00",
                           "03-000126 0 CONSUMIDOR 05/03/24 05/03/24 05/03/24 30,00 0,00",
                           "TOTAL DO DIA 70,00 0,00", "TOTAL GERAL 70,00 0,00"}));
}

} // namespace

namespace {

// "Vencimento" selects by due date (a current-account entry has none) and the
// listing still runs in emission order; "TT" with "Emissão" takes the entry.
TEST_F(TitulosTest, PorFormaDePagamentoVencimentoAgrupaPelaEmissao) {
    // Emitted in February but due in March, this title falls inside the 01/03 to 31/03 range only
    // when the range is read as due dates.
    titulo(QStringLiteral("02-000090"), 13, QStringLiteral("ANA SOUZA"), QDate(2024, 2, 20),
           QDate(2024, 3, 20), kSemData, 12);
    const auto imprime = [&](int ordem) {
        TFormRelPag dialogo;
        periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
                QStringLiteral("310324"));
        // Index 1 of the order group selects by due date and index 0 by emission, as the two calls
        // below use them.
        dialogo.GrupoOrdem->defineIndice(ordem);
        return aPartirDe(imprimeELe(dialogo.BotaoImprimir), QStringLiteral("DATA DA"));
    };
    const QStringList porVencimento = imprime(1);
    // The first "DATA DA" heading is the one aPartirDe starts from, so the February title is the
    // first row after it; its empty settlement date prints as "/ /".
    EXPECT_EQ(porVencimento.first(),
              QStringLiteral("02-000090 13 ANA SOUZA 20/02/24 20/03/24 / / 12,00 0,00"));
    EXPECT_TRUE(porVencimento.contains(QStringLiteral("DATA DA EMISSÃO 05/03/24")));
    // A current-account entry has no due date, so selecting by due date leaves every ":PAGAMENTO"
    // line out.
    EXPECT_FALSE(porVencimento.join(u'\n').contains(QStringLiteral(":PAGAMENTO")));
    EXPECT_TRUE(porVencimento.contains(QStringLiteral("TOTAL GERAL 167,00 0,00")));

    const QStringList porEmissao = imprime(0);
    // With the emission range, the February title drops out, and code 13's entry appears with its
    // emission and settlement dates and an empty due date.
    EXPECT_FALSE(porEmissao.join(u'\n').contains(QStringLiteral("02-000090")));
    EXPECT_TRUE(
        porEmissao.contains(QStringLiteral("13 :PAGAMENTO 05/03/24 / / 05/03/24 15,00 0,00")))
        << porEmissao.join(u'\n').toStdString();
}

// The day's total starts from zero on each day, and a second print of the same
// listing from zero too.
TEST_F(TitulosTest, TotalDoDiaETotalGeral) {
    const QDate dia1(2024, 4, 1);
    const QDate dia2(2024, 4, 2);
    // Three titles on the first day and one on the second: day totals 10 + 10 + 5 = 25 and 7,
    // grand total 32.
    for (const auto& [numero, dia, valor] : {std::tuple{"01-000201", dia1, 10.0},
                                             {"01-000202", dia1, 10.0},
                                             {"01-000203", dia1, 5.0},
                                             {"01-000204", dia2, 7.0}})
        titulo(QString::fromLatin1(numero), 12, QStringLiteral("MARIA DA SILVA"), dia, dia, dia,
               valor);
    // Each print uses a fresh dialog; the second must match the first line for line, so no total
    // may carry over from the earlier print.
    QStringList impressoes[2];
    for (QStringList& linhas : impressoes) {
        TFormRelPag dialogo;
        periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010424"),
                QStringLiteral("300424"));
        linhas = aPartirDe(imprimeELe(dialogo.BotaoImprimir), kCabecalho);
    }
    const QStringList totais = impressoes[0].filter(QStringLiteral("TOTAL"));
    EXPECT_EQ(totais, (QStringList{"TOTAL DO DIA 25,00 0,00", "TOTAL DO DIA 7,00 0,00",
                                   "TOTAL GERAL 32,00 0,00"}));
    EXPECT_EQ(impressoes[1], impressoes[0]);
}

TEST_F(TitulosTest, PorFormaDePagamentoDataInexistenteAvisaEFicaAberto) {
    TFormRelPag dialogo;
    // "310224" names 31 February, which does not exist, so the range cannot be read.
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("310224"),
            QStringLiteral("310324"));
    // The reply "S" is queued for the warning with the title ATENÇÃO before Enter is pressed, and
    // pendentes() later proves the message was shown.
    esperaMensagem(QStringLiteral("|     Erro no relatório, verifique as datas     |"),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_EQ(respostas().pendentes(), 0);
    // A result of 0 means the dialog was neither accepted nor closed, and the enabled button shows
    // it can still print.
    EXPECT_EQ(dialogo.result(), 0);
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
}

// "1" stands for payment method 01, not for the methods 10 to 19.
TEST_F(TitulosTest, PorVencimentoTipoUmListaAFormaZeroUm) {
    // A 10- title on a date the listing covers; it must not appear when type 1 is chosen.
    titulo(QStringLiteral("10-000300"), 12, QStringLiteral("MARIA DA SILVA"), QDate(2024, 3, 5),
           QDate(2024, 3, 5), kSemData, 9);
    TFormRelPeriodo dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
            QStringLiteral("310324"));
    // Index 1 of the type list lists the 01- titles only, as the expected rows show; situation
    // index 2 is used because those rows all carry a settlement date.
    dialogo.ComboTipo->setCurrentIndex(1);
    dialogo.GrupoSituacao->defineIndice(2);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_TRUE(linhas.contains(QStringLiteral("PERIODO 01/03/24 A 31/03/24")));
    // The consumer's title is negative, so the first day sums to 50,00 − 5,00 = 45,00 and the
    // month to 45,00 + 25,00 = 70,00.
    EXPECT_EQ(aPartirDe(linhas, kCabecalho),
              (QStringList{"DATA DO VENCIMENTO 05/03/24",
                           "01-000124 12 MARIA DA SILVA 05/03/24 05/03/24 05/03/24 50,00 0,00",
                           "01-000126 0 CONSUMIDOR 05/03/24 05/03/24 05/03/24 -5,00 0,00",
                           "TOTAL DO DIA 45,00 0,00", "DATA DO VENCIMENTO 06/03/24",
                           "01-000130 12 MARIA DA SILVA 06/03/24 06/03/24 06/03/24 25,00 0,00",
                           "TOTAL DO DIA 25,00 0,00", "TOTAL GERAL 70,00 0,00"}));
}

// A month's listing prints the statement's rows in due-date order, the titles
// of one day by number and then in the order they were written (ID), whatever
// order the table hands them over in: here the titles of 10/04 come written
// out of that order, two of them with the same number.
TEST_F(TitulosTest, PorVencimentoNaOrdemDoComandoMesmoDiaPorTituloEId) {
    // IDs are given by hand and out of order: on 10/04 the order must be 01-000301 (9004), then
    // 02-000300 as 9003 before 9005; 9002 falls in May, outside the range.
    const struct {
        int id;
        const char* duplicata;
        QDate vencimento;
        double valor;
    } titulos[] = {
        {9005, "02-000300", QDate(2024, 4, 10), 11}, {9003, "02-000300", QDate(2024, 4, 10), 12},
        {9004, "01-000301", QDate(2024, 4, 10), 13}, {9006, "03-000299", QDate(2024, 4, 30), 14},
        {9001, "05-000298", QDate(2024, 4, 2), 15},  {9002, "01-000302", QDate(2024, 5, 1), 16},
    };
    // No BAIXA is written, so these titles count as open and their settlement column prints empty.
    for (const auto& t : titulos)
        executa(
            QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                           "VENCIMENTO, VALOR) VALUES (?, ?, 12, 'MARIA DA SILVA', ?, ?, ?)"),
            {t.id, QString::fromLatin1(t.duplicata), QDate(2024, 3, 28), t.vencimento, t.valor});

    // This report binds its dates: a date the title lacks prints nothing.
    const auto dia = [](const QVariant& d) {
        // An invalid QDate formats to an empty string, which is what "prints nothing" comes to
        // here.
        return d.toDate().toString(QStringLiteral("dd/MM/yy"));
    };
    QStringList esperadas;
    QString diaAnterior;
    for (const QVariantMap& t :
         linhasSql(bancoPrincipal(),
                   QStringLiteral("SELECT DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, "
                                  "VALOR FROM RECARQ WHERE VENCIMENTO BETWEEN '2024-04-01' AND "
                                  "'2024-04-30' ORDER BY VENCIMENTO, DUPLICATA, ID"))) {
        // The query's ORDER BY keeps each day's titles together, so a heading is needed only when
        // the formatted due date changes.
        if (dia(t.value(QStringLiteral("VENCIMENTO"))) != diaAnterior) {
            diaAnterior = dia(t.value(QStringLiteral("VENCIMENTO")));
            esperadas << QStringLiteral("DATA DO VENCIMENTO ") + diaAnterior;
        }
        // Columns go in the printed order, with the value in two decimals of the default locale
        // and interest always 0,00; simplified() squeezes out the doubled blank an empty date
        // leaves.
        esperadas << QStringList{t.value(QStringLiteral("DUPLICATA")).toString(),
                                 t.value(QStringLiteral("CODIGO")).toString(),
                                 t.value(QStringLiteral("NOME")).toString(),
                                 dia(t.value(QStringLiteral("EMISSAO"))),
                                 diaAnterior,
                                 dia(t.value(QStringLiteral("BAIXA"))),
                                 QLocale().toString(t.value(QStringLiteral("VALOR")).toDouble(),
                                                    'f', 2),
                                 QStringLiteral("0,00")}
                         .join(u' ')
                         .simplified();
    }
    // Three day headings plus five titles give 8 lines; a different count means the fixture's own
    // rows reached April.
    ASSERT_EQ(esperadas.size(), 8) << "três dias, cinco títulos";

    TFormRelPeriodo dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010424"),
            QStringLiteral("300424"));
    dialogo.GrupoSituacao->defineIndice(2);
    QStringList impressas = aPartirDe(imprimeELe(dialogo.BotaoImprimir), kCabecalho);
    // Total lines are dropped because the expected list is built from headings and titles only.
    impressas.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("TOTAL")); });
    EXPECT_EQ(impressas, esperadas);
}

// A code restricts the listing to that client; a 15-character title number
// prints whole; "So em aberto" leaves the settled titles out.
TEST_F(TitulosTest, PorClienteSoOsTitulosDoCliente) {
    // A number of 15 characters that are all letters; ANA SOUZA's title, code 13, must be left out
    // by the code filter.
    titulo(QStringLiteral("ABCDEFGHIJKLMNO"), 12, QStringLiteral("MARIA DA SILVA"),
           QDate(2024, 3, 1), QDate(2024, 3, 10), kSemData, 11);
    titulo(QStringLiteral("01-000400"), 13, QStringLiteral("ANA SOUZA"), QDate(2024, 3, 1),
           QDate(2024, 3, 10), kSemData, 3);
    TFormRelPorCli dialogo;
    // Cleared first so the field holds only the code typed after it.
    dialogo.EditCodigo->clear();
    digita(dialogo.EditCodigo, QStringLiteral("12"));
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
            QStringLiteral("310324"));
    const QStringList abertos = aPartirDe(imprimeELe(dialogo.BotaoImprimir), kCabecalho);
    EXPECT_EQ(abertos,
              (QStringList{"DATA DO VENCIMENTO 10/03/24",
                           "ABCDEFGHIJKLMNO 12 MARIA DA SILVA 01/03/24 10/03/24 / / 11,00 0,00",
                           "TOTAL DO DIA 11,00 0,00", "TOTAL GERAL 11,00 0,00"}));
}

// No code is typed, so every client's titles count, the consumer's code 0 included; situation
// index 2 as in the due-date tests.
TEST_F(TitulosTest, PorClienteTodosOsClientesComZero) {
    TFormRelPorCli dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
            QStringLiteral("310324"));
    dialogo.GrupoSituacao->defineIndice(2);
    const QStringList linhas = aPartirDe(imprimeELe(dialogo.BotaoImprimir), kCabecalho);
    EXPECT_EQ(linhas.filter(QStringLiteral("TOTAL GERAL")),
              QStringList{QStringLiteral("TOTAL GERAL 155,00 0,00")});
}

} // namespace

namespace {

// A code that is not a number ends the dialog as rejected and hides it, instead of printing or
// warning.
TEST_F(TitulosTest, PorClienteCodigoQueNaoENumeroFechaODialogo) {
    TFormRelPorCli dialogo;
    mostra(dialogo);
    dialogo.EditCodigo->setFocus();
    // Selecting the proposed text first makes the typed "x" replace it.
    dialogo.EditCodigo->selectAll();
    digita(dialogo.EditCodigo, QStringLiteral("x"));
    pressionaEnter(dialogo.EditCodigo);
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_FALSE(dialogo.isVisible());
}

} // namespace

// The listings from the keyboard only: the dialog opens in its first field,
// each proposed value is typed over, Enter walks to "&Imprimir" and Enter
// there prints once.
TEST_F(TitulosTest, ListagensPeloTecladoDoPrimeiroCampoAoImprimir) {
    titulo(QStringLiteral("01-000500"), 12, QStringLiteral("MARIA DA SILVA"), QDate(2024, 3, 5),
           QDate(2024, 3, 5), kSemData, 10);
    TFormRelPag pag;
    TFormRelPeriodo periodo;
    TFormRelPorCli porCliente;
    // All three dialogs share DialogoRelatorio, whose BotaoImprimir the walk below aims for.
    DialogoRelatorio* const dialogos[] = {&pag, &periodo, &porCliente};
    for (DialogoRelatorio* dialogo : dialogos) {
        SCOPED_TRACE(dialogo->windowTitle().toStdString());
        mostra(*dialogo);
        const QStringList datas{QStringLiteral("010324"), QStringLiteral("310324")};
        int data = 0;
        // Ten steps bound the walk, so a field where Enter never moves focus fails the assertion
        // after the loop instead of looping forever.
        for (int passo = 0; passo < 10 && QApplication::focusWidget() != dialogo->BotaoImprimir;
             ++passo) {
            QWidget* campo = QApplication::focusWidget();
            ASSERT_NE(campo, nullptr);
            // Date fields get the two dates in the order reached; text fields are retyped with
            // their own proposed text, which must come out unchanged and not doubled; other
            // widgets only get Enter.
            if (auto* edit = qobject_cast<DateEdit*>(campo)) {
                digita(edit, datas.value(data++));
            } else if (auto* edit = qobject_cast<QLineEdit*>(campo)) {
                const QString proposto = edit->text();
                digita(edit, proposto);
                EXPECT_EQ(edit->text(), proposto) << "acrescentado ao proposto";
            }
            pressionaEnter(campo);
        }
        ASSERT_EQ(QApplication::focusWidget(), dialogo->BotaoImprimir);
        // Exactly two date fields must have been passed on the way, so each dialog asks for the
        // start and end of the range.
        EXPECT_EQ(data, 2);
        const QStringList linhas = imprimeELe(dialogo->BotaoImprimir);
        EXPECT_EQ(dialogo->result(), QDialog::Accepted);
        EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("01/03/24 A 31/03/24")))
            << linhas.join(u'\n').toStdString();
    }
}

// Enter in the "Tipo" list or on an "Opção" choice goes to "&Imprimir" like
// the last field does; only the Enter on the button prints.
TEST_F(TitulosTest, EnterNaListaOuNaOpcaoSoVaiAoImprimir) {
    titulo(QStringLiteral("01-000500"), 12, QStringLiteral("MARIA DA SILVA"), QDate(2024, 3, 5),
           QDate(2024, 3, 5), kSemData, 10);
    TFormRelPeriodo dialogo;
    mostra(dialogo);
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("010324"),
            QStringLiteral("310324"));
    // The type list, the "Opção" button and the second choice of the situation group are each
    // tried in turn.
    const QList<QWidget*> campos{static_cast<QWidget*>(dialogo.ComboTipo), dialogo.OpcaoVideo,
                                 dialogo.GrupoSituacao->findChildren<QRadioButton*>().value(1)};
    for (QWidget* campo : campos) {
        SCOPED_TRACE(campo->metaObject()->className());
        campo->setFocus(Qt::TabFocusReason);
        pressionaEnter(campo);
        EXPECT_EQ(QApplication::focusWidget(), dialogo.BotaoImprimir);
        // An empty list of shown windows means Enter on this widget only moved focus and printed
        // nothing.
        EXPECT_TRUE(respostas().exibidos().isEmpty()) << "imprimiu sem o Enter no botão";
    }
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("01/03/24 A 31/03/24")));
}
