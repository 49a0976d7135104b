// The start-up as the program runs it, short of the event loop: one copy per
// installation, the connections, the schema upkeep and the main window.

#include "app/Inicio.h"
#include "agenda/UnitAgendaN.h"
#include "core/uMensagem.h"
#include "counter/UnitBalcao.h"
#include "data/UnitLogon.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitErro.h"
#include "labels/UnitEtiqSimples.h"
#include "labels/UnitEtiqueta.h"
#include "main/UnSenha.h"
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
#include "platform/system/ProgramEnd.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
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

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class InicioTest : public BancoComPrograma {
protected:
    void TearDown() override {
        terminaPrograma();
        if (m_copia.state() != QProcess::NotRunning) {
            m_copia.closeWriteChannel();
            if (!m_copia.waitForFinished(5000))
                m_copia.kill();
            m_copia.waitForFinished(5000);
        }
        BancoComPrograma::TearDown();
    }

    QString arquivoTrava() const {
        return pastaRaiz() + QStringLiteral("/InstanciaIniciadaVelune25.lock");
    }

    // Another copy of the program, holding the lock of this installation.
    void iniciaOutraCopia() {
        m_copia.start(QStringLiteral(TRAVA_INSTANCIA), {pastaRaiz()});
        ASSERT_TRUE(m_copia.waitForStarted(5000));
        ASSERT_TRUE(m_copia.waitForReadyRead(10000));
        ASSERT_EQ(m_copia.readLine().trimmed(), QByteArray("travado"));
    }

    qint64 donoDaTrava() const {
        QLockFile trava(arquivoTrava());
        qint64 pid = 0;
        return trava.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
    }

    int formatoDaMesa() const {
        return linhasSql(arquivo("DUROSALAO22.FDB"), "SELECT RDB$FORMAT AS F FROM RDB$RELATIONS "
                                                     "WHERE RDB$RELATION_NAME = 'MESA'")
            .value(0)
            .value("F")
            .toInt();
    }

    bool mesaTemRetorno() const {
        return !linhasSql(arquivo("DUROSALAO22.FDB"),
                          "SELECT 1 AS X FROM RDB$RELATION_FIELDS "
                          "WHERE RDB$RELATION_NAME = 'MESA' AND RDB$FIELD_NAME = 'RETORNO'")
                    .isEmpty();
    }

    QProcess m_copia;
};

// Either answer to the notice ends the second copy, before anything is created.
TEST_F(InicioTest, SegundaCopiaAvisaEEncerra) {
    iniciaOutraCopia();
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        respostas().limpa();
        reiniciaEncerramento();
        respostas().responde<TFormMensagem>([sim](TFormMensagem& m) {
            EXPECT_EQ(m.titulo(), QStringLiteral("ATENÇÃO"));
            EXPECT_EQ(m.texto(), QStringLiteral("Ja existe uma copia do programa em execução."));
            ASSERT_NE(m.BotaoSim, nullptr);
            ASSERT_NE(m.BotaoNao, nullptr);
            (sim ? m.BotaoSim : m.BotaoNao)->click();
        });

        EXPECT_EQ(iniciaPrograma(), nullptr);
        EXPECT_TRUE(programaEncerrado());
        EXPECT_EQ(LOGON, nullptr);
        terminaPrograma();
        // The running copy keeps its lock.
        EXPECT_EQ(donoDaTrava(), m_copia.processId());
    }
}

// A copy that was killed leaves its lock file behind; the next start takes it over.
TEST_F(InicioTest, TravaDeCopiaMortaNaoImpedeOInicio) {
    iniciaOutraCopia();
    const qint64 morta = m_copia.processId();
    m_copia.kill(); // SIGKILL: no chance to remove the lock file
    ASSERT_TRUE(m_copia.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(arquivoTrava()));
    ASSERT_EQ(donoDaTrava(), morta);

    entraComoDuromek();
    QMainWindow* janela = iniciaPrograma();
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(programaEncerrado());
    EXPECT_EQ(respostas().exibidos().size(), 1); // the login only
    EXPECT_EQ(donoDaTrava(), QCoreApplication::applicationPid());
    EXPECT_TRUE(LOGON->Logon.isConnected());

    terminaPrograma();
    EXPECT_FALSE(QFile::exists(arquivoTrava()));
}

// The first start adds MESA.RETORNO; the next one finds it and changes nothing.
TEST_F(InicioTest, InicioConectaAtualizaOEsquemaECriaAJanela) {
    ASSERT_FALSE(mesaTemRetorno());

    entraComoDuromek();
    QMainWindow* janela = iniciaPrograma();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Velune Salão de Beleza 25"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Velune Salão de Beleza"));
    EXPECT_EQ(respostas().exibidos().size(), 1); // the login only
    ASSERT_NE(LOGON, nullptr);
    EXPECT_EQ(EnderecoServidor, QString());
    for (Connection* c :
         {&LOGON->Logon, &LOGON->LogCheque, &LOGON->LogAgenda, &LOGON->Fotos, &LOGON->Histor})
        EXPECT_TRUE(c->isConnected()) << c->name().toStdString();
    terminaPrograma();
    EXPECT_EQ(LOGON, nullptr);
    EXPECT_TRUE(mesaTemRetorno());
    const int formato = formatoDaMesa();

    respostas().limpa();
    entraComoDuromek();
    ASSERT_NE(iniciaPrograma(), nullptr);
    EXPECT_EQ(respostas().exibidos().size(), 1);
    terminaPrograma();
    EXPECT_EQ(formatoDaMesa(), formato);
}

