/*
 * Tests the ribbon widget: how captions become tabs, groups and buttons; how key tip letters are
 * picked from captions; and how the letters are driven from the keyboard of a shown window. The
 * `FormComFaixa` fixture builds a window with a ribbon over a line edit, with two tabs, three
 * buttons and a drop-down menu, and records every button click and menu choice. The keyboard tests
 * send keys through the `Teclado` support helpers and check three things after each key: the
 * ribbon's key tip level, the letters on show, and whether the key reached the edit instead.
 */
#include "platform/ui/Ribbon.h"

#include "platform/ui/KeyHook.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Gathers the text of each key tip label in the order `keyTips()` returns them; the list is empty
// whenever no letters are shown.
QStringList letrasMostradas(const Ribbon& faixa) {
    QStringList letras;
    for (const QLabel* l : faixa.keyTips())
        letras << l->text();
    return letras;
}

// Tabs and groups are created on first mention and keep that order. Here "Principal" is named
// before "Relatórios", so it is tab 0. "Vendas" comes before "Sair" inside it, even though a later
// button goes back to "Vendas".
TEST(RibbonTest, AbasEGruposNaOrdemEmQueSaoNomeados) {
    Ribbon faixa;
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"), QStringLiteral("A"), {});
    faixa.addButton(QStringLiteral("Relatórios"), QStringLiteral("Listas"), QStringLiteral("B"),
                    {});
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Sair"), QStringLiteral("C"), {});
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"), QStringLiteral("D"), {});
    // A null group title is still a group of its own, listed after "Listas".
    faixa.addButton(QStringLiteral("Relatórios"), QString(), QStringLiteral("E"), {});

    ASSERT_EQ(faixa.tabCount(), 2);
    EXPECT_EQ(faixa.tabTitle(0), QStringLiteral("Principal"));
    EXPECT_EQ(faixa.tabTitle(1), QStringLiteral("Relatórios"));
    EXPECT_EQ(faixa.groupTitles(0),
              (QStringList{QStringLiteral("Vendas"), QStringLiteral("Sair")}));
    EXPECT_EQ(faixa.groupTitles(1), (QStringList{QStringLiteral("Listas"), QString()}));

    // Buttons are ordered by group first and by insertion second: D was added after C but joins A
    // in "Vendas", so the order is A, D, C.
    QStringList legendas;
    for (QToolButton* b : faixa.buttons(0))
        legendas << b->accessibleName();
    EXPECT_EQ(legendas,
              (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")}));
}

// A long caption is broken onto two lines at a space, and a leading space is dropped. Lookup by
// `button()` still uses the caption exactly as it was passed, leading space included. The optional
// second argument restricts the search to one tab title, and an unknown tab gives `nullptr`.
TEST(RibbonTest, LegendaLongaEmDuasLinhasEBotaoAchadoPelaLegendaOriginal) {
    Ribbon faixa;
    QToolButton* b = faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"),
                                     QStringLiteral("Abrir / Fechar mov. Caixa"), {});
    QToolButton* curto = faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"),
                                         QStringLiteral(" Backup Restore"), {});

    EXPECT_EQ(b->text(), QStringLiteral("Abrir / Fechar\nmov. Caixa"));
    EXPECT_EQ(curto->text(), QStringLiteral("Backup\nRestore"));
    EXPECT_EQ(faixa.button(QStringLiteral("Abrir / Fechar mov. Caixa")), b);
    EXPECT_EQ(faixa.button(QStringLiteral(" Backup Restore"), QStringLiteral("Principal")), curto);
    EXPECT_EQ(faixa.button(QStringLiteral(" Backup Restore"), QStringLiteral("Outra")), nullptr);
}

// Asking again for a menu with the same tab, group and caption returns the same `QMenu` rather
// than a second button. The actions added through either pointer therefore land in one menu.
TEST(RibbonTest, MenuDoGrupoEhUmSoParaAMesmaLegenda) {
    Ribbon faixa;
    QMenu* menu = faixa.addMenu(QStringLiteral("R"), QStringLiteral("G"),
                                QStringLiteral("Programar retorno Cliente"), {});
    menu->addAction(QStringLiteral("Visualizar Arquivo"));
    QMenu* mesmo = faixa.addMenu(QStringLiteral("R"), QStringLiteral("G"),
                                 QStringLiteral("Programar retorno Cliente"), {});
    mesmo->addAction(QStringLiteral("Gerar Etiquetas"));

    EXPECT_EQ(menu, mesmo);
    ASSERT_EQ(faixa.buttons(0).size(), 1);
    EXPECT_EQ(faixa.buttons(0).first()->menu(), menu);
    EXPECT_EQ(menu->actions().size(), 2);
}

