// The payment methods: codes 01 to 99, BX "S", "N" or "C", and cash (01)
// kept for good.

#include "BancoCadastros.h"

#include "platform/ui/DbGrid.h"
#include "registers/UnitFPaga.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// The refusal text for a code outside 01 to 99, compared character for character, bars and padding
// included, both against the static check and against the message box the window raises.
const QString kCodigoForaDaFaixa =
    QStringLiteral("|   O codigo da forma de pagamento deve ser de 01 a 99   |");
// The refusal text for a BX that is not S, N or C; an empty BX gets this one too, as the last case
// shows.
const QString kBxInvalido = QStringLiteral("|   BX deve ser S, N ou C   |");
// Expected only when "Excluir" is pressed on the row with code 01; any other row gets the usual
// confirmation question instead.
const QString kDinheiro =
    QStringLiteral("|   A forma de pagamento 01 - Dinheiro nao pode ser excluida   |");

// Fixture helpers that write to and read from FORMAPAGA directly, so a test can set up rows
// without the window's checks and can see what Confirma or Excluir really stored.
class FormaPagamentoTest : public BancoCadastros {
protected:
    // Takes the row's ID from the FormaPaga generator; code and BX go in unchecked, so a test can
    // seed any values.
    void forma(int cd, const QString& nome, const QString& bx) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO FORMAPAGA (ID, CD, NOME, BX) "
                                  "VALUES (GEN_ID(FormaPaga, 1), ?, ?, ?)"),
                   {cd, nome, bx});
    }
    // The CD column of every row; the last check of CodigoDe01A99EBxSNouC expects {1, 5, 99} after
    // storing 1, 99 and 5 in that order, so the list comes back in code order.
    QList<int> formas() const { return codigos(QStringLiteral("FORMAPAGA"), QStringLiteral("CD")); }
};

} // namespace

// Each case goes through the static refusal check first and then through a real Confirma on the
// window with the same input, so the rule and the window cannot drift apart.
TEST_F(FormaPagamentoTest, CodigoDe01A99EBxSNouC) {
    // An empty recusa marks an accepted case; the refused cases cover zero, one past the top,
    // non-digits, an empty code, a wrong letter and an empty BX.
    const struct {
        const char* codigo;
        const char* bx;
        QString recusa;
    } casos[] = {
        {"1", "S", QString()},
        {"99", "n", QString()},
        {"05", "C", QString()},
        {"0", "S", kCodigoForaDaFaixa},
        {"100", "S", kCodigoForaDaFaixa},
        {"abc", "S", kCodigoForaDaFaixa},
        {"", "S", kCodigoForaDaFaixa},
        {"5", "X", kBxInvalido},
        {"5", "", kBxInvalido},
    };
    // One window serves every case, so each Confirma starts from whatever state the previous case
    // left behind.
    TFormFPaga janela;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.bx);
        EXPECT_EQ(TFormFPaga::recusaFormaPagamento(QString::fromLatin1(c.codigo),
                                                   QString::fromLatin1(c.bx)),
                  c.recusa);
        // The fields are set directly, not typed, so only Confirma's own validation is under test
        // here.
        janela.EditCodigo->setText(QString::fromLatin1(c.codigo));
        janela.campo(QStringLiteral("NOME"))->setText(QStringLiteral("TESTE"));
        janela.campo(QStringLiteral("BX"))->setText(QString::fromLatin1(c.bx));
        // The row count is taken before the click, so the check below measures this Confirma
        // alone.
        const int antes = int(formas().size());
        // The expected message and its "S" answer are queued before the click for refused cases
        // only.
        if (!c.recusa.isEmpty())
            esperaMensagem(c.recusa, QStringLiteral("S"), kAtencao);
        janela.ConfirmaClick();
        // An accepted case adds exactly one row and a refused case adds none; for example "0"/"S"
        // leaves the count as it was.
        EXPECT_EQ(int(formas().size()), antes + (c.recusa.isEmpty() ? 1 : 0));
    }
    // Lowercase "n" was accepted and "05" was stored as 5, so the three accepted codes end up as
    // 1, 5 and 99.
    EXPECT_EQ(formas(), (QList<int>{1, 5, 99}));
}

