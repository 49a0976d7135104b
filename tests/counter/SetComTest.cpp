/*
 * Drives the receipt setup dialog TFormSetCom against the twenty-line setup.INI inside a scratch
 * data folder, which each test creates anew with PastaDeDados. A test builds the window, which
 * loads the file at construction, and reads the fields it shows. It then saves with
 * BotaoGravarClick or discards with BotaoCancelarClick, and compares the lines on disk. Index 6 is
 * the print-receipt flag, 9 the paper feed, 10 and 11 the messages, 15 the printer and 19 the font
 * size. leConfiguracaoRecibo reads the same file back for the receipt.
 */
#include "counter/ConfiguracaoRecibo.h"
#include "counter/UnitSetCom.h"
#include "support/ImpressaoQt.h"
#include "support/RespostasModais.h"

#include "PastaDeDados.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Both pasta.grava and pasta.le take this name, so the tests see exactly the file the dialog reads
// and writes.
const QString kSetup = QStringLiteral("setup.INI");

// With no file, the window shows the defaults, and saving untouched writes exactly padroesSetup().
TEST(SetComTest, SemArquivoMostraEGravaOsPadroes) {
    PastaDeDados pasta;
    TFormSetCom janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Setup da Comanda"));
    EXPECT_EQ(janela.ComboImpressora->currentText(), QStringLiteral("VI - Video (Visualiza)"));
    EXPECT_EQ(janela.ComboFonte->currentText(), QStringLiteral("8"));
    EXPECT_EQ(janela.EditImprimeCupom->text(), QStringLiteral("S"));
    EXPECT_EQ(janela.EditAvanco->text(), QStringLiteral("7"));
    EXPECT_EQ(janela.EditMensagem1->text(), QStringLiteral("    OBRIGADO"));
    EXPECT_EQ(janela.EditMensagem2->text(), QStringLiteral("  VOLTE SEMPRE.. "));
    EXPECT_EQ(janela.EditGaveta->text(), QStringLiteral("N"));
    // The printer list ends with the two words the readers understand.
    const int n = janela.ComboImpressora->count();
    // Guards the n - 2 index below, which would be out of range on a list shorter than two items.
    ASSERT_GE(n, 2);
    EXPECT_EQ(janela.ComboImpressora->itemText(n - 2), QStringLiteral("Nao Imprimir"));
    EXPECT_EQ(janela.ComboImpressora->itemText(n - 1), QStringLiteral("Visualizar"));
    EXPECT_EQ(janela.ComboFonte->itemText(0), QStringLiteral("5"));
    EXPECT_EQ(janela.ComboFonte->itemText(janela.ComboFonte->count() - 1), QStringLiteral("14"));

    janela.BotaoGravarClick();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    const QStringList gravado = pasta.le(kSetup);
    EXPECT_EQ(gravado, padroesSetup());
    // Asserted rather than expected, so at(15) and at(19) are never reached on a shorter list.
    ASSERT_EQ(gravado.size(), 20);
    EXPECT_EQ(gravado.at(15), QStringLiteral("VI - Video (Visualiza)"));
    EXPECT_EQ(gravado.at(19), QStringLiteral("8"));
}

