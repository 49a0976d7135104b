/*
 * Tests a single key hook for the whole program. install(name, callback) replaces any hook set
 * before, and an empty callback turns the hook off and clears currentName. Each press reaches the
 * hook once and still reaches the focused control, and a hook may install its replacement while it
 * runs. TearDown installs an empty hook, so no test's callback outlives the locals it captures.
 */
#include "platform/ui/KeyHook.h"

#include "support/Teclado.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window with a focused edit, and presses delivered as the windowing system
// delivers them: to the window, which hands them to the focused control.
class JanelaComEdit {
public:
    // The window is shown and activated before setFocus, so the edit actually holds the focus when
    // presses arrive.
    JanelaComEdit() {
        auto* layout = new QVBoxLayout(&janela);
        edit = new QLineEdit(&janela);
        layout->addWidget(edit);
        janela.show();
        janela.activateWindow();
        edit->setFocus();
    }
    void pressiona(int tecla, const QString& texto = {}) {
        pressionaNaJanela(janela, tecla, texto);
    }
    QWidget janela;
    QLineEdit* edit;
};

class KeyHookTest : public ::testing::Test {
protected:
    // The hook is global and the tests' lambdas capture stack variables, so it is turned off after
    // every test.
    void TearDown() override { KeyHook::install({}, {}); }
};

TEST_F(KeyHookTest, CadaTeclaChegaUmaVezAoGanchoETambemAoControle) {
    JanelaComEdit janela;
    QList<int> vistas;
    KeyHook::install(QStringLiteral("teste"), [&](const QKeyEvent& e) { vistas << e.key(); });

    janela.pressiona(Qt::Key_A, QStringLiteral("a"));
    janela.pressiona(Qt::Key_F3);

    EXPECT_EQ(vistas, (QList<int>{Qt::Key_A, Qt::Key_F3}));
    // The edit still receives "a": the hook observes the press without consuming it.
    EXPECT_EQ(janela.edit->text(), QStringLiteral("a"));
}

TEST_F(KeyHookTest, NovoGanchoSubstituiOAnteriorEVazioDesliga) {
    JanelaComEdit janela;
    int primeiro = 0;
    int segundo = 0;
    KeyHook::install(QStringLiteral("principal"), [&](const QKeyEvent&) { ++primeiro; });
    KeyHook::install(QStringLiteral("balcao"), [&](const QKeyEvent&) { ++segundo; });
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("balcao"));

    janela.pressiona(Qt::Key_F2);
    EXPECT_EQ(primeiro, 0);
    EXPECT_EQ(segundo, 1);

    // An empty callback turns the hook off even with a name given, and currentName then reads
    // empty.
    KeyHook::install(QStringLiteral("nada"), {});
    EXPECT_EQ(KeyHook::currentName(), QString());
    janela.pressiona(Qt::Key_F2);
    EXPECT_EQ(segundo, 1);
}

TEST_F(KeyHookTest, GanchoPodeSeTrocarEnquantoRoda) {
    JanelaComEdit janela;
    int depois = 0;
    // On its first call this hook replaces itself, so the second F3 reaches only the new hook, and
    // depois counts just that one.
    KeyHook::install(QStringLiteral("primeiro"), [&](const QKeyEvent&) {
        KeyHook::install(QStringLiteral("segundo"), [&](const QKeyEvent&) { ++depois; });
    });
    janela.pressiona(Qt::Key_F3);
    janela.pressiona(Qt::Key_F3);
    EXPECT_EQ(depois, 1);
}

} // namespace
