// The professionals' debits and credits: the entry with its receipt and the
// card over a period.

#include "BancoFuncionarios.h"
#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "cash/CampoValor.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBuscaVerd.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "staff/Funcionario.h"
#include "staff/UnitDebCreFunc.h"
#include "staff/UnitValeFic.h"
#include "staff/UnitValeFicQui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The card's own steps, for a test that renders one report twice.
class FichaAberta : public TFormValeFic {
public:
    using TFormValeFic::criaRelatorio;
    using TFormValeFic::selecionaLinhas;
};

// The tests work on professional 5, ANA. One preview answerer is shared, and every test can read
// its captured lines through m_linhas.
class ValesTest : public BancoFuncionarios {
protected:
    // Types a whole entry with the keys, from the code to "Confirme", which
    // Enter presses.
    static void digitaVale(TFormDebCreFunc& janela, const QString& codigo, const QString& data,
                           const QString& historico, const QString& valor,
                           const QString& movimento) {
        // Each Enter moves the focus to the next field, and the ASSERTs check the moves that
        // matter. A failed ASSERT returns from this helper only, so the test goes on and then
        // fails on its own checks.
        QLineEdit* edit = janela.Funcionario->EditCodigo;
        edit->setFocus();
        digita(edit, codigo);
        pressionaEnter(edit);
        ASSERT_TRUE(janela.EditData->hasFocus());
        digita(janela.EditData, data);
        pressionaEnter(janela.EditData);
        digita(janela.EditHistorico, historico);
        pressionaEnter(janela.EditHistorico);
        ASSERT_TRUE(janela.EditValor->hasFocus());
        // The value and kind fields are selected first so the typed text replaces what they show
        // instead of adding to it.
        janela.EditValor->selectAll();
        digita(janela.EditValor, valor);
        pressionaEnter(janela.EditValor);
        janela.EditMovimento->selectAll();
        // The tests type d for debit and c for credit. ValorComPontoEReciboImpresso types x and
        // still gets a debit.
        digita(janela.EditMovimento, movimento);
        pressionaEnter(janela.EditMovimento);
        ASSERT_TRUE(janela.BotaoConfirme->hasFocus());
        pressionaEnter(janela.BotaoConfirme);
    }

    // Counts every row of VALES, whichever professional it belongs to.
    int vales() { return valor(QStringLiteral("SELECT COUNT(*) FROM VALES")).toInt(); }

    struct Vale {
        int funcionario;
        QDate data;
        const char* historico;
        double debito;
        double credito;
    };
    // The entries written in the order given, the order they were entered.
    void lanca(std::initializer_list<Vale> lancamentos) {
        // Each entry is written through vale in list order, and the same-day lines of the card
        // come out in that order.
        for (const Vale& v : lancamentos)
            vale(v.funcionario, v.data, QString::fromUtf8(v.historico), v.debito, v.credito);
    }

    // The card of professional 5 for March 2025, typed with the keys: the
    // lines below its column captions.
    QStringList fichaDeMarco(FichaAberta& janela) {
        // The window is shown first so the key presses reach it. The dates run from 1 to 31 March
        // 2025. The preview's answer is registered before Enter on Imprimir, because that Enter
        // opens the preview.
        mostra(janela);
        QLineEdit* codigo = janela.Funcionario->EditCodigo;
        codigo->setFocus();
        digita(codigo, QStringLiteral("5"));
        pressionaEnter(codigo);
        // These are EXPECT and not ASSERT because gtest's ASSERT macros only work in functions
        // that return void.
        EXPECT_TRUE(janela.EditInicio->hasFocus());
        digita(janela.EditInicio, QStringLiteral("010325"));
        pressionaEnter(janela.EditInicio);
        digita(janela.EditFim, QStringLiteral("310325"));
        pressionaEnter(janela.EditFim);
        EXPECT_TRUE(janela.BotaoImprimir->hasFocus());
        m_previa.responde();
        pressionaEnter(janela.BotaoImprimir);
        EXPECT_EQ(respostas().pendentes(), 0);
        return aPartirDe(m_linhas, QStringLiteral("Data Historico Débito Crédito Saldo"));
    }