TEST(SetComTest, ArquivoCurtoVoltaComLinhasVaziasECorrigidas) {
    PastaDeDados pasta;
    // Only indices 0 to 7 exist; index 6 "S" is what the receipt field shows, while feed and
    // printer lines are absent.
    pasta.grava(kSetup, {QStringLiteral("Taxa"), QStringLiteral("dez"), QStringLiteral("2,50"),
                         QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                         QStringLiteral("S"), QStringLiteral("N")});
    TFormSetCom janela;
    EXPECT_EQ(janela.EditImprimeCupom->text(), QStringLiteral("S"));
    // A missing feed line shows empty here, yet is saved as "7", the same value the window then
    // shows.
    EXPECT_EQ(janela.EditAvanco->text(), QString());
    EXPECT_EQ(janela.ComboImpressora->currentText(), QString());
    janela.BotaoGravarClick();

    // Lines 1 and 9 are corrected; the port items fall back to item 0; the rest
    // of what the file lacked stays empty.
    const QStringList esperado = {
        QStringLiteral("Taxa"),
        QStringLiteral("0"),
        QStringLiteral("2,50"),
        QStringLiteral("N"),
        QStringLiteral("N"),
        QStringLiteral("N"),
        QStringLiteral("S"),
        QStringLiteral("N"),
        QString(),
        QStringLiteral("7"),
        QString(),
        QString(),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    EXPECT_EQ(pasta.le(kSetup), esperado);
    EXPECT_EQ(janela.EditAvanco->text(), QStringLiteral("7"));
}

// Lines the window has no field for must come back unchanged; only the five edited ones differ.
TEST(SetComTest, ArquivoCompletoGuardaAsLinhasOcultasEGravaAsEditadas) {
    PastaDeDados pasta;
    const QStringList original = {
        QStringLiteral("Tx Garçom"),  QStringLiteral("12,5"),       QStringLiteral("7,00"),
        QStringLiteral("N"),          QStringLiteral("S"),          QStringLiteral("N"),
        QStringLiteral("N"),          QStringLiteral("N"),          QStringLiteral("20"),
        QStringLiteral("4"),          QStringLiteral(" Obrigada!"), QStringLiteral("Volte"),
        QStringLiteral("11"),         QStringLiteral("3"),          QStringLiteral("10"),
        QStringLiteral("Visualizar"), QStringLiteral("S"),          QStringLiteral("#27 + #112"),
        QStringLiteral("S"),          QStringLiteral("9"),
    };
    pasta.grava(kSetup, original);
    TFormSetCom janela;
    EXPECT_EQ(janela.ComboImpressora->currentText(), QStringLiteral("Visualizar"));
    EXPECT_EQ(janela.ComboFonte->currentText(), QStringLiteral("9"));
    EXPECT_EQ(janela.EditImprimeCupom->text(), QStringLiteral("N"));
    EXPECT_EQ(janela.EditAvanco->text(), QStringLiteral("4"));
    EXPECT_EQ(janela.EditMensagem1->text(), QStringLiteral(" Obrigada!"));
    EXPECT_EQ(janela.EditGaveta->text(), QStringLiteral("S"));

    // A printer typed by hand, a font size off the list, a letter in the feed.
    janela.ComboImpressora->setEditText(QStringLiteral("Elgin i9 Balcão"));
    // 16 lies outside the 5 to 14 list, yet it is saved as typed and read back as the integer 16.
    janela.ComboFonte->setEditText(QStringLiteral("16"));
    // A non-numeric feed is saved as "7", as an empty one is.
    janela.EditAvanco->setText(QStringLiteral("a"));
    janela.EditImprimeCupom->setText(QStringLiteral("S"));
    janela.EditMensagem2->setText(QStringLiteral("  ATÉ LOGO  "));
    janela.BotaoGravarClick();

    // Copying the original makes every index not overwritten below an equality check that the line
    // survived.
    QStringList esperado = original;
    esperado[6] = QStringLiteral("S");
    esperado[9] = QStringLiteral("7");
    esperado[11] = QStringLiteral("  ATÉ LOGO  ");
    esperado[15] = QStringLiteral("Elgin i9 Balcão");
    esperado[19] = QStringLiteral("16");
    EXPECT_EQ(pasta.le(kSetup), esperado);
    // Reads the file just written, so the receipt settings follow the saved printer text and font.
    const ConfiguracaoRecibo lida = leConfiguracaoRecibo();
    EXPECT_TRUE(lida.imprimeRecibo);
    EXPECT_EQ(lida.destino, QStringLiteral("Elgin i9 Balcão"));
    EXPECT_EQ(lida.tamanhoFonte, 16);
}

// Even after a field is edited, cancelling rejects the dialog and leaves the folder without setup
// lines.
TEST(SetComTest, CancelarNaoGrava) {
    PastaDeDados pasta;
    TFormSetCom janela;
    janela.EditMensagem1->setText(QStringLiteral("outra"));
    janela.BotaoCancelarClick();
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_TRUE(pasta.le(kSetup).isEmpty());
}

// Typing is shown upper-cased at once. On exit, only "S" or "N" is kept, and anything else, empty
// and "NAO" included, becomes "S".
TEST(SetComTest, CampoDoCupomEmMaiusculasESoNOuS) {
    PastaDeDados pasta;
    TFormSetCom janela;
    QLineEdit* campo = janela.EditImprimeCupom;
    const struct {
        const char* digitado;
        const char* mostrado;
        const char* aoSair;
    } casos[] = {
        {"s", "S", "S"}, {"n", "N", "N"}, {"x", "X", "S"}, {"", "", "S"}, {"NAO", "NAO", "S"},
    };
    for (const auto& caso : casos) {
        campo->clear();
        campo->insert(QString::fromUtf8(caso.digitado));
        EXPECT_EQ(campo->text(), QString::fromUtf8(caso.mostrado)) << caso.digitado;
        // Called directly, so the exit rule is checked without moving focus.
        janela.EditImprimeCupomExit();
        EXPECT_EQ(campo->text(), QString::fromUtf8(caso.aoSair)) << caso.digitado;
    }
}

// Enter walks focus through the fields in this order up to the save button, and never presses it.
TEST(SetComTest, EnterPercorreOsCamposAteGravar) {
    PastaDeDados pasta;
    TFormSetCom janela;
    // Focus only moves inside a shown, active window, so both are needed before setFocus.
    janela.show();
    QApplication::setActiveWindow(&janela);
    const QList<QWidget*> ordem = {
        janela.ComboImpressora,  janela.ComboFonte,    janela.EditGaveta,    janela.EditAvanco,
        janela.EditImprimeCupom, janela.EditMensagem1, janela.EditMensagem2, janela.BotaoGravar};
    janela.ComboImpressora->setFocus();
    // Stops one short, so Enter is sent from the first seven widgets and never from BotaoGravar.
    for (int i = 0; i + 1 < ordem.size(); ++i) {
        ASSERT_EQ(janela.focusWidget(), ordem.at(i)) << i;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent to whatever has focus now, so each press starts where the previous one left off.
        QApplication::sendEvent(janela.focusWidget(), &enter);
    }
    EXPECT_EQ(janela.focusWidget(), janela.BotaoGravar);
    // Enter on the field never saves by itself: nothing written yet.
    EXPECT_TRUE(pasta.le(kSetup).isEmpty());
    EXPECT_TRUE(janela.isVisible());
}

} // namespace
