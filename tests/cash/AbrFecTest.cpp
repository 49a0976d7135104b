/*
 * Tests the cash opening and closing window, TFormAbrFec, against the data folder of BancoCaixa.
 * Each test first puts the control row CONTCAIXA in a known state with defineControle. It then
 * drives the window through its click handlers or through keys, and checks the labels, the dialog
 * result, the control row read back by controle() as (CAIXA, NUMEDADOR) and the CONTDATA rows.
 * Each message the window will show is queued beforehand with esperaMensagem, together with the
 * answer to give, so the queueing must come before the click that shows it. Other workstations are
 * played by outraEstacaoAbre, which writes behind the window's back, or by a LinhaPresa holding
 * the control row.
 */
#include "BancoCaixa.h"

#include "cash/CampoValor.h"
#include "cash/UnitAbrFec.h"
#include "platform/db/EngineError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/DateEdit.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace {

using AbrFecTest = BancoCaixa;

// Expected message texts are compared whole, bars and padding included, so any change in spacing
// of the window's messages fails these tests.
const QString kPreencha = QStringLiteral("|        Preencha os Campos Data e Valor       |");
const QString kJaAberto = QStringLiteral("|         Caixa ja aberto...          |");
const QString kFoiAberto = QStringLiteral("|             Foi Aberto Novo Caixa             |");
const QString kJaFechado = QStringLiteral("|         Caixa ja Fechado...          |");
const QString kFoiFechado = QStringLiteral("|             O Caixa foi Fechado             |");

// What another workstation does while this window stays open.
void outraEstacaoAbre(const QString& banco, int caixa) {
    // Sets CAIXA and NUMEDADOR to the same number through a separate statement, the state an
    // opening leaves, so what the open window has shown no longer matches the database.
    executaSql(banco, QStringLiteral("UPDATE CONTCAIXA SET CAIXA = ?, NUMEDADOR = ?"),
               {caixa, caixa});
}

} // namespace

