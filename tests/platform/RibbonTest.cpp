#include "platform/ui/Ribbon.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(RibbonTest, AbasEGruposNaOrdemEmQueSaoNomeados) {
    Ribbon faixa;
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"), QStringLiteral("A"), {});
    faixa.addButton(QStringLiteral("Relatórios"), QStringLiteral("Listas"), QStringLiteral("B"),
                    {});
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Sair"), QStringLiteral("C"), {});
    faixa.addButton(QStringLiteral("Principal"), QStringLiteral("Vendas"), QStringLiteral("D"), {});
    faixa.addButton(QStringLiteral("Relatórios"), QString(), QStringLiteral("E"), {});

    ASSERT_EQ(faixa.tabCount(), 2);
    EXPECT_EQ(faixa.tabTitle(0), QStringLiteral("Principal"));
    EXPECT_EQ(faixa.tabTitle(1), QStringLiteral("Relatórios"));
    EXPECT_EQ(faixa.groupTitles(0),
              (QStringList{QStringLiteral("Vendas"), QStringLiteral("Sair")}));
    EXPECT_EQ(faixa.groupTitles(1), (QStringList{QStringLiteral("Listas"), QString()}));

    QStringList legendas;
    for (QToolButton* b : faixa.buttons(0))
        legendas << b->accessibleName();
    EXPECT_EQ(legendas,
              (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")}));
}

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

} // namespace
