// Every window the main window opens: from its ribbon buttons (and the entries
// of their drop-down menus), behind the ribbon's guard where it has one, and
// from the handlers that no control calls.

#include "agenda/UnitAgendaN.h"
#include "app/Inicio.h"
#include "cash/UnitAbrFec.h"
#include "cash/UnitFecha.h"
#include "core/Globais.h"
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
#include "registers/UnitProd.h"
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
#include "support/Teclado.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The program started by an ordinary operator, with an open cash.
class PortasTest : public BancoComPrograma {
protected:
    void SetUp() override {
        BancoComPrograma::SetUp();
        const QString principal = arquivo(QStringLiteral("DUROSALAO22.FDB"));
        executaSql(principal, QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 4"));
        executaSql(principal, QStringLiteral("INSERT INTO DUROMEK (ID, NOME, SENHA, MASTER, CHAVE) "
                                             "VALUES (GEN_ID(DUROMEK, 1), 'ANA', '1', 'N', 0)"));
        entraComo(QStringLiteral("ANA"), QStringLiteral("1"));
        m_janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
        ASSERT_NE(m_janela, nullptr);
    }

    TFormPrincipal* m_janela = nullptr;
};

// The open cash is for the expenses.
using AberturasTest = BancoComProgramaAberto;

TEST_F(AberturasTest, BotoesDaFitaAbremSuasJanelas) {
    const struct {
        const char* aba;
        const char* legenda; // "button|entry" for an entry of a drop-down button
        bool prompt;         // behind the ribbon's supervisor prompt
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Principal", "Agenda de Serviços", false, esperaJanela<TFormAgendaN>()},
        {"Principal", "Movimenta Estoque (Ent/Sai)", true, esperaJanela<TFormMovEst>()},
        {"Principal", "Alterar Lançamento", true, esperaJanela<TFormAltLan>()},
        {"Principal", "Controle de Despesas", false,
         [] {
             respostas().responde<TFormDesp>([](TFormDesp& d) {
                 EXPECT_EQ(d.caixa(), 4);
                 d.reject();
             });
         }},
        {"Funcionarios", "Cadastro de Profissionais", true, esperaJanela<TFormVendedor>()},
        {"Cadastros", "Cadastro da empresa", false, esperaJanela<TFormEmpresa>()},
        {"Cadastros", "Manutenção de Senhas", true, esperaJanela<TFormManSen>()},
        {"Configuração", "Configura Rede (IP Servidor)", false, esperaJanela<TFormSetupRede>()},
        {"Configuração", "Inicializar Arquivos", true, esperaJanela<TFormLimpa>()},
        {"Estoque", "Mov Estoque (Ent/Sai)", true, esperaJanela<TFormMovEst>()},
        {"Estoque", "Imprimir Estoque", true, esperaJanela<TFormImpRap>()},
        {"Estoque", "Ficha de Movimento", true, esperaJanela<TFormFicMov2>()},
        {"Estoque", "Relatorio de Saida", true, esperaJanela<TFormRelSai>()},
        {"Estoque", "Relatorio de Entrada", true, esperaJanela<TFormEntrada>()},
        {"Estoque", "Listagem dos Produtos", false, esperaJanela<TFormListGeral>()},
        {"C. Receber", "Listagem por tipo pagamento", false, esperaJanela<TFormRelPag>()},
        {"C. Pagar", "Cadastro Titulos", true, esperaJanela<TFormCadDupX>()},
        {"C. Pagar", "Ficha de movimento", false, esperaJanela<TFormFicMovX>()},
        {"C. Pagar", "Titulos Baixados", false, esperaJanela<TFormRelBaixaX>()},
        {"C. Pagar", "Titulos por Periodo", false, esperaJanela<TFormRelPeriodoX>()},
        {"C. Pagar", "Titulos Emitidos", false, esperaJanela<TFormRelEmiX>()},
        {"C. Pagar", "Titulos p/fornecedor", false, esperaJanela<TFormRelPorCliX>()},
        {"Relatórios 1", "Tabela de Vendas", false, esperaJanela<TFormVenda>()},
        {"Relatórios 1", "Faturamento por Período", false, esperaJanela<TFormFecMes>()},
        {"Relatórios 1", "Saida por cliente", false, esperaJanela<TFormFicCli>()},
        {"Relatórios 1", "Relatório Despesas", false, esperaJanela<TFormRelDesp>()},
        {"Relatórios 1", "Aniversariante do dia", false, esperaJanela<TFormAniv>()},
        {"Relatórios 1", "Clientes Sumidos", false, esperaJanela<TFormRetornam>()},
        {"Relatórios 1", "Programar retorno Cliente|Visualizar Arquivo", false,
         esperaJanela<TFormVisHisto>()},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Etiquetas", false,
         esperaJanela<TFormHistEtiq>()},
        {"Relatórios 1", "Programar retorno Cliente|Gerar Emails", false,
         esperaJanela<TFormHistemail>()},
        {"Relatórios 2", "Listagem Clientes", false, esperaJanela<TFormRelCli>()},
        {"Relatórios 2", "Rel. saida p/Fornecedor", false, esperaJanela<TFormRelFor>()},
        {"Relatórios 2", "Mala Direta (Etiquetas)", false, esperaJanela<TFormMalaDir>()},
        {"Relatórios 2", "Gerar endereço e-mails", false, esperaJanela<TFormEmails>()},
        {"Relatórios 2", "Etiqueta Cod Barra", false, esperaJanela<TFormEtiqueta>()},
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
        {&TFormPrincipal::EtiquetasSimplesClick, false, esperaJanela<TFormEtiqsimples>()},
        {&TFormPrincipal::AtualizaPrecosClick, false, esperaJanela<TFormAtuPreco>()},
        {&TFormPrincipal::EstoqueMinimoClick, true, esperaJanela<TFormEstMin>()},
        {&TFormPrincipal::RelPeriodoClick, true, esperaJanela<TFormRelPeriodo>()},
        {&TFormPrincipal::RelPorCliClick, true, esperaJanela<TFormRelPorCli>()},
        {&TFormPrincipal::ApuraClick, true, esperaJanela<TFormApura>()},
        {&TFormPrincipal::TipBaixaClick, true, esperaJanela<TFormTipBaixa>()},
        {&TFormPrincipal::FicMovRecClick, true, esperaJanela<TFormFicMovRec>()},
    };
    // Called through a reference of its own: GCC 12's vptr check, on a call
    // through a member pointer whose object is read from a member
    // (m_janela->*), reads a slot it fills only on the virtual branch.
    TFormPrincipal& janela = *m_janela;
    for (const auto& h : handlers) {
        if (h.promptMaster)
            passaNoPrompt();
        h.esperaJanela();
        (janela.*h.handler)();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    esperaMensagem(kUsuarioNaoAutorizado);
    m_janela->ApuraClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    TFormBalcao balcao;
    esperaJanela<TFormFicCli>()();
    balcao.ClientePeriodoClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Each door of a guarded window asks what its own guard asks, pressed with the
// space key: an operator holding every right opens the own-right doors at
// once, is still asked at the doors that always want a supervisor (a
// cancelled prompt refuses there, except at the two that let the operator's
// own mask decide); an operator without the right is refused at every door
// when the prompt is cancelled, even right after a supervisor answered the
// prompt of another button; a supervisor's answer opens every door.
TEST_F(PortasTest, CadaPortaPedeSuaGuarda) {
    enum class Pede { DireitoProprio, SempreOPrompt, PromptOuMascaraPropria };
    const struct {
        const char* aba; // "" = the counter
        const char* legenda;
        Pede pede;
        std::function<void()> espera;
    } portas[] = {
        {"Principal", "Cadastro Produtos", Pede::DireitoProprio, esperaJanela<TFormProd>()},
        {"Cadastros", "Cadastro produtos", Pede::DireitoProprio, esperaJanela<TFormProd>()},
        {"Principal", "Imprimir Mov Caixa", Pede::DireitoProprio, esperaJanela<TFormFecha>()},
        {"Relatórios 1", "Encerramento do dia", Pede::SempreOPrompt, esperaJanela<TFormFecha>()},
        {"", "Imprimir Mov Caixa", Pede::SempreOPrompt, esperaJanela<TFormFecha>()},
        {"Principal", "Movimenta Estoque (Ent/Sai)", Pede::SempreOPrompt,
         esperaJanela<TFormMovEst>()},
        {"Estoque", "Mov Estoque (Ent/Sai)", Pede::PromptOuMascaraPropria,
         esperaJanela<TFormMovEst>()},
        {"Estoque", "Relatorio de Entrada", Pede::PromptOuMascaraPropria,
         esperaJanela<TFormEntrada>()},
        {"Principal", "Abrir / Fechar mov. Caixa", Pede::SempreOPrompt,
         esperaJanela<TFormAbrFec>()},
        {"", "Abrir / Fechar mov. Caixa", Pede::SempreOPrompt, esperaJanela<TFormAbrFec>()},
    };
    TFormBalcao balcao;
    const auto aperta = [](QAbstractButton* botao) {
        pressiona(botao, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(respostas().pendentes(), 0);
        respostas().limpa();
    };
    const auto cancela = [] {
        respostas().responde<TFormAcessos>([](TFormAcessos& p) { p.BotaoCancela->click(); });
    };
    for (const auto& p : portas) {
        SCOPED_TRACE(std::string(*p.aba ? p.aba : "balcão") + " / " + p.legenda);
        QAbstractButton* botao =
            *p.aba ? m_janela->botao(QString::fromUtf8(p.legenda), QString::fromUtf8(p.aba))
                   : balcao.botao(QString::fromUtf8(p.legenda));
        ASSERT_NE(botao, nullptr);

        // An operator who holds every right, as right after the login.
        ChaveOperador = ChaveAutorizada = 63;
        if (p.pede != Pede::DireitoProprio)
            cancela();
        if (p.pede == Pede::SempreOPrompt)
            esperaMensagem(kUsuarioNaoAutorizado);
        else
            p.espera();
        aperta(botao);

        // An operator without rights, right after the supervisor answered the
        // prompt of "Alterar Lançamento".
        ChaveOperador = ChaveAutorizada = 0;
        passaNoPrompt();
        esperaJanela<TFormAltLan>()();
        aperta(m_janela->botao(QStringLiteral("Alterar Lançamento"), QStringLiteral("Principal")));
        cancela();
        esperaMensagem(kUsuarioNaoAutorizado);
        aperta(botao);

        // The supervisor answers this door's prompt.
        passaNoPrompt();
        p.espera();
        aperta(botao);
    }
}

} // namespace