// Control row closed (CAIXA 0) with 41 as the last number: the opening takes 42, shown zero-padded
// to seven digits as "0000042", and both columns end at 42.
TEST_F(AbrFecTest, AbreONovoCaixaComADataEOValorDigitados) {
    defineControle(0, 41);
    TFormAbrFec janela;
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Fechado"));
    EXPECT_EQ(janela.LabelNumero->text(), QString());
    EXPECT_FALSE(janela.EditData->isEnabled());
    EXPECT_FALSE(janela.BotaoConfirme->isEnabled());

    // Abrir enables the date field and proposes today's date in dd/MM/yy.
    janela.BotaoAbrirClick();
    ASSERT_TRUE(janela.EditData->isEnabled());
    EXPECT_EQ(janela.EditData->maskedText(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    janela.EditData->setText(QStringLiteral("14/03/26"));
    janela.EditValor->selectAll();
    // The typed "." is shown as the decimal comma, so "12.5" reads "12,5".
    digita(janela.EditValor, QStringLiteral("12.5"));
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("12,5"));

    // Queued before the click, because the message is shown while BotaoConfirmeClick runs and the
    // answer "S" dismisses it.
    esperaMensagem(kFoiAberto, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmeClick();

    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Aberto"));
    EXPECT_EQ(janela.LabelNumero->text(), QStringLiteral("0000042"));
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    const auto datas =
        linhasSql(bancoPrincipal(), QStringLiteral("SELECT CAIXA, DATA, ABERTURA FROM CONTDATA"));
    ASSERT_EQ(datas.size(), 1);
    EXPECT_EQ(datas[0][QStringLiteral("CAIXA")].toInt(), 42);
    // The two-digit year of "14/03/26" is read as 2026.
    EXPECT_EQ(datas[0][QStringLiteral("DATA")].toDate(), QDate(2026, 3, 14));
    EXPECT_DOUBLE_EQ(datas[0][QStringLiteral("ABERTURA")].toDouble(), 12.5);
}

// Each case has a date or an amount that does not convert: an empty date, 31 February, an empty
// amount and letters. Each gets the "Preencha" message, leaves the fields enabled, and writes
// nothing, so the control row stays (0, 41).
TEST_F(AbrFecTest, DataOuValorQueNaoConvertemNaoAbrem) {
    defineControle(0, 41);
    const struct {
        const char* data;
        const char* valor;
    } casos[] = {{"", "10"}, {"31/02/26", "10"}, {"14/03/26", ""}, {"14/03/26", "abc"}};
    TFormAbrFec janela;
    janela.BotaoAbrirClick();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " / " + c.valor);
        janela.EditData->setText(QString::fromUtf8(c.data));
        janela.EditValor->setText(QString::fromUtf8(c.valor));
        esperaMensagem(kPreencha, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmeClick();
        EXPECT_TRUE(janela.EditData->isEnabled());
        EXPECT_NE(janela.result(), QDialog::Accepted);
    }
    EXPECT_EQ(controle(), std::make_pair(0, 41));
    EXPECT_EQ(linhasContData(), 0);
}

// An opening amount its NUMERIC(15,2) column cannot hold is refused naming
// the field, before anything is written (the engine's refusal names none).
TEST_F(AbrFecTest, ValorDeAberturaGrandeDemaisRecusadoAntesDeGravar) {
    defineControle(0, 41);
    TFormAbrFec janela;
    // Shown so that the focus check after the refusal means something.
    mostra(janela);
    janela.BotaoAbrirClick();
    janela.EditData->setText(QStringLiteral("14/03/26"));
    // Both amounts are beyond what NUMERIC(15,2) holds; the second is far longer still.
    for (const char* entrada :
         {"99999999999999999", "1000000000000000000000000000000000000000000000000"}) {
        SCOPED_TRACE(entrada);
        janela.EditValor->setText(QString::fromLatin1(entrada));
        QString mensagem;
        // Captures the message text instead of matching a fixed string, because the refusal quotes
        // the entry.
        guardaMensagem(mensagem);
        janela.BotaoConfirmeClick();
        esperaRecusaDoCampo(mensagem, QStringLiteral("Valor abertura do caixa"),
                            QString::fromLatin1(entrada));
        // The refusal puts the focus back on the amount so it can be corrected.
        EXPECT_EQ(QApplication::focusWidget(), janela.EditValor);
        EXPECT_NE(janela.result(), QDialog::Accepted);
    }
    EXPECT_EQ(controle(), std::make_pair(0, 41));
    EXPECT_EQ(linhasContData(), 0);
}

// The state shown when the window opened may be old: the opening reads the
// control row again and refuses when another workstation opened a cash since.
TEST_F(AbrFecTest, CaixaAbertoEmOutraEstacaoDepoisDeAbrirAJanelaERecusado) {
    defineControle(0, 41);
    TFormAbrFec janela;
    ASSERT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Fechado"));
    // Runs after the window read the state as closed, so the window's own display is now stale.
    outraEstacaoAbre(bancoPrincipal(), 42);

    janela.BotaoAbrirClick();
    // The opening answers "ja aberto" instead of "Foi Aberto", because it read the row again.
    esperaMensagem(kJaAberto, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmeClick();

    EXPECT_NE(janela.result(), QDialog::Accepted);
    // The window refreshes its labels from the newly read row and shows the other workstation's
    // cash, 42.
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Aberto"));
    EXPECT_EQ(janela.LabelNumero->text(), QStringLiteral("0000042"));
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    EXPECT_EQ(linhasContData(), 0);
}

// Closing zeroes only CAIXA and keeps NUMEDADOR at 42, and the window stays open. A second close
// reports "ja Fechado" and changes nothing.
TEST_F(AbrFecTest, FechaOCaixaEFicaAberta) {
    defineControle(42, 42);
    TFormAbrFec janela;
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Aberto"));
    EXPECT_EQ(janela.LabelNumero->text(), QStringLiteral("0000042"));

    esperaMensagem(kFoiFechado, QStringLiteral("S"), kAtencao);
    janela.BotaoFecharClick();
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Fechado"));
    EXPECT_EQ(janela.LabelNumero->text(), QString());
    EXPECT_EQ(controle(), std::make_pair(0, 42));
    EXPECT_NE(janela.result(), QDialog::Accepted);

    esperaMensagem(kJaFechado, QStringLiteral("S"), kAtencao);
    janela.BotaoFecharClick();
    EXPECT_EQ(controle(), std::make_pair(0, 42));
}

// A seller stalled in the middle of its sale holds the cash row: the close
// waits no longer than an action's budget, then says in Portuguese that
// another workstation is using the data, without blaming a change of the cash
// that nobody made; the cash stays open.
TEST_F(AbrFecTest, FechamentoComCaixaPresoEmOutraEstacaoTerminaNoLimite) {
    defineControle(42, 42);
    // A database served to several connections at servidor.banco(); a non-empty problema() means
    // it could not be set up.
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormAbrFec janela;
    const std::chrono::milliseconds limite(2000);
    // Lowers the wait budget to 2 s for this scope, so the blocked close ends quickly.
    const ScopedWaitLimit curto(limite);
    // An update that changes nothing, left uncommitted, which holds the control row the way a sale
    // in progress would.
    LinhaPresa venda(servidor.banco(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = CAIXA"));

    QString erro;
    // Captures the error text shown, so it can be compared with busyDataText().
    guardaErro(erro);
    const auto inicio = std::chrono::steady_clock::now();
    janela.BotaoFecharClick();
    const auto durou = std::chrono::steady_clock::now() - inicio;
    // No question is left unanswered: the close shows only the busy-data error.
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(erro, busyDataText());
    // The 900 ms added to the limit is slack for the work around the wait itself.
    EXPECT_LT(durou, limite + std::chrono::milliseconds(900));
    // The row is released before the control row is read back.
    venda.solta();
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    EXPECT_EQ(janela.LabelEstado->text(), QStringLiteral("Caixa Aberto"));
}

// Each case gives the cash before, the typed number, the message expected ("" for none), the field
// text afterwards and the cash afterwards. "abc" and "0" leave the cash closed with the field
// showing "0". Numbers outside 1 to NUMEDADOR, such as 50 and -2, are refused with the range 1 to
// 42 in the message. With cash 5 already open the reopen is refused.
TEST_F(AbrFecTest, ReabreSomenteUmCaixaJaAberto) {
    const struct {
        int caixaAntes;
        const char* digitado;
        const char* mensagem; // "" when none
        const char* textoDepois;
        int caixaDepois;
    } casos[] = {
        {0, "7", "", "7", 7},
        {0, "abc", "", "0", 0},
        {0, "0", "", "0", 0},
        {0, "50", "|    O caixa 50 não existe: informe um caixa de 1 a 42    |", "50", 0},
        {0, "-2", "|    O caixa -2 não existe: informe um caixa de 1 a 42    |", "-2", 0},
        {5, "7", "|         Caixa ja aberto...          |", "7", 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        defineControle(c.caixaAntes, 42);
        TFormAbrFec janela;
        janela.BotaoReabrirClick();
        ASSERT_TRUE(janela.EditReabre->isEnabled());
        janela.EditReabre->setText(QString::fromUtf8(c.digitado));
        // Tests the first character, so only cases with a message queue one.
        if (*c.mensagem)
            esperaMensagem(QString::fromUtf8(c.mensagem), QStringLiteral("S"), kAtencao);
        // Leaving the field is what reopens; BotaoReabrirClick only enables the field.
        janela.EditReabreExit();
        EXPECT_FALSE(janela.EditReabre->isEnabled());
        EXPECT_EQ(janela.EditReabre->text(), QString::fromUtf8(c.textoDepois));
        EXPECT_EQ(controle(), std::make_pair(c.caixaDepois, 42));
        EXPECT_EQ(janela.LabelEstado->text(),
                  c.caixaDepois ? QStringLiteral("Caixa Aberto") : QStringLiteral("Caixa Fechado"));
    }
    // Reopening never writes CONTDATA, in any of the cases.
    EXPECT_EQ(linhasContData(), 0);
}

// Enter in the number field reopens cash 9 and moves the focus to Confirmar. Confirmar then
// disables itself and passes the focus to Retornar.
TEST_F(AbrFecTest, PeloTecladoEnterNoNumeroReabreEPassaAoConfirmar) {
    defineControle(0, 42);
    TFormAbrFec janela;
    janela.show();
    // Without an active window there is no focus widget to compare.
    QApplication::setActiveWindow(&janela);
    janela.BotaoReabrirClick();
    ASSERT_EQ(QApplication::focusWidget(), janela.EditReabre);
    EXPECT_TRUE(janela.BotaoConfirmar->isEnabled());

    janela.EditReabre->selectAll();
    digita(janela.EditReabre, QStringLiteral("9"));
    pressiona(janela.EditReabre, Qt::Key_Return, QStringLiteral("\r"));

    EXPECT_EQ(controle(), std::make_pair(9, 42));
    EXPECT_EQ(janela.LabelNumero->text(), QStringLiteral("0000009"));
    EXPECT_FALSE(janela.EditReabre->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.BotaoConfirmar);
    janela.BotaoConfirmarClick();
    EXPECT_FALSE(janela.BotaoConfirmar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.BotaoRetornar);
}

// A lone CampoValor. After "1", the letter "a" raises an error quoting "1a" and the keystroke is
// dropped. "5.25" then appends as "15,25", and valor() gives 15.25. Backspace over the whole
// selection leaves "0", and the next digit replaces that "0" instead of appending to it.
TEST_F(AbrFecTest, ValorDeAberturaSoAceitaNumero) {
    CampoValor valor;
    valor.selectAll();
    digita(&valor, QStringLiteral("1"));
    esperaMensagem(QStringLiteral("|    erro no preencimento    -> 1a  |"), QStringLiteral("S"),
                   kAtencao);
    digita(&valor, QStringLiteral("a"));
    EXPECT_EQ(valor.text(), QStringLiteral("1"));
    digita(&valor, QStringLiteral("5.25"));
    EXPECT_EQ(valor.text(), QStringLiteral("15,25"));
    EXPECT_EQ(valor.valor(), 15.25);

    valor.selectAll();
    pressiona(&valor, Qt::Key_Backspace);
    EXPECT_EQ(valor.text(), QStringLiteral("0"));
    digita(&valor, QStringLiteral("8"));
    EXPECT_EQ(valor.text(), QStringLiteral("8"));
}

// The opening from the keyboard only: Enter on "Abrir", today's date proposed
// and typed over, the amount typed over its "0", Enter to "Confirme" and Enter
// there opens the cash once.
TEST_F(AbrFecTest, AbrePeloTecladoDigitandoPorCimaDoQueEProposto) {
    defineControle(0, 41);
    TFormAbrFec janela;
    mostra(janela);
    // Focused as if reached by Tab, so Enter acts on the button the way a keyboard user's would.
    janela.BotaoAbrir->setFocus(Qt::TabFocusReason);
    pressionaEnter(janela.BotaoAbrir);
    ASSERT_EQ(QApplication::focusWidget(), janela.EditData);
    // Only the digits are typed; the mask of the date field puts in the slashes.
    digita(janela.EditData, QStringLiteral("140326"));
    EXPECT_EQ(janela.EditData->maskedText(), QStringLiteral("14/03/26"));
    pressionaEnter(janela.EditData);
    ASSERT_EQ(QApplication::focusWidget(), janela.EditValor);
    digita(janela.EditValor, QStringLiteral("12.5"));
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("12,5"));
    pressionaEnter(janela.EditValor);
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirme);

    esperaMensagem(kFoiAberto, QStringLiteral("S"), kAtencao);
    pressionaEnter(janela.BotaoConfirme);

    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(controle(), std::make_pair(42, 42));
    const auto datas =
        linhasSql(bancoPrincipal(), QStringLiteral("SELECT DATA, ABERTURA FROM CONTDATA"));
    ASSERT_EQ(datas.size(), 1);
    EXPECT_EQ(datas[0][QStringLiteral("DATA")].toDate(), QDate(2026, 3, 14));
    EXPECT_DOUBLE_EQ(datas[0][QStringLiteral("ABERTURA")].toDouble(), 12.5);
}