    PreviaEmLinhas m_previa;
    // Bound once to the preview's list. It is built after m_previa because it is declared later,
    // and it shows the lines of the last preview answered.
    const QStringList& m_linhas = m_previa.linhas();
};

TEST_F(ValesTest, DebitoECreditoDaoOSaldoDevedor) {
    TFormDebCreFunc janela;
    mostra(janela);
    // Each entry asks about the receipt, and N is answered, so no preview is expected.
    esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("N"));
    digitaVale(janela, QStringLiteral("5"), QStringLiteral("100325"),
               QStringLiteral("adiantamento"), QStringLiteral("100"), QStringLiteral("d"));
    EXPECT_EQ(respostas().pendentes(), 0);
    // Everything but the kind is emptied for the next entry.
    EXPECT_TRUE(janela.Funcionario->EditCodigo->text().isEmpty());
    EXPECT_TRUE(janela.Funcionario->LabelNome->text().isEmpty());
    EXPECT_TRUE(janela.EditHistorico->text().isEmpty());

    esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("N"));
    digitaVale(janela, QStringLiteral("5"), QStringLiteral("150325"), QStringLiteral("devolveu"),
               QStringLiteral("30"), QStringLiteral("c"));
    EXPECT_EQ(respostas().pendentes(), 0);

    // Ordered by ID to read the rows in entry order. The typed text is stored upper-case, and the
    // side not used is NULL, not zero.
    const QList<QVariantMap> linhas = linhasSql(
        bancoPrincipal(),
        QStringLiteral("SELECT CODIGO, DATA, HISTORICO, DEBITO, CREDITO FROM VALES ORDER BY ID"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value("HISTORICO").toString(), QStringLiteral("ADIANTAMENTO"));
    EXPECT_EQ(linhas[0].value("DATA").toDate(), QDate(2025, 3, 10));
    EXPECT_DOUBLE_EQ(linhas[0].value("DEBITO").toDouble(), 100);
    EXPECT_TRUE(linhas[0].value("CREDITO").isNull());
    EXPECT_DOUBLE_EQ(linhas[1].value("CREDITO").toDouble(), 30);
    EXPECT_TRUE(linhas[1].value("DEBITO").isNull());

    // The next time she is chosen.
    digita(janela.Funcionario->EditCodigo, QStringLiteral("5"));
    pressionaEnter(janela.Funcionario->EditCodigo);
    EXPECT_EQ(janela.Funcionario->LabelNome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(janela.Funcionario->LabelSaldo->text().trimmed(), QStringLiteral("70,00"));
}

TEST_F(ValesTest, ValorComPontoEReciboImpresso) {
    TFormDebCreFunc janela;
    mostra(janela);
    // Answering S prints the receipt, so a preview answer is registered too. The value typed with
    // a point, 12.5, is stored as 12,5.
    esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("S"));
    m_previa.responde();
    digitaVale(janela, QStringLiteral("5"), QStringLiteral("100325"), QStringLiteral("vale"),
               QStringLiteral("12.5"), QStringLiteral("x"));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT DEBITO FROM VALES")).toDouble(), 12.5);
    // pdftotext reads the spaced title as one word.
    EXPECT_EQ(m_linhas, (QStringList{
                            QStringLiteral("RECIBO R$ 12,50"),
                            QStringLiteral("Recebemos da SALAO DA ANA"),
                            QStringLiteral("Referente a VALE"),
                            QStringLiteral("CAMPINAS-SP 10/03/25"),
                            QStringLiteral("ANA"),
                        }));
}

TEST_F(ValesTest, ReciboQueFalhaNaoDesfazNemRepeteOVale) {
    TFormDebCreFunc janela;
    mostra(janela);
    esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("S"));
    // The preview throws as it opens, and the message says the entry is kept. Exactly one row
    // afterwards shows the entry was neither undone nor written twice.
    respostas().responde<report::ReportPreview>(
        [](report::ReportPreview&) { throw std::runtime_error("impressora desligada"); });
    esperaMensagem(QStringLiteral("O vale foi gravado, mas o recibo não foi impresso."));
    digitaVale(janela, QStringLiteral("5"), QStringLiteral("100325"), QStringLiteral("vale"),
               QStringLiteral("40"), QStringLiteral("d"));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(vales(), 1);
}

