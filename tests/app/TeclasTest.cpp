// Every button reached and pressed by keys alone: the ribbons of the main
// window and of the counter by Alt and their letters, the register bars,
// "Colocar/Alterar Foto" and "Fechar Pagamento" by Tab, then Enter or Space.
// What each button opens is checked elsewhere; here each key press must press
// exactly the button it names, so the buttons' own actions are set aside.

#include "counter/UnitBalcao.h"
#include "main/UnitPrincipal.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/Ribbon.h"
#include "registers/UnitCliente.h"
#include "registers/UnitProd.h"
#include "registers/UnitVendedor.h"
#include "support/Mensagens.h"
#include "support/ProgramaIniciado.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The buttons' actions are set aside; a press is recorded instead.
class Apertos {
public:
    void observa(QAbstractButton* b) {
        QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(b, &QAbstractButton::clicked, [this, b] { botoes << b; });
    }
    void observa(QAction* a) {
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, [this, a] { itens << a; });
    }
    QList<QAbstractButton*> botoes;
    QList<QAction*> itens;
};

// Each button of each visible tab: Alt, the tab's letter, the button's letter;
// a drop-down button's entries one by one with the arrows and Enter.
void apertaCadaBotaoDaFita(QWidget& janela, Ribbon& faixa) {
    Apertos apertos;
    int botoes = 0;
    for (int aba = 0; aba < faixa.tabCount(); ++aba) {
        if (!faixa.isTabVisible(aba))
            continue;
        for (QToolButton* b : faixa.buttons(aba)) {
            SCOPED_TRACE(b->accessibleName().toStdString());
            ++botoes;
            const auto porLetras = [&] {
                altSozinho(janela);
                letraNaJanela(janela, faixa.tabKey(aba));
                ASSERT_EQ(faixa.currentTab(), aba);
                letraNaJanela(janela, faixa.buttonKey(b));
            };
            if (!b->menu()) {
                apertos.observa(b);
                porLetras();
                ASSERT_EQ(apertos.botoes.size(), 1);
                EXPECT_EQ(apertos.botoes.takeFirst(), b);
                continue;
            }
            const QList<QAction*> itens = b->menu()->actions();
            for (qsizetype i = 0; i < itens.size(); ++i) {
                apertos.observa(itens[i]);
                QTimer::singleShot(0, [i] {
                    QWidget* menu = QApplication::activePopupWidget();
                    ASSERT_NE(menu, nullptr);
                    for (qsizetype k = 0; k <= i; ++k)
                        pressiona(menu, Qt::Key_Down);
                    pressionaEnter(menu);
                });
                porLetras();
                ASSERT_EQ(apertos.itens.size(), 1);
                EXPECT_EQ(apertos.itens.takeFirst(), itens[i]);
            }
        }
    }
    EXPECT_GT(botoes, 10);
}

// Tab (or Shift+Tab) walks the window round; each of the buttons, when it is
// reached, is pressed by Enter or Space (in turn), and only that one.
void apertaCadaBotaoComTab(QWidget& janela, const QList<QAbstractButton*>& botoes,
                           bool paraTras = false) {
    Apertos apertos;
    for (QAbstractButton* b : botoes)
        apertos.observa(b);
    QList<QAbstractButton*> faltam = botoes;
    bool espaco = false;
    for (int passo = 0; passo < 120 && !faltam.isEmpty(); ++passo) {
        SCOPED_TRACE(passo);
        if (paraTras)
            pressionaNaJanela(janela, Qt::Key_Backtab, {}, Qt::ShiftModifier);
        else
            pressionaNaJanela(janela, Qt::Key_Tab);
        auto* comFoco = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!comFoco || !faltam.contains(comFoco))
            continue;
        if (espaco)
            pressionaNaJanela(janela, Qt::Key_Space, QStringLiteral(" "));
        else
            pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
        espaco = !espaco;
        ASSERT_EQ(apertos.botoes, (QList<QAbstractButton*>{comFoco}));
        apertos.botoes.clear();
        faltam.removeOne(comFoco);
    }
    QStringList nomes;
    for (QAbstractButton* b : faltam)
        nomes << (b->text().isEmpty() ? b->toolTip() : b->text());
    EXPECT_TRUE(faltam.isEmpty()) << "Tab não chega a: " << nomes.join(", ").toStdString();
}

// The counter needs the open cash; leaving a register's code edit finds a
// client and a professional.
class TeclasTest : public BancoComProgramaAberto {
protected:
    void SetUp() override {
        BancoComProgramaAberto::SetUp();
        const QString banco = arquivo(QStringLiteral("DUROSALAO22.FDB"));
        executaSql(banco, QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                                         "VALUES (GEN_ID(CLIENTES, 1), 1, 'ANA')"));
        executaSql(banco, QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                                         "VALUES (GEN_ID(VENDEDOR, 1), 1, 'BIA')"));
    }
};

} // namespace

TEST_F(TeclasTest, CadaBotaoDaFitaPrincipalPorAltELetras) {
    mostra(*m_janela);
    apertaCadaBotaoDaFita(*m_janela, *m_janela->faixa());
    EXPECT_EQ(respostas().pendentes(), 0);
    m_janela->hide();
}

TEST_F(TeclasTest, CadaBotaoDoBalcaoPorAltELetrasEFecharPagamentoPorTab) {
    TFormBalcao balcao;
    mostra(balcao);
    apertaCadaBotaoDaFita(balcao, *balcao.Faixa);
    // From the ticket number, where the counter waits, one Shift+Tab back.
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(balcao.Edit1));
    apertaCadaBotaoComTab(balcao, {balcao.BitBtn1}, true);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(balcao.BitBtn1));
    balcao.hide();
}

TEST_F(TeclasTest, BarrasDosCadastrosEFotoPorTabEEnterOuEspaco) {
    {
        TFormCliente cliente;
        mostra(cliente);
        apertaCadaBotaoComTab(cliente,
                              {cliente.BotaoPrimeiro, cliente.BotaoAnterior, cliente.BotaoProximo,
                               cliente.BotaoUltimo, cliente.BotaoNovo, cliente.BotaoAlterar,
                               cliente.BotaoExcluir, cliente.BotaoLocalizar, cliente.BotaoRetornar,
                               cliente.BotaoFoto});
        cliente.hide();
    }
    {
        TFormVendedor vendedor;
        mostra(vendedor);
        apertaCadaBotaoComTab(vendedor,
                              {vendedor.BotaoPrimeiro, vendedor.BotaoAnterior,
                               vendedor.BotaoProximo, vendedor.BotaoUltimo, vendedor.BotaoNovo,
                               vendedor.BotaoExcluir, vendedor.BotaoRetornar, vendedor.BotaoFoto});
        vendedor.hide();
    }
    {
        TFormProd produtos;
        mostra(produtos);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(produtos.BotaoNovo))
            << "sem produtos abre no Novo";
        apertaCadaBotaoComTab(produtos, {produtos.BotaoNovo, produtos.BotaoExcluir,
                                         produtos.BotaoLocalizar, produtos.BotaoPrimeiro,
                                         produtos.BotaoAnterior, produtos.BotaoProximo,
                                         produtos.BotaoUltimo, produtos.BotaoRetornar});
        produtos.hide();
    }
    EXPECT_EQ(respostas().pendentes(), 0);
}
