// Every window the main window opens: from its ribbon buttons (and the entries
// of their drop-down menus), behind the ribbon's guard where it has one, and
// from the handlers that no control calls.

#include "agenda/UnitAgendaN.h"
#include "app/Inicio.h"
#include "counter/UnitBalcao.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "expenses/UnitDesp.h"
#include "expenses/UnitRelDesp.h"
#include "labels/UnitEmails.h"
#include "labels/UnitEtiqSimples.h"
#include "labels/UnitEtiqueta.h"
#include "labels/UnitHistEmail.h"
#include "labels/UnitHistEtiq.h"
#include "labels/UnitMalaDir.h"
#include "labels/UnitVisHisto.h"
#include "listings/UnitAniv.h"
#include "listings/UnitRelCli.h"
#include "listings/UnitRelFor.h"
#include "listings/UnitRetornam.h"
#include "main/UnitEmpresa.h"
#include "main/UnitLimpa.h"
#include "main/UnitManSen.h"
#include "main/UnitPrincipal.h"
#include "main/UnitSetuprede.h"
#include "payables/UnitCadDupX.h"
#include "payables/UnitFicMovX.h"
#include "payables/UnitRelBaixaX.h"
#include "payables/UnitRelEmiX.h"
#include "payables/UnitRelPeriodoX.h"
#include "payables/UnitRelPorCliX.h"
#include "receivables/UnitApura.h"
#include "receivables/UnitFecMes.h"
#include "receivables/UnitFicCli.h"
#include "receivables/UnitFicMovRec.h"
#include "receivables/UnitRelPag.h"
#include "receivables/UnitRelPeriodo.h"
#include "receivables/UnitRelPorCli.h"
#include "receivables/UnitTipBaixa.h"
#include "registers/UnitVendedor.h"
#include "stock/UnitAltLan.h"
#include "stock/UnitAtuPreco.h"
#include "stock/UnitEntrada.h"
#include "stock/UnitEstMin.h"
#include "stock/UnitFicMov2.h"
#include "stock/UnitImpRap.h"
#include "stock/UnitListGeral.h"
#include "stock/UnitMovEst.h"
#include "stock/UnitRelSai.h"
#include "stock/UnitVenda.h"
#include "support/Mensagens.h"
#include "support/ProgramaIniciado.h"
#include "support/RespostasModais.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AberturasTest : public BancoComPrograma {
protected:
    void SetUp() override {
        BancoComPrograma::SetUp();
        // An open cash, for the expenses.
        executaSql(arquivo(QStringLiteral("DUROSALAO22.FDB")),
                   QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 4"));
        entraComoDuromek();
        m_janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
        ASSERT_NE(m_janela, nullptr);
    }
    void TearDown() override {
        terminaPrograma();
        BancoComPrograma::TearDown();
    }

    // The next modal must be a T; it is closed untouched.
    template <class T> static std::function<void()> espera() {
        return [] { respostas().responde<T>([](T& janela) { janela.reject(); }); };
    }

    TFormPrincipal* m_janela = nullptr;
};