TEST_F(ValesTest, EntradaRecusadaNaoGravaNada) {
    TFormDebCreFunc janela;
    mostra(janela);
    // A date that does not exist.
    esperaMensagem(QStringLiteral("|   Erro no preenchimento...    |"));
    // 310225 would be 31 February 2025.
    digitaVale(janela, QStringLiteral("5"), QStringLiteral("310225"), QStringLiteral("vale"),
               QStringLiteral("40"), QStringLiteral("d"));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(vales(), 0);

    // A code no professional has: the click that follows writes nothing.
    QLineEdit* codigo = janela.Funcionario->EditCodigo;
    codigo->clear();
    codigo->setFocus();
    digita(codigo, QStringLiteral("9a9"));
    // The code field does not take the letter.
    EXPECT_EQ(codigo->text(), QStringLiteral("99"));
    esperaMensagem(QStringLiteral("|      Funcionario Não Localizado...        |"));
    // The focus is moved as a mouse click would move it. The unknown code raises its message and
    // keeps the focus on the code field.
    janela.EditData->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(codigo->hasFocus());
    janela.EditData->setText(QStringLiteral("100325"));
    // A date is filled and Confirme is clicked without using the keys, and still no row is
    // written.
    janela.BotaoConfirme->click();
    EXPECT_EQ(vales(), 0);
}

TEST_F(ValesTest, PesquisaTrazOCodigoDoFuncionario) {
    TFormDebCreFunc janela;
    mostra(janela);
    // The picker is accepted as soon as it opens.
    respostas().responde<TFormBuscaVend>([](TFormBuscaVend& picker) { picker.accept(); });
    janela.Funcionario->BotaoPesquisa->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    // The picker opens on the professionals by name: ANA first.
    EXPECT_EQ(janela.Funcionario->EditCodigo->text(), QStringLiteral("5"));
    EXPECT_TRUE(janela.Funcionario->EditCodigo->hasFocus());
    // Enter on the filled code then loads the name, as it does for a typed code.
    pressionaEnter(janela.Funcionario->EditCodigo);
    EXPECT_EQ(janela.Funcionario->LabelNome->text(), QStringLiteral("ANA"));
}

TEST_F(ValesTest, CodigoVazioFechaAJanela) {
    TFormDebCreFunc janela;
    mostra(janela);
    janela.Funcionario->EditCodigo->setFocus();
    // Enter on an empty code closes the window and both tables it used.
    pressionaEnter(janela.Funcionario->EditCodigo);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(Tabela->TabVales.isOpen());
    EXPECT_FALSE(Tabela->TabVendedor.isOpen());
}

// A code no professional has prints no card: "Imprimir" sends the focus back
// to the code and shows nothing.
TEST_F(ValesTest, FichaSoDoFuncionarioLocalizado) {
    // An entry inside the period exists, so an empty capture shows the card was not made, not that
    // the card had no lines.
    vale(5, QDate(2025, 3, 5), QStringLiteral("ADIANTAMENTO"), 10, 0);
    FichaAberta janela;
    mostra(janela);
    QLineEdit* codigo = janela.Funcionario->EditCodigo;
    codigo->setFocus();
    digita(codigo, QStringLiteral("99"));
    esperaMensagem(QStringLiteral("|      Funcionario Não Localizado...        |"));
    janela.EditInicio->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(respostas().pendentes(), 0);
    janela.EditInicio->setText(QStringLiteral("010325"));
    janela.EditFim->setText(QStringLiteral("310325"));

    janela.BotaoImprimir->click(); // a preview would be an unexpected window
    EXPECT_TRUE(codigo->hasFocus());
    EXPECT_TRUE(m_linhas.isEmpty());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.BotaoImprimir->isEnabled());
}