TEST_F(FormaPagamentoTest, CodigoDigitadoMostraAForma) {
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    forma(3, QStringLiteral("CARTAO"), QStringLiteral("C"));
    TFormFPaga janela;
    // The window opens on the first row and shows its code padded to two digits.
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("01"));
    EXPECT_EQ(janela.campo(QStringLiteral("BX"))->text(), QStringLiteral("S"));

    // Leaving the code edit pads "3" to "03" and loads that row's name and BX.
    janela.EditCodigo->setText(QStringLiteral("3"));
    janela.EditCodigoExit();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("03"));
    EXPECT_EQ(janela.campo(QStringLiteral("NOME"))->text(), QStringLiteral("CARTAO"));
    EXPECT_EQ(janela.campo(QStringLiteral("BX"))->text(), QStringLiteral("C"));

    // Code 4 is not stored: the edit is still padded, but name and BX are cleared rather than left
    // over from code 03.
    janela.EditCodigo->setText(QStringLiteral("4"));
    janela.EditCodigoExit();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("04"));
    EXPECT_EQ(janela.campo(QStringLiteral("NOME"))->text(), QString());
    EXPECT_EQ(janela.campo(QStringLiteral("BX"))->text(), QString());

    // "Novo" keeps BX for the next method.
    janela.campo(QStringLiteral("BX"))->setText(QStringLiteral("N"));
    // Code 04 is shown both before and after the click, and it is also the code that follows the
    // highest stored one, 03.
    janela.NovoClick();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("04"));
    EXPECT_EQ(janela.campo(QStringLiteral("BX"))->text(), QStringLiteral("N"));
}

TEST_F(FormaPagamentoTest, DinheiroNaoSeExclui) {
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    forma(2, QStringLiteral("CHEQUE"), QStringLiteral("N"));
    TFormFPaga janela;
    // The answer "S" is queued, yet row 01 survives; this message ends the delete without the
    // usual question.
    esperaMensagem(kDinheiro, QStringLiteral("S"), kAtencao);
    janela.ExcluirClick();
    EXPECT_EQ(formas(), (QList<int>{1, 2}));

    // Moving to row 02 brings back the normal confirmation, and answering "S" deletes that row.
    janela.ProximoClick();
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"), kAtencao);
    janela.ExcluirClick();
    EXPECT_EQ(formas(), (QList<int>{1}));
}

// The grid gives the name the room it needs; the one-letter BX column stays
// narrow. With VELUNE_TELA_FORMAS naming a PNG it also takes the window's picture.
TEST_F(FormaPagamentoTest, GradeMostraONomeInteiro) {
    // Names of three lengths; the longest one is the width the name column has to fit.
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    forma(3, QStringLiteral("CARTAO CREDITO"), QStringLiteral("C"));
    forma(4, QStringLiteral("CONTA CORRENTE MAIS"), QStringLiteral("N"));
    TFormFPaga janela;
    mostra(janela);
    // Lets the shown window lay out its grid before any column width is read.
    QApplication::processEvents();
    ASSERT_NE(janela.Grade, nullptr);
    const QAbstractItemModel* modelo = janela.Grade->model();
    int nome = -1;
    int bx = -1;
    // Columns are found by header text, uppercased: any header containing NOME or DESCR is the
    // name column, and a header equal to BX is the BX column.
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString().toUpper();
        if (titulo.contains(QStringLiteral("NOME")) || titulo.contains(QStringLiteral("DESCR")))
            nome = c;
        else if (titulo == QStringLiteral("BX"))
            bx = c;
    }
    // The name column must exist; the BX column is optional, so its check runs only when the
    // column was found.
    ASSERT_GE(nome, 0);
    const QFontMetrics medida = janela.Grade->fontMetrics();
    // Measured in the grid's own font, so the comparison holds whatever the font size.
    EXPECT_GT(janela.Grade->columnWidth(nome),
              medida.horizontalAdvance(QStringLiteral("CONTA CORRENTE MAIS")));
    if (bx >= 0) {
        EXPECT_LT(janela.Grade->columnWidth(bx), janela.Grade->columnWidth(nome));
    }
    // The screenshot is taken only when the environment variable names a file; save() returning
    // false fails the test.
    if (const QString tela = qEnvironmentVariable("VELUNE_TELA_FORMAS"); !tela.isEmpty()) {
        EXPECT_TRUE(janela.grab().save(tela));
    }
    janela.hide();
}

