// The ribbon buttons of the expenses, the people listings, the mailing labels
// and the e-mail lists open their windows, with no guard of their own.

#include "app/Inicio.h"
#include "expenses/UnitDesp.h"
#include "expenses/UnitRelDesp.h"
#include "labels/UnitEmails.h"
#include "labels/UnitHistEmail.h"
#include "labels/UnitHistEtiq.h"
#include "labels/UnitMalaDir.h"
#include "labels/UnitVisHisto.h"
#include "listings/UnitAniv.h"
#include "listings/UnitRelCli.h"
#include "listings/UnitRelFor.h"
#include "listings/UnitRetornam.h"
#include "main/UnitPrincipal.h"
#include "support/ProgramaIniciado.h"
#include "support/RespostasModais.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ends the started program in TearDown, before the base fixture's own teardown runs.
class AberturasDoCorreioTest : public BancoComPrograma {
protected:
    void TearDown() override {
        terminaPrograma();
        BancoComPrograma::TearDown();
    }
};

TEST_F(AberturasDoCorreioTest, BotoesAbremSuasJanelas) {
    // Cash 4 is the value that the expenses window's caixa() is checked against below.
    executaSql(arquivo(QStringLiteral("DUROSALAO22.FDB")),
               QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 4"));
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    // Rejecting closes each window as soon as it opens, so the loop goes on to the next button.
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        const char* aba;
        const char* legenda;
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Principal", "Controle de Despesas",
         [&] {
             // Only the expenses window gets a check of its own: that it picked up cash 4 from the
             // update above.
             respostas().responde<TFormDesp>([](TFormDesp& d) {
                 EXPECT_EQ(d.caixa(), 4);
                 d.reject();
             });
         }},
        {"Relatórios 1", "Relatório Despesas", [&] { respostas().responde<TFormRelDesp>(fecha); }},
        {"Relatórios 1", "Aniversariante do dia", [&] { respostas().responde<TFormAniv>(fecha); }},
        {"Relatórios 1", "Clientes Sumidos", [&] { respostas().responde<TFormRetornam>(fecha); }},
        {"Relatórios 1", "Programar retorno Cliente|Visualizar Arquivo",
         [&] { respostas().responde<TFormVisHisto>(fecha); }},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Etiquetas",
         [&] { respostas().responde<TFormHistEtiq>(fecha); }},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Emails",
         [&] { respostas().responde<TFormHistemail>(fecha); }},
        {"Relatórios 2", "Listagem Clientes", [&] { respostas().responde<TFormRelCli>(fecha); }},
        {"Relatórios 2", "Rel. saida p/Fornecedor",
         [&] { respostas().responde<TFormRelFor>(fecha); }},
        {"Relatórios 2", "Mala Direta (Etiquetas)",
         [&] { respostas().responde<TFormMalaDir>(fecha); }},
        {"Relatórios 2", "Gerar endereço e-mails",
         [&] { respostas().responde<TFormEmails>(fecha); }},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        // "menu|entry" for an entry of a drop-down button.
        const QStringList caminho = QString::fromUtf8(b.legenda).split(u'|');
        // The button is found by its caption, or the menu part of a "menu|entry" caption, and by
        // the tab's name.
        QToolButton* botao = janela->botao(caminho.first(), QString::fromUtf8(b.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        // The answer must be registered before the click, because the click opens the window and
        // the answer is used up then.
        b.esperaJanela();
        if (caminho.size() == 1) {
            botao->click();
        } else {
            ASSERT_NE(botao->menu(), nullptr);
            QAction* item = nullptr;
            // If two entries share the same text, the last one wins.
            for (QAction* a : botao->menu()->actions())
                if (a->text() == caminho.last())
                    item = a;
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled());
            // Triggering the action does what a pick in the drop-down menu would do.
            item->trigger();
        }
        // Zero pending answers shows that the expected window opened and took its answer.
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

} // namespace