// Lines print by date and, within a day, in the order they were entered;
// each balance adds the lines above it, never those below.
TEST_F(ValesTest, FichaEmOrdemDeDataComSaldoLinhaALinha) {
    // The balances run 50,00; 50,00 - 20,00 = 30,00; 30,00 + 15,00 = 45,00; 45,00 - 5,00 = 40,00.
    // The total is the last balance. VALE 1 comes before VALE 2 because it was entered first.
    lanca({{5, {2025, 3, 10}, "DEVOLUCAO", 0, 20},
           {5, {2025, 3, 3}, "ADIANTAMENTO", 50, 0},
           {5, {2025, 3, 12}, "VALE 1", 15, 0},
           {5, {2025, 3, 12}, "VALE 2", 0, 5}});

    FichaAberta janela;
    EXPECT_EQ(fichaDeMarco(janela),
              (QStringList{QStringLiteral("03/03/25 ADIANTAMENTO 50,00 0,00 50,00"),
                           QStringLiteral("10/03/25 DEVOLUCAO 0,00 20,00 30,00"),
                           QStringLiteral("12/03/25 VALE 1 15,00 0,00 45,00"),
                           QStringLiteral("12/03/25 VALE 2 0,00 5,00 40,00"),
                           QStringLiteral("Total 40,00")}));
}

// The February advance of 50,00 falls before the period, so the March line of 10,00 starts from it
// and shows 60,00. The April 25,00 and professional 6's 99,00 stay off the card. The label shows
// 85,00 = 50 + 10 + 25, which is all of her entries, whatever their date.
TEST_F(ValesTest, FichaComSaldoAnterior) {
    // Entered out of order: the card runs by date.
    lanca({{5, {2025, 3, 5}, "ADIANTAMENTO MARCO", 10, 0},
           {5, {2025, 2, 20}, "ADIANTAMENTO FEVEREIRO", 50, 0},
           {5, {2025, 4, 2}, "ABRIL", 25, 0},
           {6, {2025, 3, 6}, "OUTRA", 99, 0}});

    FichaAberta janela;
    const QStringList linhas = fichaDeMarco(janela);
    EXPECT_EQ(janela.Funcionario->LabelSaldo->text().trimmed(), QStringLiteral("85,00"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("05/03/25 ADIANTAMENTO MARCO 10,00 0,00 60,00"),
                                   QStringLiteral("Total 60,00")}));
    // The caption's position from the first print is kept to read the second print, so the second
    // print must lay out the same header lines.
    const int inicio = int(m_linhas.indexOf(QStringLiteral("Data Historico Débito Crédito Saldo")));
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Funcionario 5 - ANA")));

    // The same card again gives the same figures.
    m_previa.responde();
    janela.BotaoImprimir->click();
    EXPECT_EQ(m_linhas.mid(inicio + 1),
              (QStringList{QStringLiteral("05/03/25 ADIANTAMENTO MARCO 10,00 0,00 60,00"),
                           QStringLiteral("Total 60,00")}));

    // One card rendered twice (the preview's printout, an export) runs the
    // balance from the same start.
    const auto relatorio = janela.criaRelatorio(janela.selecionaLinhas());
    const QString primeira = relatorio->QuickRep1.render().text();
    EXPECT_TRUE(primeira.contains(QStringLiteral("60,00"))) << primeira.toStdString();
    EXPECT_EQ(relatorio->QuickRep1.render().text(), primeira);

    // A last date that does not exist stops the card with its reason.
    janela.EditFim->setText(QStringLiteral("310225"));
    // The error text is captured instead of shown, and it must give the date as the window reads
    // it, 31/02/25.
    QString erro;
    guardaErro(erro);
    janela.BotaoImprimir->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("31/02/25"))) << erro.toStdString();

    // Retornar closes the entries table and drops its filter.
    janela.BotaoRetornar->click();
    EXPECT_FALSE(Tabela->TabVales.isOpen());
    EXPECT_FALSE(Tabela->TabVales.isFiltered());
}

} // namespace
