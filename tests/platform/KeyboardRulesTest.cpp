// The two keyboard rules every window follows, installed for the whole
// application by the test main as by the program's: Enter presses a focused push
// button, and an edit entered by the keyboard or the program selects its text.

#include "platform/ui/KeyboardRules.h"

#include "platform/ui/DateEdit.h"

#include "support/Teclado.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A form as the windows build them: edits and a button that Enter in an edit
// must not press (auto-default off).
class Formulario {
public:
    Formulario() {
        auto* layout = new QVBoxLayout(&janela);
        quantidade = new QLineEdit(QStringLiteral("1"), &janela);
        nome = new QLineEdit(QStringLiteral("MARIA"), &janela);
        confirma = new QPushButton(QStringLiteral("&Confirma"), &janela);
        confirma->setAutoDefault(false);
        layout->addWidget(quantidade);
        layout->addWidget(nome);
        layout->addWidget(confirma);
        QObject::connect(confirma, &QPushButton::clicked, [this] { ++cliques; });
        mostra(janela);
    }
    QDialog janela;
    QLineEdit* quantidade;
    QLineEdit* nome;
    QPushButton* confirma;
    int cliques = 0;
};

void pressionaComTeclado(QWidget* widget, int tecla, Qt::KeyboardModifiers modificadores) {
    pressiona(widget, tecla, QStringLiteral("\r"), modificadores);
}

} // namespace

TEST(KeyboardRulesTest, EnterNoBotaoComFocoApertaOBotao) {
    Formulario f;
    f.confirma->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), f.confirma);

    pressionaEnter(f.confirma);
    EXPECT_EQ(f.cliques, 1);
    pressionaComTeclado(f.confirma, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter
    EXPECT_EQ(f.cliques, 2);
    pressionaComTeclado(f.confirma, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.cliques, 2) << "Ctrl+Enter não é Enter";
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                       true);
    QCoreApplication::sendEvent(f.confirma, &repetida);
    EXPECT_EQ(f.cliques, 2) << "Enter mantido apertado aperta uma vez só";

    f.confirma->setEnabled(false);
    pressionaEnter(f.confirma);
    EXPECT_EQ(f.cliques, 2);
}

// A tool button with the focus (a register's bar, reached by Tab) is pressed
// by Enter too; a check box is not (the forms' Enter chains move on from it).
TEST(KeyboardRulesTest, EnterApertaBotaoDeFerramentaMasNaoCaixaDeMarcar) {
    Formulario f;
    QToolButton novo(&f.janela);
    QCheckBox marca(QStringLiteral("Master"), &f.janela);
    int cliques = 0;
    QObject::connect(&novo, &QToolButton::clicked, [&] { ++cliques; });
    novo.show();
    marca.show();
    novo.setFocus(Qt::TabFocusReason);
    pressionaEnter(&novo);
    EXPECT_EQ(cliques, 1);
    marca.setFocus(Qt::TabFocusReason);
    pressionaEnter(&marca);
    EXPECT_FALSE(marca.isChecked());
}

TEST(KeyboardRulesTest, EnterNumEditNaoApertaOBotao) {
    Formulario f;
    f.nome->setFocus();
    pressionaEnter(f.nome);
    EXPECT_EQ(f.cliques, 0);
}

TEST(KeyboardRulesTest, EditSelecionaOTextoQuandoOFocoEntraPeloTecladoOuPeloPrograma) {
    const struct {
        Qt::FocusReason motivo;
        bool selecionado;
    } casos[] = {
        {Qt::OtherFocusReason, true},   {Qt::TabFocusReason, true},
        {Qt::BacktabFocusReason, true}, {Qt::ShortcutFocusReason, true},
        {Qt::MouseFocusReason, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.motivo));
        Formulario f;
        f.nome->setFocus();
        f.quantidade->setCursorPosition(1);
        f.quantidade->setFocus(caso.motivo);
        ASSERT_EQ(QApplication::focusWidget(), f.quantidade);
        EXPECT_EQ(f.quantidade->selectedText(), caso.selecionado ? QStringLiteral("1") : QString());
        digita(f.quantidade, QStringLiteral("2"));
        EXPECT_EQ(f.quantidade->text(),
                  caso.selecionado ? QStringLiteral("2") : QStringLiteral("12"));
    }
}

TEST(KeyboardRulesTest, JanelaQueAbreSelecionaOPrimeiroEdit) {
    Formulario f; // shown: its first edit takes the focus
    ASSERT_EQ(QApplication::focusWidget(), f.quantidade);
    digita(f.quantidade, QStringLiteral("3"));
    EXPECT_EQ(f.quantidade->text(), QStringLiteral("3"));
}