// The ribbon's "Tabela de Vendas" opens the price list.
TEST_F(InicioTest, TabelaDeVendasAbreATabelaDeVenda) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    QToolButton* botao =
        janela->botao(QStringLiteral("Tabela de Vendas"), QStringLiteral("Relatórios 1"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());
    respostas().responde<TFormVenda>([](TFormVenda& tabela) { tabela.BotaoRetornar->click(); });
    botao->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The configuration windows, the professionals' register, the receivable
// listings and the payables open from their buttons, behind the master prompt
// where the ribbon has it.
TEST_F(InicioTest, BotoesDeCadastroEConfiguracaoAbremSuasJanelas) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        const char* aba;
        const char* legenda;
        bool promptMaster;
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Funcionarios", "Cadastro de Profissionais", true,
         [&] { respostas().responde<TFormVendedor>(fecha); }},
        {"Cadastros", "Cadastro da empresa", false,
         [&] { respostas().responde<TFormEmpresa>(fecha); }},
        {"Cadastros", "Manutenção de Senhas", true,
         [&] { respostas().responde<TFormManSen>(fecha); }},
        {"Configuração", "Configura Rede (IP Servidor)", false,
         [&] { respostas().responde<TFormSetupRede>(fecha); }},
        {"Configuração", "Inicializar Arquivos", true,
         [&] { respostas().responde<TFormLimpa>(fecha); }},
        {"C. Receber", "Listagem por tipo pagamento", false,
         [&] { respostas().responde<TFormRelPag>(fecha); }},
        {"Relatórios 1", "Faturamento por Período", false,
         [&] { respostas().responde<TFormFecMes>(fecha); }},
        {"Relatórios 1", "Saida por cliente", false,
         [&] { respostas().responde<TFormFicCli>(fecha); }},
        {"C. Pagar", "Cadastro Titulos", true, [&] { respostas().responde<TFormCadDupX>(fecha); }},
        {"C. Pagar", "Ficha de movimento", false,
         [&] { respostas().responde<TFormFicMovX>(fecha); }},
        {"C. Pagar", "Titulos Baixados", false,
         [&] { respostas().responde<TFormRelBaixaX>(fecha); }},
        {"C. Pagar", "Titulos por Periodo", false,
         [&] { respostas().responde<TFormRelPeriodoX>(fecha); }},
        {"C. Pagar", "Titulos Emitidos", false, [&] { respostas().responde<TFormRelEmiX>(fecha); }},
        {"C. Pagar", "Titulos p/fornecedor", false,
         [&] { respostas().responde<TFormRelPorCliX>(fecha); }},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        QToolButton* botao = janela->botao(QString::fromUtf8(b.legenda), QString::fromUtf8(b.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        if (b.promptMaster)
            passaNoPrompt();
        b.esperaJanela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

// "Agenda de Serviços" opens the agenda, without a guard.
TEST_F(InicioTest, AgendaDeServicosAbreAAgenda) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    QToolButton* botao =
        janela->botao(QStringLiteral("Agenda de Serviços"), QStringLiteral("Principal"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());
    respostas().responde<TFormAgendaN>([](TFormAgendaN& agenda) { agenda.BotaoFechar->click(); });
    botao->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// "Etiqueta Cod Barra" opens the barcode labels; the simple labels open from a
// handler of the main window that no control calls.
TEST_F(InicioTest, EtiquetasAbremSemGuarda) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    QToolButton* botao =
        janela->botao(QStringLiteral("Etiqueta Cod Barra"), QStringLiteral("Relatórios 2"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());
    respostas().responde<TFormEtiqueta>([](TFormEtiqueta& e) { e.BotaoRetornar->click(); });
    botao->click();
    respostas().responde<TFormEtiqsimples>([](TFormEtiqsimples& e) { e.BotaoRetornar->click(); });
    janela->EtiquetasSimplesClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The client movement sheet opens from the counter too; the windows no button opens open from the
// main window's handlers after a master prompt, and a refused prompt opens nothing.
TEST_F(InicioTest, JanelasSemBotaoAbremAposOPromptDoMaster) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        void (TFormPrincipal::*handler)();
        std::function<void()> esperaJanela;
    } handlers[] = {
        {&TFormPrincipal::RelPeriodoClick, [&] { respostas().responde<TFormRelPeriodo>(fecha); }},
        {&TFormPrincipal::RelPorCliClick, [&] { respostas().responde<TFormRelPorCli>(fecha); }},
        {&TFormPrincipal::ApuraClick, [&] { respostas().responde<TFormApura>(fecha); }},
        {&TFormPrincipal::TipBaixaClick, [&] { respostas().responde<TFormTipBaixa>(fecha); }},
        {&TFormPrincipal::FicMovRecClick, [&] { respostas().responde<TFormFicMovRec>(fecha); }},
    };
    for (const auto& h : handlers) {
        passaNoPrompt();
        h.esperaJanela();
        (janela->*h.handler)();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    esperaMensagem(kUsuarioNaoAutorizado);
    janela->ApuraClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    TFormBalcao balcao;
    respostas().responde<TFormFicCli>(fecha);
    balcao.ClientePeriodoClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// While the payables register is open its key handler is the program's; when
// it closes the main window's F2 and F3 are back.
TEST_F(InicioTest, CadastroDeTitulosDevolveAsTeclasAoFechar) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    QString durante;
    passaNoPrompt();
    respostas().responde<TFormCadDupX>([&](TFormCadDupX& cadastro) {
        durante = KeyHook::currentName();
        cadastro.reject();
    });
    janela->botao(QStringLiteral("Cadastro Titulos"), QStringLiteral("C. Pagar"))->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(durante, QStringLiteral("TFormCadDupX"));
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormPrincipal"));
}

// "Abortar" in the connection-problem dialog: no main window, nothing else shown.
TEST_F(InicioTest, AbortarNaConexaoNaoCriaAJanela) {
    qputenv("VELUNE_SERVIDOR", "127.0.0.1/3999");
    respostas().responde<TFormErro>([](TFormErro& d) { d.BotaoAbortar->click(); });

    EXPECT_EQ(iniciaPrograma(), nullptr);
    EXPECT_TRUE(programaEncerrado());
    EXPECT_EQ(respostas().exibidos().size(), 1);
    EXPECT_FALSE(mesaTemRetorno());
}

// No address and no main database: no connection dialog; the schema upkeep is
// the first to use the database and shows its error.
TEST_F(InicioTest, SemBancoPrincipalOErroApareceNaAtualizacaoDoEsquema) {
    ASSERT_TRUE(QFile::remove(arquivo("DUROSALAO22.FDB")));
    QString texto;
    respostas().responde<ErrorBox>([&](ErrorBox& d) {
        texto = d.text();
        d.accept();
    });

    iniciaPrograma();
    EXPECT_EQ(respostas().exibidos().size(), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("DUROSALAO22.FDB"))) << texto.toStdString();
}

// The stock movement and the ledger correction open from their buttons behind
// the bit prompt; the price update from its handler, without a prompt.
TEST_F(InicioTest, EstoqueAbreMovimentoCorrecaoEAtualizacaoDePrecos) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        const char* aba;
        const char* legenda;
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Principal", "Movimenta Estoque (Ent/Sai)",
         [&] { respostas().responde<TFormMovEst>(fecha); }},
        {"Estoque", "Mov Estoque (Ent/Sai)", [&] { respostas().responde<TFormMovEst>(fecha); }},
        {"Principal", "Alterar Lançamento", [&] { respostas().responde<TFormAltLan>(fecha); }},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        QToolButton* botao = janela->botao(QString::fromUtf8(b.legenda), QString::fromUtf8(b.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        passaNoPrompt();
        b.esperaJanela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
    respostas().responde<TFormAtuPreco>(fecha);
    janela->AtualizaPrecosClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The stock listings open from the "Estoque" tab behind their guards; the
// minimum-stock listing from its handler, behind the master prompt.
TEST_F(InicioTest, ListagensDeEstoqueAbremSuasJanelas) {
    entraComoDuromek();
    auto* janela = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(janela, nullptr);
    const auto fecha = [](QDialog& d) { d.reject(); };
    const struct {
        const char* legenda;
        bool prompt;
        std::function<void()> esperaJanela;
    } botoes[] = {
        {"Imprimir Estoque", true, [&] { respostas().responde<TFormImpRap>(fecha); }},
        {"Ficha de Movimento", true, [&] { respostas().responde<TFormFicMov2>(fecha); }},
        {"Relatorio de Saida", true, [&] { respostas().responde<TFormRelSai>(fecha); }},
        {"Relatorio de Entrada", true, [&] { respostas().responde<TFormEntrada>(fecha); }},
        {"Listagem dos Produtos", false, [&] { respostas().responde<TFormListGeral>(fecha); }},
    };
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.legenda);
        QToolButton* botao = janela->botao(QString::fromUtf8(b.legenda), QStringLiteral("Estoque"));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        if (b.prompt)
            passaNoPrompt();
        b.esperaJanela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
    passaNoPrompt();
    respostas().responde<TFormEstMin>(fecha);
    janela->EstoqueMinimoClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
