// Text that reaches an edit from outside, by each way an operator pastes or
// drops it: a date is read whole, as if typed; a one-line edit keeps no
// control character.

#include "platform/db/MemTable.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/StandardDialogs.h"
#include "support/Teclado.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

enum class Via { CtrlV, ShiftInsert, MenuColar, Arrasto, BotaoDoMeio };

const char* nome(Via via) {
    switch (via) {
    case Via::CtrlV:
        return "Ctrl+V";
    case Via::ShiftInsert:
        return "Shift+Insert";
    case Via::MenuColar:
        return "menu Colar";
    case Via::Arrasto:
        return "arrasto";
    case Via::BotaoDoMeio:
        return "botão do meio";
    }
    return "";
}

// Puts `texto` into `edit` as the operator does by `via`: from the clipboard
// (the selection, for the middle button) or from what is dragged.
void cola(QLineEdit* edit, Via via, const QString& texto) {
    QClipboard* area = QGuiApplication::clipboard();
    const QPoint ponto(4, edit->height() / 2);
    switch (via) {
    case Via::CtrlV:
        area->setText(texto);
        pressiona(edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        break;
    case Via::ShiftInsert:
        area->setText(texto);
        pressiona(edit, Qt::Key_Insert, {}, Qt::ShiftModifier);
        break;
    case Via::MenuColar: {
        area->setText(texto);
        // The menu key: the edit's menu at the caret; "Colar" chosen with the keys.
        QContextMenuEvent menuPedido(QContextMenuEvent::Keyboard, ponto, edit->mapToGlobal(ponto));
        QCoreApplication::sendEvent(edit, &menuPedido);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* colar = nullptr;
        for (QAction* a : menu->actions())
            if (QString(a->text()).remove(u'&').startsWith(QStringLiteral("Colar")))
                colar = a;
        ASSERT_NE(colar, nullptr);
        ASSERT_TRUE(colar->isEnabled());
        menu->setActiveAction(colar);
        pressiona(menu, Qt::Key_Return, QStringLiteral("\r"));
        break;
    }
    case Via::Arrasto: {
        QMimeData dados;
        dados.setText(texto);
        // The drag enters the edit (which takes it), then is let go over it.
        QDragEnterEvent entra(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &entra);
        ASSERT_TRUE(entra.isAccepted());
        QDropEvent solta(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &solta);
        EXPECT_TRUE(solta.isAccepted());
        break;
    }
    case Via::BotaoDoMeio: {
        area->setText(texto, QClipboard::Selection);
        const QPointF global = edit->mapToGlobal(QPointF(ponto));
        QMouseEvent aperta(QEvent::MouseButtonPress, ponto, global, Qt::MiddleButton,
                           Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &aperta);
        QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::MiddleButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &solta);
        break;
    }
    }
}

// The middle button pastes the selection, which only some window systems
// have: the suite also runs these cases under X (sob-xvfb), where they must.
bool semSelecao() {
    if (QGuiApplication::clipboard()->supportsSelection())
        return false;
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("VELUNE_EXIGE_SELECAO"))
        << "a colagem pelo botão do meio precisa da seleção do sistema de janelas";
    return true;
}