TEST_F(AberturasTest, BotoesDaFitaAbremSuasJanelas) {
    const struct {
        const char* aba;
        const char* legenda; // "button|entry" for an entry of a drop-down button
        bool prompt;         // behind the ribbon's supervisor prompt
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Principal", "Agenda de Serviços", false, espera<TFormAgendaN>()},
        {"Principal", "Movimenta Estoque (Ent/Sai)", true, espera<TFormMovEst>()},
        {"Principal", "Alterar Lançamento", true, espera<TFormAltLan>()},
        {"Principal", "Controle de Despesas", false,
         [] {
             respostas().responde<TFormDesp>([](TFormDesp& d) {
                 EXPECT_EQ(d.caixa(), 4);
                 d.reject();
             });
         }},
        {"Funcionarios", "Cadastro de Profissionais", true, espera<TFormVendedor>()},
        {"Cadastros", "Cadastro da empresa", false, espera<TFormEmpresa>()},
        {"Cadastros", "Manutenção de Senhas", true, espera<TFormManSen>()},
        {"Configuração", "Configura Rede (IP Servidor)", false, espera<TFormSetupRede>()},
        {"Configuração", "Inicializar Arquivos", true, espera<TFormLimpa>()},
        {"Estoque", "Mov Estoque (Ent/Sai)", true, espera<TFormMovEst>()},
        {"Estoque", "Imprimir Estoque", true, espera<TFormImpRap>()},
        {"Estoque", "Ficha de Movimento", true, espera<TFormFicMov2>()},
        {"Estoque", "Relatorio de Saida", true, espera<TFormRelSai>()},
        {"Estoque", "Relatorio de Entrada", true, espera<TFormEntrada>()},
        {"Estoque", "Listagem dos Produtos", false, espera<TFormListGeral>()},
        {"C. Receber", "Listagem por tipo pagamento", false, espera<TFormRelPag>()},
        {"C. Pagar", "Cadastro Titulos", true, espera<TFormCadDupX>()},
        {"C. Pagar", "Ficha de movimento", false, espera<TFormFicMovX>()},
        {"C. Pagar", "Titulos Baixados", false, espera<TFormRelBaixaX>()},
        {"C. Pagar", "Titulos por Periodo", false, espera<TFormRelPeriodoX>()},
        {"C. Pagar", "Titulos Emitidos", false, espera<TFormRelEmiX>()},
        {"C. Pagar", "Titulos p/fornecedor", false, espera<TFormRelPorCliX>()},
        {"Relatórios 1", "Tabela de Vendas", false, espera<TFormVenda>()},
        {"Relatórios 1", "Faturamento por Período", false, espera<TFormFecMes>()},
        {"Relatórios 1", "Saida por cliente", false, espera<TFormFicCli>()},
        {"Relatórios 1", "Relatório Despesas", false, espera<TFormRelDesp>()},
        {"Relatórios 1", "Aniversariante do dia", false, espera<TFormAniv>()},
        {"Relatórios 1", "Clientes Sumidos", false, espera<TFormRetornam>()},
        {"Relatórios 1", "Programar retorno Cliente|Visualizar Arquivo", false,
         espera<TFormVisHisto>()},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Etiquetas", false,
         espera<TFormHistEtiq>()},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Emails", false, espera<TFormHistemail>()},
        {"Relatórios 2", "Listagem Clientes", false, espera<TFormRelCli>()},
        {"Relatórios 2", "Rel. saida p/Fornecedor", false, espera<TFormRelFor>()},
        {"Relatórios 2", "Mala Direta (Etiquetas)", false, espera<TFormMalaDir>()},
        {"Relatórios 2", "Gerar endereço e-mails", false, espera<TFormEmails>()},
        {"Relatórios 2", "Etiqueta Cod Barra", false, espera<TFormEtiqueta>()},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        const QStringList caminho = QString::fromUtf8(b.legenda).split(u'|');
        QToolButton* botao = m_janela->botao(caminho.first(), QString::fromUtf8(b.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        if (b.prompt)
            passaNoPrompt();
        b.esperaJanela();
        if (caminho.size() == 1) {
            botao->click();
        } else {
            ASSERT_NE(botao->menu(), nullptr);
            QAction* item = nullptr;
            for (QAction* a : botao->menu()->actions())
                if (a->text() == caminho.last())
                    item = a;
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        }
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

// The windows no button opens: the main window's handlers open them, some
// behind the master prompt (a refused prompt opens nothing); the counter opens
// the client movement sheet too.
TEST_F(AberturasTest, HandlersSemControleAbremSuasJanelas) {
    const struct {
        void (TFormPrincipal::*handler)();
        bool promptMaster;
        std::function<void()> esperaJanela;
    } handlers[] = {
        {&TFormPrincipal::EtiquetasSimplesClick, false, espera<TFormEtiqsimples>()},
        {&TFormPrincipal::AtualizaPrecosClick, false, espera<TFormAtuPreco>()},
        {&TFormPrincipal::EstoqueMinimoClick, true, espera<TFormEstMin>()},
        {&TFormPrincipal::RelPeriodoClick, true, espera<TFormRelPeriodo>()},
        {&TFormPrincipal::RelPorCliClick, true, espera<TFormRelPorCli>()},
        {&TFormPrincipal::ApuraClick, true, espera<TFormApura>()},
        {&TFormPrincipal::TipBaixaClick, true, espera<TFormTipBaixa>()},
        {&TFormPrincipal::FicMovRecClick, true, espera<TFormFicMovRec>()},
    };
    for (const auto& h : handlers) {
        if (h.promptMaster)
            passaNoPrompt();
        h.esperaJanela();
        (m_janela->*h.handler)();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    esperaMensagem(kUsuarioNaoAutorizado);
    m_janela->ApuraClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    TFormBalcao balcao;
    espera<TFormFicCli>()();
    balcao.ClientePeriodoClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