// The letters come back one per caption, in caption order, and none is repeated.
TEST(RibbonTest, LetrasDasLegendasSemRepetirESemAcento) {
    const QStringList abas = {"Principal",    "Relatórios 1", "Relatórios 2",
                              "Funcionarios", "Cadastros",    "Estoque",
                              "C. Pagar",     "C. Receber",   "Configuração"};
    const QList<QChar> letras = keyTipLetters(abas);
    QString todas;
    for (const QChar c : letras)
        todas += c;
    // Trace: "Relatórios 2" loses R to the tab before it and takes its second word's 2. "C. Pagar"
    // finds C and P taken and falls back to the caption's letters, reaching A. "C. Receber" goes
    // on to B, and "Configuração" gets O. The zero in the literal is swapped for the letter O.
    EXPECT_EQ(todas, QStringLiteral("PR2FCEAB0").replace(u'0', u'O'));
    // Words first, then any letter of the caption, then any free key.
    EXPECT_EQ(keyTipLetters({"Serviços Vendas", "Agenda de Serviços", "Abrir / Fechar mov. Caixa",
                             "Cadastro Produtos", "Cadastro Clientes", "A", "A"}),
              (QList<QChar>{u'S', u'A', u'F', u'C', u'D', u'B', u'E'}));
}

// A form with a ribbon and an edit, as the counter has them.
class FormComFaixa {
public:
    // Builds the window, adds the buttons and menu, connects click recorders, then shows the
    // window. Focus goes to the edit only after showing, so keys that the ribbon does not take are
    // typed into the field.
    FormComFaixa() {
        auto* layout = new QVBoxLayout(&janela);
        faixa = new Ribbon(&janela);
        layout->addWidget(faixa);
        edit = new QLineEdit(&janela);
        layout->addWidget(edit);
        vendas = faixa->addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"),
                                  QStringLiteral("Serviços Vendas"), {});
        agenda = faixa->addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"),
                                  QStringLiteral("Agenda de Serviços"), {});
        listagem = faixa->addButton(QStringLiteral("Relatórios"), QStringLiteral("Listas"),
                                    QStringLiteral("Listagem Clientes"), {});
        menu = faixa->addMenu(QStringLiteral("Relatórios"), QStringLiteral("Listas"),
                              QStringLiteral("Programar retorno Cliente"), {});
        menu->addAction(QStringLiteral("Visualizar Arquivo"));
        etiquetas = menu->addAction(QStringLiteral("Gerar Etiquetas"));
        // Each lambda captures its own button pointer by value, so `apertados` records which
        // button was clicked and in what order.
        for (QToolButton* b : {vendas, agenda, listagem})
            QObject::connect(b, &QToolButton::clicked, [this, b] { apertados << b; });
        QObject::connect(etiquetas, &QAction::triggered, [this] { ++etiquetasAbertas; });
        janela.resize(700, 200);
        mostra(janela);
        edit->setFocus();
    }
    // Declared first, so it is constructed before the child pointers are filled in and destroyed
    // last. The layout, ribbon and edit are parented to it and go with it.
    QWidget janela;
    Ribbon* faixa;
    QLineEdit* edit;
    QToolButton* vendas;
    QToolButton* agenda;
    QToolButton* listagem;
    QMenu* menu;
    QAction* etiquetas;
    // Buttons in the order their `clicked` signal fired; the tests compare it against the exact
    // expected sequence.
    QList<QToolButton*> apertados;
    int etiquetasAbertas = 0;
};

TEST(RibbonTest, AltMostraAsLetrasDasAbasEALetraDaAbaAsDosBotoes) {
    FormComFaixa f;
    // A freshly shown window has no letters up until a key asks for them.
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    altSozinho(f.janela);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::Tabs);
    // One letter per tab: P for "Principal" and R for "Relatórios".
    EXPECT_EQ(letrasMostradas(*f.faixa), (QStringList{"P", "R"}));

    // R opens the second tab and switches to its buttons' letters. The key is consumed by the
    // ribbon, so the edit stays empty.
    letraNaJanela(f.janela, u'R');
    EXPECT_EQ(f.faixa->currentTab(), 1);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::Buttons);
    // "Listagem Clientes" takes L and the "Programar retorno Cliente" menu takes P.
    EXPECT_EQ(letrasMostradas(*f.faixa), (QStringList{"L", "P"}));
    EXPECT_EQ(f.edit->text(), QString()) << "a letra não chega ao campo";

    // Esc steps back to the tabs, then hides the letters.
    pressionaNaJanela(f.janela, Qt::Key_Escape);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::Tabs);
    // P opens "Principal", whose buttons "Serviços Vendas" and "Agenda de Serviços" take S and A.
    // So A clicks `agenda`, and pressing a button hides every letter.
    letraNaJanela(f.janela, u'P');
    letraNaJanela(f.janela, u'A');
    EXPECT_EQ(f.apertados, (QList<QToolButton*>{f.agenda}));
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    EXPECT_TRUE(f.faixa->keyTips().isEmpty());

    // Alt held with a tab's letter goes straight to its buttons.
    letraNaJanela(f.janela, u'R', Qt::AltModifier);
    letraNaJanela(f.janela, u'L');
    EXPECT_EQ(f.apertados, (QList<QToolButton*>{f.agenda, f.listagem}));

    // Without the letters shown, a letter is typed into the field as ever.
    letraNaJanela(f.janela, u'S');
    EXPECT_EQ(f.edit->text(), QStringLiteral("s"));
}

