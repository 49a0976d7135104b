// Every window whose buttons name a function key ("F7/Con&firmar", "&OK [F4]")
// answers that key as the button, once, while the window is the active one; the
// payables register answers its keys through its own key handler, never twice.

#include "BancoBalcao.h"

#include "counter/UnitBalcao.h"
#include "payables/UnitBusDupX.h"
#include "payables/UnitCadDupX.h"
#include "platform/ui/CaptionKeys.h"
#include "platform/ui/KeyHook.h"
#include "receivables/UnitCadDup.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QPushButton>

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

using TeclasDosBotoesTest = BancoBalcao;

// The buttons of the window whose captions name a key, by that key.
std::map<int, QPushButton*> botoesComTecla(QWidget& janela) {
    std::map<int, QPushButton*> botoes;
    for (QPushButton* b : janela.findChildren<QPushButton*>())
        if (const int tecla = functionKeyNamed(b->text()); tecla && b->window() == &janela)
            botoes[tecla] = b;
    return botoes;
}

QStringList legendas(const std::map<int, QPushButton*>& botoes) {
    QStringList l;
    for (const auto& [tecla, b] : botoes)
        l << b->text();
    return l;
}

} // namespace

TEST(TeclaDaLegenda, TeclaQueALegendaNomeia) {
    const struct {
        const char* legenda;
        int tecla;
    } casos[] = {{"F7/Con&firmar", Qt::Key_F7},
                 {"F8/&Retornar", Qt::Key_F8},
                 {"&OK [F4]", Qt::Key_F4},
                 {"F9/", Qt::Key_F9},
                 {"&F12 Sair", Qt::Key_F12},
                 {"Fechar", 0},
                 {"CPF1", 0},
                 {"F13", 0},
                 {"F0", 0},
                 {"Confirmar", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(functionKeyNamed(QString::fromUtf8(c.legenda)), c.tecla) << c.legenda;
}

TEST_F(TeclasDosBotoesTest, TeclaQueOBotaoNomeiaFazOQueOBotaoFaz) {
    const struct {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> cria;
        QStringList legendas;
    } janelas[] = {
        {"TFormCadDup",
         [] { return std::make_unique<TFormCadDup>(); },
         {"F7/Con&firmar", "F8/&Retornar"}},
        {"TFormBalcao", [] { return std::make_unique<TFormBalcao>(); }, {"&OK [F4]"}},
    };
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.nome);
        std::unique_ptr<QDialog> janela = j.cria();
        mostra(*janela);
        const std::map<int, QPushButton*> botoes = botoesComTecla(*janela);
        EXPECT_EQ(legendas(botoes), j.legendas);
        for (const auto& [tecla, botao] : botoes) {
            SCOPED_TRACE(botao->text().toStdString());
            // Only the key's effect on the button is looked at here; each
            // window's own tests follow what its buttons do.
            QObject::disconnect(botao, &QAbstractButton::clicked, nullptr, nullptr);
            int cliques = 0;
            QObject::connect(botao, &QAbstractButton::clicked, [&] { ++cliques; });
            QWidget* foco = QApplication::focusWidget();
            pressionaNaJanela(*janela, tecla);
            EXPECT_EQ(cliques, 1);
            EXPECT_EQ(QApplication::focusWidget(), foco) << "a tecla não tira o foco do campo";

            botao->setEnabled(false);
            pressionaNaJanela(*janela, tecla);
            EXPECT_EQ(cliques, 1) << "botão desabilitado";
            botao->setEnabled(true);
        }
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

// The payables register keeps F6 to F9 in its key handler: its buttons get no
// key of their own, so each key acts once.
TEST_F(TeclasDosBotoesTest, ContasAPagarRespondeSuasTeclasUmaVezSo) {
    TFormCadDupX janela;
    mostra(janela);
    ASSERT_EQ(KeyHook::currentName(), QStringLiteral("TFormCadDupX"));
    const std::map<int, QPushButton*> botoes = botoesComTecla(janela);
    EXPECT_EQ(legendas(botoes),
              (QStringList{"F6/&Baixar", "F7/Con&firmar", "F8/&Retornar", "F9/"}));

    int buscas = 0;
    respostas().responde<TFormBusDupX>([&](TFormBusDupX& busca) {
        ++buscas;
        busca.reject();
    });
    pressionaNaJanela(janela, Qt::Key_F9);
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(respostas().pendentes(), 0);
}