TEST(KeyboardRulesTest, JanelaMostradaDeNovoAbreComoNova) {
    Formulario f;
    f.janela.hide();
    f.quantidade->setText(QStringLiteral("5"));
    mostra(f.janela);
    ASSERT_EQ(QApplication::focusWidget(), f.quantidade);
    digita(f.quantidade, QStringLiteral("3"));
    EXPECT_EQ(f.quantidade->text(), QStringLiteral("3"));
}

TEST(KeyboardRulesTest, JanelaQueVoltaAoFocoGuardaOCursor) {
    // After a message closes, the window gets its focus back: what was being
    // typed goes on where the caret stood.
    Formulario f;
    f.nome->setFocus();
    f.nome->setCursorPosition(2);
    QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f.nome, &volta);
    EXPECT_FALSE(f.nome->hasSelectedText());
    EXPECT_EQ(f.nome->cursorPosition(), 2);
}

// A picker opened from a field's exit: the program moves the focus on to the
// next field while the picker has it. When the window gets the focus back on
// that next field, its proposed value is selected; on the field the operator
// was in, the caret stays.
TEST(KeyboardRulesTest, JanelaQueVoltaNoutroEditSelecionaOValor) {
    for (const bool seguiu : {true, false}) {
        SCOPED_TRACE(seguiu);
        Formulario f;
        f.nome->setFocus(Qt::TabFocusReason);
        f.nome->setCursorPosition(2);
        QDialog seletor;
        mostra(seletor);
        if (seguiu)
            f.quantidade->setFocus(); // while the window is not the active one
        QApplication::setActiveWindow(&f.janela);
        QLineEdit* const voltou = seguiu ? f.quantidade : f.nome;
        ASSERT_EQ(QApplication::focusWidget(), voltou);
        EXPECT_EQ(voltou->hasSelectedText(), seguiu);
        seletor.hide();
    }
}