TEST(RibbonTest, LetraDoMenuAbreOMenuAndadoComSetasEEnter) {
    FormComFaixa f;
    // The zero-delay timer is queued before the keys are sent. It runs the next time an event loop
    // turns, which the test expects to be while the popup menu opened by P is up. From there it
    // walks down twice and presses Enter to reach "Gerar Etiquetas".
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        pressiona(popup, Qt::Key_Down);
        pressiona(popup, Qt::Key_Down);
        pressionaEnter(popup);
    });
    altSozinho(f.janela);
    letraNaJanela(f.janela, u'R');
    letraNaJanela(f.janela, u'P');
    EXPECT_EQ(f.etiquetasAbertas, 1);
}

TEST(RibbonTest, OutraTeclaEscondeAsLetrasEOGanchoVeAsTeclasDeFuncao) {
    FormComFaixa f;
    int f3 = 0;
    // Installs a key hook under a name, with a callback that only counts F3. The test then checks
    // that F3 reaches the hook whether the letters are at tab level or at button level, and that
    // the key hides them.
    KeyHook::install(QStringLiteral("teste"), [&f3](const QKeyEvent& k) {
        if (k.key() == Qt::Key_F3)
            ++f3;
    });
    altSozinho(f.janela);
    pressionaNaJanela(f.janela, Qt::Key_F3);
    EXPECT_EQ(f3, 1);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    altSozinho(f.janela);
    letraNaJanela(f.janela, u'P');
    pressionaNaJanela(f.janela, Qt::Key_F3);
    EXPECT_EQ(f3, 2);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    // Alt pressed twice hides the letters again.
    altSozinho(f.janela);
    altSozinho(f.janela);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    EXPECT_TRUE(f.apertados.isEmpty());
    // An empty name and callback remove the hook, so later tests run without it.
    KeyHook::install({}, {});
}

// Alt held with a button's own letter (the counter's "&OK") presses that
// button and nothing else: releasing Alt afterwards shows no letters, and the
// next code typed goes into its field, not to the ribbon.
TEST(RibbonTest, AltComALetraDeUmBotaoDaJanelaNaoMostraAsLetras) {
    FormComFaixa f;
    auto* ok = new QPushButton(QStringLiteral("&OK"), &f.janela);
    f.janela.layout()->addWidget(ok);
    ok->show();
    int confirmados = 0;
    QObject::connect(ok, &QPushButton::clicked, [&confirmados] { ++confirmados; });
    f.edit->setFocus();

    // The Alt press, the Alt+O key and the Alt release are sent to the window's `QWindow` handle,
    // so they go through the same event path as real input. The ribbon must see Alt go down and
    // come up around the mnemonic.
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(f.janela.windowHandle(), &aperta);
    pressionaNaJanela(f.janela, Qt::Key_O, QStringLiteral("o"), Qt::AltModifier);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(f.janela.windowHandle(), &solta);
    // The button's click is animated: it comes from the event loop.
    QElapsedTimer relogio;
    relogio.start();
    // Waits up to three seconds for the animated click to fire, processing events in 10 ms slices.
    while (confirmados == 0 && relogio.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(confirmados, 1);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    // Every one of these keys must reach the edit: R and L would otherwise open "Relatórios" and
    // click `listagem`.
    letraNaJanela(f.janela, u'1');
    letraNaJanela(f.janela, u'R');
    letraNaJanela(f.janela, u'L');
    EXPECT_EQ(f.edit->text(), QStringLiteral("1rl"));
    EXPECT_TRUE(f.apertados.isEmpty());
}

// A key that a shortcut of the window takes while the letters show (the
// counter's F4 on "&OK [F4]") hides them, as any other key does: the code typed
// next goes into its field.
TEST(RibbonTest, TeclaDeAtalhoDaJanelaEscondeAsLetras) {
    FormComFaixa f;
    int confirmados = 0;
    // A window-level F4 shortcut; the ribbon must let its key reach the shortcut and still hide
    // the letters.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), &f.janela);
    QObject::connect(f4, &QShortcut::activated, [&confirmados] { ++confirmados; });

    altSozinho(f.janela);
    ASSERT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::Tabs);
    pressionaNaJanela(f.janela, Qt::Key_F4);
    EXPECT_EQ(confirmados, 1);
    EXPECT_EQ(f.faixa->keyTipLevel(), Ribbon::KeyTipLevel::None);
    letraNaJanela(f.janela, u'1');
    letraNaJanela(f.janela, u'R');
    EXPECT_EQ(f.edit->text(), QStringLiteral("1r"));
}

} // namespace