class ColagemTest : public ::testing::Test {
protected:
    void SetUp() override {
        linhas.addDataField(QStringLiteral("DATA"), FieldType::Date);
        linhas.addDataField(QStringLiteral("NOME"), FieldType::Text, 30);
        linhas.createDataset();
        linhas.append();
        linhas.post();
        auto* layout = new QVBoxLayout(&janela);
        data->bind(linhas, QStringLiteral("DATA"));
        for (QWidget* w : {static_cast<QWidget*>(data), static_cast<QWidget*>(linha),
                           static_cast<QWidget*>(nomeLigado), static_cast<QWidget*>(codigo)})
            layout->addWidget(w);
        nomeLigado->bind(linhas, QStringLiteral("NOME"));
        codigo->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), codigo));
        mostra(janela);
    }

    // A date pasted by `via` into the empty date edit, as it shows and, once
    // left and posted, as it is stored.
    void colaData(Via via, const QString& texto, const QString& mostrada, const QString& aoSair,
                  const QDate& gravada) {
        SCOPED_TRACE(texto.toStdString());
        data->setFocus();
        data->clear();
        data->setCursorPosition(0);
        cola(data, via, texto);
        EXPECT_EQ(data->maskedText().toStdString(), mostrada.toStdString());
        if (!gravada.isValid()) { // no date: the window refuses it
            data->clear();
            linhas.cancel();
            return;
        }
        linha->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(data->maskedText().toStdString(), aoSair.toStdString());
        linhas.post();
        EXPECT_EQ(linhas.fieldByName(QStringLiteral("DATA")).asDate(), gravada);
    }

    // Text with every kind of control character, pasted by `via` into a
    // plain one-line edit and into a data-aware one.
    void colaNaLinha(Via via) {
        const QString sujo = QStringLiteral("A\tB\x01"
                                            "C\x7f"
                                            "D\rE\nF\u2028G\x1b");
        linha->clear();
        linha->setFocus();
        cola(linha, via, sujo);
        EXPECT_EQ(linha->text().toStdString(), "ABCDEFG");

        nomeLigado->setFocus();
        nomeLigado->clear();
        cola(nomeLigado, via, QStringLiteral("RUA\tA\r\n"));
        linha->setFocus(Qt::TabFocusReason);
        linhas.post();
        EXPECT_EQ(linhas.fieldByName(QStringLiteral("NOME")).asString().toStdString(), "RUAA");
    }

    QWidget janela;
    MemTable linhas;
    DateEdit* data = new DateEdit;
    QLineEdit* linha = new QLineEdit;
    DbEdit* nomeLigado = new DbEdit;
    QLineEdit* codigo = new QLineEdit;
    StandardTranslations traducoes{QLocale(QLocale::Portuguese, QLocale::Brazil)};
};

TEST_F(ColagemTest, DataColadaComAnoDeQuatroDigitosPorCadaCaminho) {
    ASSERT_TRUE(traducoes.loaded());
    for (const Via via : {Via::CtrlV, Via::ShiftInsert, Via::MenuColar, Via::Arrasto}) {
        SCOPED_TRACE(nome(via));
        colaData(via, QStringLiteral("01/03/2026"), QStringLiteral("01/03/2026"),
                 QStringLiteral("01/03/26"), QDate(2026, 3, 1));
    }
}

// What a date pasted looks like: read whole as if typed, or typed at the caret
// when it is no whole date.
TEST_F(ColagemTest, DataColadaLidaComoDigitada) {
    const struct {
        const char* colado;
        const char* mostrada;
        const char* aoSair;
        QDate gravada; // invalid: no date
    } casos[] = {
        {"01032026", "01/03/2026", "01/03/26", QDate(2026, 3, 1)},
        {" 1/3/2026\r\n", "01/03/2026", "01/03/26", QDate(2026, 3, 1)},
        {"01-03-26", "01/03/26", "01/03/26", QDate(2026, 3, 1)},
        {"15/07/1950", "15/07/1950", "15/07/1950", QDate(1950, 7, 15)},
        {"2026-03-01", "20/26/0301", "", QDate()},
        {"12", "12/  /  ", "", QDate()},
    };
    for (const auto& c : casos)
        colaData(Via::CtrlV, QString::fromLatin1(c.colado), QString::fromLatin1(c.mostrada),
                 QString::fromLatin1(c.aoSair), c.gravada);
}

TEST_F(ColagemTest, LinhaNaoGuardaCaracteresDeControle) {
    ASSERT_TRUE(traducoes.loaded());
    for (const Via via : {Via::CtrlV, Via::ShiftInsert, Via::MenuColar, Via::Arrasto}) {
        SCOPED_TRACE(nome(via));
        colaNaLinha(via);
    }

    // A code copied from a spreadsheet cell ends in a line break: the digits
    // are taken, not refused whole.
    codigo->setFocus();
    cola(codigo, Via::CtrlV, QStringLiteral("123\r\n"));
    EXPECT_EQ(codigo->text().toStdString(), "123");

    // Keys bring none, nor an input method.
    linha->clear();
    linha->setFocus();
    for (const char* tecla : {"\x01", "\x7f", "\x1b", "\x02"})
        pressiona(linha, 0, QString::fromLatin1(tecla));
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("X\tY"));
    QCoreApplication::sendEvent(linha, &composto);
    EXPECT_EQ(linha->text().toStdString(), "XY");
}

TEST_F(ColagemTest, PeloBotaoDoMeio) {
    if (semSelecao())
        GTEST_SKIP() << "sem seleção neste sistema de janelas";
    colaData(Via::BotaoDoMeio, QStringLiteral("01/03/2026"), QStringLiteral("01/03/2026"),
             QStringLiteral("01/03/26"), QDate(2026, 3, 1));
    colaNaLinha(Via::BotaoDoMeio);
}

} // namespace