TEST(KeyboardRulesTest, BotaoSemFocoQuePoeUmValorNoEditSelecionaOValor) {
    // A bar button that a click gives no focus (none at all, or Tab only): the
    // caret stays in the edit. What its action proposes there is selected; a
    // click that proposes nothing keeps the caret.
    for (const Qt::FocusPolicy politica : {Qt::NoFocus, Qt::TabFocus}) {
        SCOPED_TRACE(int(politica));
        Formulario f;
        QToolButton novo(&f.janela);
        novo.setFocusPolicy(politica);
        novo.show();
        QString proposta;
        QObject::connect(&novo, &QToolButton::clicked, [&] {
            if (!proposta.isEmpty())
                f.quantidade->setText(proposta);
        });
        const auto clica = [&novo] {
            const QPointF meio = QPointF(novo.rect().center());
            const QPointF tela = novo.mapToGlobal(meio);
            QMouseEvent aperta(QEvent::MouseButtonPress, meio, tela, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QCoreApplication::sendEvent(&novo, &aperta);
            QMouseEvent solta(QEvent::MouseButtonRelease, meio, tela, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&novo, &solta);
        };
        ASSERT_EQ(QApplication::focusWidget(), f.quantidade);
        f.quantidade->setCursorPosition(1);

        clica();
        EXPECT_FALSE(f.quantidade->hasSelectedText());
        EXPECT_EQ(f.quantidade->cursorPosition(), 1);

        proposta = QStringLiteral("02");
        clica();
        EXPECT_EQ(QApplication::focusWidget(), f.quantidade);
        digita(f.quantidade, QStringLiteral("07"));
        EXPECT_EQ(f.quantidade->text(), QStringLiteral("07"));
    }
}

// A proposed date (today's, in an opening or a due date) is typed over from its
// first digit, whichever way the focus came: the mask keeps its slashes.
TEST(KeyboardRulesTest, DataPropostaEDigitadaPorCima) {
    const Qt::FocusReason motivos[] = {Qt::OtherFocusReason, Qt::TabFocusReason,
                                       Qt::ShortcutFocusReason};
    for (const Qt::FocusReason motivo : motivos) {
        SCOPED_TRACE(int(motivo));
        Formulario f;
        auto* data = new DateEdit(&f.janela);
        data->show();
        data->setDate(QDate(2026, 12, 12));
        data->setFocus(motivo);
        ASSERT_EQ(QApplication::focusWidget(), data);
        digita(data, QStringLiteral("010126"));
        EXPECT_EQ(data->maskedText(), QStringLiteral("01/01/26"));
    }
}

TEST(KeyboardRulesTest, JanelaQueAbreNumaDataPropostaDigitaPorCima) {
    QDialog janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* data = new DateEdit(&janela);
    layout->addWidget(data);
    data->setDate(QDate(2026, 12, 12));
    mostra(janela);
    ASSERT_EQ(QApplication::focusWidget(), data);
    digita(data, QStringLiteral("0302"));
    EXPECT_EQ(data->maskedText(), QStringLiteral("03/02/26"));
}

// A field whose exit refuses what was typed (a code no product has): the
// message takes the window's focus and the program puts the operator back in
// the field. The refused text is selected, so the right code replaces it.
class RecusaNaSaida : public QObject {
public:
    RecusaNaSaida(QLineEdit* campo, QDialog* mensagem) : m_campo(campo), m_mensagem(mensagem) {
        campo->installEventFilter(this);
    }
    bool recusou = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut && !recusou &&
            static_cast<QFocusEvent*>(evento)->reason() == Qt::TabFocusReason) {
            recusou = true;
            QWidget* janela = m_campo->window();
            mostra(*m_mensagem);
            m_mensagem->hide();
            m_campo->setFocus();
            QApplication::setActiveWindow(janela);
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit* m_campo;
    QDialog* m_mensagem;
};

TEST(KeyboardRulesTest, CampoRecusadoNaSaidaVoltaSelecionado) {
    Formulario f;
    f.nome->setFocus(Qt::TabFocusReason);
    f.nome->setCursorPosition(f.nome->text().size());
    QDialog mensagem;
    RecusaNaSaida recusa(f.nome, &mensagem);
    f.quantidade->setFocus(Qt::TabFocusReason); // Enter leaves the field
    ASSERT_TRUE(recusa.recusou);
    ASSERT_EQ(QApplication::focusWidget(), f.nome);
    digita(f.nome, QStringLiteral("ANA"));
    EXPECT_EQ(f.nome->text(), QStringLiteral("ANA"));
}

// The button a form's Enter chain moves to shows the focus, also when the
// program moved it there (not Tab) and the button is the dialog's default one:
// the operator sees what a second Enter presses. So does a bar's tool button a
// window opens on.
TEST(KeyboardRulesTest, BotaoComFocoSeDistingueDoBotaoPadrao) {
    Formulario f;
    f.confirma->setAutoDefault(true);
    f.confirma->setDefault(true);
    f.nome->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(f.nome->hasFocus());
    const QImage semFoco = f.confirma->grab().toImage();

    f.confirma->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(f.confirma->hasFocus());
    const QImage comFoco = f.confirma->grab().toImage();
    EXPECT_NE(semFoco, comFoco);

    f.nome->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(f.confirma->grab().toImage(), semFoco) << "a marca sai com o foco";

    // A bar's tool button given the focus by the program shows it too.
    auto* novo = new QToolButton(&f.janela);
    novo->setText(QStringLiteral("Novo"));
    novo->setAutoRaise(true);
    novo->setFocusPolicy(Qt::TabFocus);
    f.janela.layout()->addWidget(novo);
    novo->show();
    const QImage barraSemFoco = novo->grab().toImage();
    novo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(novo->hasFocus());
    EXPECT_NE(novo->grab().toImage(), barraSemFoco);
}

// Check boxes and buttons a window's style sheet paints show the focus the
// program gives them too (an Enter chain moves it, not Tab): the users
// editor's rights boxes and the closing window's own-coloured button.
TEST(KeyboardRulesTest, CaixaEBotaoPintadoPelaFolhaDeEstiloMostramOFoco) {
    Formulario f;
    auto* direito = new QCheckBox(QStringLiteral("Abrir/Fechar Caixa"), &f.janela);
    auto* fechar =
        new QPushButton(QStringLiteral("Fechar/Imprimir\n&Atualizar Arquivo"), &f.janela);
    fechar->setStyleSheet(QStringLiteral("background: #80397b; color: #ffffff; border: none; "
                                         "border-radius: 5px; padding: 8px 18px;"));
    for (QWidget* controle : {static_cast<QWidget*>(direito), static_cast<QWidget*>(fechar)}) {
        SCOPED_TRACE(controle->metaObject()->className());
        f.janela.layout()->addWidget(controle);
        controle->show();
        f.nome->setFocus(Qt::OtherFocusReason);
        const QImage semFoco = controle->grab().toImage();
        controle->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(controle->hasFocus());
        EXPECT_NE(controle->grab().toImage(), semFoco);
        f.nome->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(controle->grab().toImage(), semFoco) << "a marca sai com o foco";
    }
}

// Alt with a letter that nothing of the window answers types nothing into
// the edit; the letter alone, and AltGr's signs (Ctrl+Alt), still type.
TEST(KeyboardRulesTest, AltComLetraSemDonoNaoDigitaNada) {
    Formulario f;
    f.nome->setFocus(Qt::OtherFocusReason);
    f.nome->clear();
    pressiona(f.nome, Qt::Key_R, QStringLiteral("r"), Qt::AltModifier);
    pressiona(f.nome, Qt::Key_5, QStringLiteral("5"), Qt::AltModifier);
    EXPECT_EQ(f.nome->text(), QString());
    pressiona(f.nome, Qt::Key_R, QStringLiteral("r"));
    pressiona(f.nome, Qt::Key_Slash, QStringLiteral("/"), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(f.nome->text(), QStringLiteral("r/"));
    EXPECT_EQ(f.cliques, 0);
}