// "Novo" proposes the next code in the code edit, selected: the code typed
// replaces it, and the method is written from the keyboard to its "Confirma".
TEST_F(FormaPagamentoTest, CodigoPropostoPeloNovoEhDigitadoPorCima) {
    // With only code 01 stored, "Novo" is expected to propose 02.
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    TFormFPaga janela;
    mostra(janela);
    // "Novo" takes no focus: the operator clicks it.
    const QPointF meio = QPointF(janela.BotaoNovo->rect().center());
    // A press followed by a release inside the button is what makes a Qt push button emit clicked;
    // both events carry the centre point and its global position.
    QMouseEvent aperta(QEvent::MouseButtonPress, meio, janela.BotaoNovo->mapToGlobal(meio),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.BotaoNovo, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, meio, janela.BotaoNovo->mapToGlobal(meio),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.BotaoNovo, &solta);
    // After the click the focus has moved into the code edit, not onto the button.
    ASSERT_EQ(QApplication::focusWidget(), janela.EditCodigo);
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("02"));

    // Typing "02" leaves "02" and not "0202", which shows the proposed text was selected and got
    // replaced.
    digita(janela.EditCodigo, QStringLiteral("02"));
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("02"));
    // The focus walks by Enter from the code edit to the name, then to BX, then to Confirma;
    // focusWidget() follows it without naming each edit.
    pressionaEnter(janela.EditCodigo);
    digita(QApplication::focusWidget(), QStringLiteral("CHEQUE"));
    pressionaEnter(QApplication::focusWidget());
    digita(QApplication::focusWidget(), QStringLiteral("S"));
    pressionaEnter(QApplication::focusWidget());
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirma);
    pressionaEnter(janela.BotaoConfirma);
    // No queued answer is left waiting after the keyboard-only store.
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(formas(), (QList<int>{1, 2}));
    // The stored name is read back from the row with CD 2, proving the keys wrote that row.
    EXPECT_EQ(linha(QStringLiteral("FORMAPAGA"), QStringLiteral("CD"), 2).value("NOME").toString(),
              QStringLiteral("CHEQUE"));
    janela.hide();
}

// Tab leaves the grid for the next control and the method on screen stays the
// one chosen in the grid; the arrows choose another.
TEST_F(FormaPagamentoTest, TabSaiDaGradeSemTrocarAForma) {
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    forma(3, QStringLiteral("CARTAO CREDITO"), QStringLiteral("C"));
    TFormFPaga janela;
    mostra(janela);
    QApplication::processEvents();
    QLineEdit* nome = janela.campo(QStringLiteral("NOME"));
    janela.Grade->setFocus(Qt::TabFocusReason);
    // Down in the grid moves from DINHEIRO to the second row, and the edits follow the new current
    // row.
    pressionaNaJanela(janela, Qt::Key_Down);
    ASSERT_EQ(nome->text(), QStringLiteral("CARTAO CREDITO"));

    // Three rounds of entering the grid and tabbing out; a Tab that also moved the current row
    // would show up here as a changed name.
    for (int i = 0; i < 3; ++i) {
        janela.Grade->setFocus(Qt::TabFocusReason);
        pressionaNaJanela(janela, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), janela.Grade);
        EXPECT_EQ(nome->text(), QStringLiteral("CARTAO CREDITO"));
    }
    janela.hide();
}

// Shift+Tab from "Confirme" back through the grid to the edits passes the
// list: the release of the key that brought the focus into the grid chooses
// no row, and the method being typed stays on screen to be stored.
TEST_F(FormaPagamentoTest, ShiftTabPelaGradeNaoTrocaAFormaEmDigitacao) {
    forma(1, QStringLiteral("DINHEIRO"), QStringLiteral("S"));
    TFormFPaga janela;
    mostra(janela);
    QApplication::processEvents();
    janela.NovoClick();
    QLineEdit* nome = janela.campo(QStringLiteral("NOME"));
    nome->setFocus();
    digita(nome, QStringLiteral("CARTAO DEBITO"));
    janela.BotaoConfirma->setFocus();
    bool passouPelaGrade = false;
    // The loop is capped at 12 presses so that a focus chain that never reaches the name edit ends
    // the test instead of spinning forever.
    for (int i = 0; i < 12 && QApplication::focusWidget() != nome; ++i) {
        pressionaNaJanela(janela, Qt::Key_Backtab, {}, Qt::ShiftModifier);
        // Records whether the focus passed through the grid on the way back.
        passouPelaGrade = passouPelaGrade || QApplication::focusWidget() == janela.Grade;
        // Checked after every press, so the failure points at the exact step that replaced the
        // typed name.
        EXPECT_EQ(nome->text(), QStringLiteral("CARTAO DEBITO"));
    }
    EXPECT_TRUE(passouPelaGrade);
    // The code proposed by "Novo", 02, survives the trip back through the grid as well.
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("02"));
    janela.hide();
}
