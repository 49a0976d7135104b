// The main window: its start (settings, login, counter-only operators), the
// ribbon with the guards of its buttons, the hotkeys and the way out.

#include "support/BancoComModulos.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitCalender.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Ribbon.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Shown on each exit through a ribbon button (1109). It is absent when the login is left with Sair
// (1031) and when a counter operator finishes (1043).
const QString kLembreteBackup = QStringLiteral(
    "Faça backup do sistema regularmente\r\nUtilize o aplicativo instalado junto com o programa");

// The fixture holds the main window and records, in abertas, each faked window that a button asked
// to open.
class PrincipalTest : public BancoComModulos {
protected:
    // The window goes first, then every opener faked in this test is replaced by an empty
    // function. defineAbertura is static, so a fake that captures this fixture must not reach the
    // next test.
    void TearDown() override {
        janela.reset();
        for (const QString& nome : m_aberturas)
            TFormPrincipal::defineAbertura(nome, {});
        BancoComModulos::TearDown();
    }

    // The window that the button opens, replaced by a note that it was asked for.
    void finge(const QString& nome) {
        // Remembered only so TearDown can clear it.
        m_aberturas << nome;
        TFormPrincipal::defineAbertura(nome, [this, nome] { abertas << nome; });
    }

    // The main window's constructor shows the login, so this answer must already be queued when
    // the window is created.
    static void respondeLogin(const QString& usuario, const QString& senha) {
        respostas().responde<TFormProtecao>([usuario, senha](TFormProtecao& login) {
            login.EditUsuario->setText(usuario);
            login.EditSenha->setText(senha);
            login.BotaoConfirmar->click();
        });
    }

    // Creates the main window (which shows the login) and shows it.
    void abre(const QString& usuario = QStringLiteral("DUROMEK"),
              const QString& senha = QStringLiteral("7086")) {
        respondeLogin(usuario, senha);
        janela = std::make_unique<TFormPrincipal>();
        janela->show();
    }

    // A missing caption gives a nonfatal failure naming it, and the null pointer is still returned
    // to the caller.
    QToolButton* botao(const char* legenda, const char* aba) const {
        QToolButton* b = janela->botao(QString::fromUtf8(legenda), QString::fromUtf8(aba));
        EXPECT_NE(b, nullptr) << legenda;
        return b;
    }

    std::unique_ptr<TFormPrincipal> janela;
    QStringList abertas;

private:
    QStringList m_aberturas;
};

// The whole ribbon: tab titles, group titles per tab, and the accessible names of the buttons in
// order.
TEST_F(PrincipalTest, FaixaComAsAbasOsGruposEOsBotoesNaOrdem) {
    abre();
    Ribbon& faixa = *janela->faixa();
    const struct {
        const char* aba;
        QStringList grupos;
        QStringList botoes;
    } esperadas[] = {
        {"Principal",
         {"Vendas", "Sair"},
         {"Serviços Vendas", "Agenda de Serviços", "Abrir / Fechar mov. Caixa", "Cadastro Produtos",
          "Cadastro Clientes", "Imprimir Mov Caixa", "Movimenta Estoque (Ent/Sai)",
          "Controle de Despesas", "Alterar Lançamento", "Sair do Sistema"}},
        {"Relatórios 1",
         {"Relatorios", "Sair"},
         {"Encerramento do dia", "Faturamento por Período", "Saida por cliente", "Venda do Dia",
          "Comissão por Serviços", "Relatório Despesas", "Tabela de Vendas",
          "Aniversariante do dia", "Clientes Sumidos", "Programar retorno Cliente",
          "Sair do Sistema"}},
        {"Relatórios 2",
         {"Relatórios", ""},
         {"Listagem Clientes", "Rel. saida p/Fornecedor", "Mala Direta (Etiquetas)",
          "Gerar endereço e-mails", "Etiqueta Cod Barra", "Sair Sistema"}},
        {"Funcionarios",
         {"Controle Funcionarios", "Sair"},
         {"Cadastro de Profissionais", "Controle de vales", "Ficha de movimento", "Sair Sistema"}},
        {"Cadastros",
         {"Cadastros", "Sair"},
         {"Cadastro da empresa", "Cadastro produtos", "Cadastro Clientes", "Cadastro Fornecedor",
          "Grupo  Categorias", "Forma de Pagamento", "Composição de Serviços",
          "Manutenção de Senhas", "Sair Sistema"}},
        {"Estoque",
         {"Estoque", "Sair"},
         {"Imprimir Estoque", "Mov Estoque (Ent/Sai)", "Ficha de Movimento",
          "Listagem dos Produtos", "Relatorio de Entrada", "Relatorio de Saida", "Sair Sistema"}},
        {"C. Pagar",
         {"Contas a Pagar", "Sair"},
         {"Cadastro Titulos", "Ficha de movimento", "Titulos Baixados", "Titulos por Periodo",
          "Titulos Emitidos", "Titulos p/fornecedor", "Sair Sistema"}},
        {"C. Receber",
         {"Contas a Receber", "Sair"},
         {"Controle C. Receber", "Listagem Debitos Clientes", "Listagem C/C Clientes",
          "Listagem por tipo pagamento", "Sair Sistema"}},
        {"Configuração",
         {"Configurações", "Sair"},
         {"Configura Rede (IP Servidor)", "Altera Imagem Central do Sistema",
          "Inicializar Arquivos", "Cancelar Vendas", " Backup Restore", "Sair do Sistema"}},
    };
    // Asserted, so the loop below can index all nine expected tabs.
    ASSERT_EQ(faixa.tabCount(), 9);
    EXPECT_EQ(faixa.currentTab(), 0);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(esperadas[i].aba);
        EXPECT_EQ(faixa.tabTitle(i), QString::fromUtf8(esperadas[i].aba));
        EXPECT_EQ(faixa.groupTitles(i), esperadas[i].grupos);
        QStringList legendas;
        for (QToolButton* b : faixa.buttons(i))
            legendas << b->accessibleName();
        EXPECT_EQ(legendas, esperadas[i].botoes);
    }

    // The dropdown's entries, in menu order.
    QToolButton* retorno = botao("Programar retorno Cliente", "Relatórios 1");
    ASSERT_NE(retorno->menu(), nullptr);
    QStringList itens;
    for (QAction* a : retorno->menu()->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Visualizar Arquivo", "Gerar Etiquetas", "Gerar Emails"}));
}

// Checks the declared guards against this table. The bits follow the six rights boxes: 1 caixa, 2
// imprimir, 4 produtos, 8 receber, 16 pagar, 32 estoque. Master guards use bit 0.
TEST_F(PrincipalTest, GuardaDeCadaBotaoDeclarado) {
    const struct {
        const char* aba;
        const char* legenda;
        Guarda guarda;
        int bit;
    } guardados[] = {
        {"Principal", "Abrir / Fechar mov. Caixa", Guarda::PromptBit, 1},
        {"Principal", "Cadastro Produtos", Guarda::BitProprioOuPrompt, 4},
        {"Principal", "Imprimir Mov Caixa", Guarda::BitProprioOuPrompt, 2},
        {"Principal", "Movimenta Estoque (Ent/Sai)", Guarda::PromptBit, 32},
        {"Principal", "Controle de Despesas", Guarda::SoMaster, 0},
        {"Principal", "Alterar Lançamento", Guarda::PromptBit, 1},
        {"Relatórios 1", "Encerramento do dia", Guarda::PromptBit, 1},
        {"Relatórios 1", "Venda do Dia", Guarda::PromptBit, 2},
        {"Funcionarios", "Cadastro de Profissionais", Guarda::PromptMaster, 0},
        {"Cadastros", "Cadastro produtos", Guarda::BitProprioOuPrompt, 4},
        {"Cadastros", "Cadastro Fornecedor", Guarda::SoMaster, 0},
        {"Cadastros", "Grupo  Categorias", Guarda::SoMaster, 0},
        {"Cadastros", "Manutenção de Senhas", Guarda::PromptMaster, 0},
        {"Estoque", "Imprimir Estoque", Guarda::PromptBit, 32},
        {"Estoque", "Mov Estoque (Ent/Sai)", Guarda::PromptBitMantemChave, 32},
        {"Estoque", "Ficha de Movimento", Guarda::PromptBit, 32},
        {"Estoque", "Relatorio de Entrada", Guarda::PromptBitMantemChave, 32},
        {"Estoque", "Relatorio de Saida", Guarda::PromptBit, 32},
        {"C. Pagar", "Cadastro Titulos", Guarda::PromptBit, 16},
        {"C. Receber", "Controle C. Receber", Guarda::PromptBit, 8},
        {"C. Receber", "Listagem Debitos Clientes", Guarda::PromptMaster, 0},
        {"C. Receber", "Listagem C/C Clientes", Guarda::PromptMaster, 0},
        {"Configuração", "Inicializar Arquivos", Guarda::PromptMaster, 0},
        {"Configuração", "Cancelar Vendas", Guarda::PromptMaster, 0},
    };
    int comGuarda = 0;
    for (const auto& b : TFormPrincipal::botoesDaFaixa()) {
        if (b.guarda == Guarda::Nenhuma)
            continue;
        ++comGuarda;
        // Each guarded ribbon button must have an entry here with the same tab and caption.
        const auto* esperado =
            std::find_if(std::begin(guardados), std::end(guardados), [&](const auto& g) {
                // qstrcmp compares the texts, not the pointers.
                return qstrcmp(g.aba, b.aba) == 0 && qstrcmp(g.legenda, b.legenda) == 0;
            });
        ASSERT_NE(esperado, std::end(guardados)) << b.legenda << " não deveria ter guarda";
        EXPECT_EQ(b.guarda, esperado->guarda) << b.legenda;
        EXPECT_EQ(b.bit, esperado->bit) << b.legenda;
    }
    // Matching the count of guarded buttons to the table's size catches a guard that the table
    // lists but the ribbon no longer has.
    EXPECT_EQ(comGuarda, int(std::size(guardados)));
}

// A window that one button guards has no unguarded door elsewhere on the
// ribbon: its right cannot be walked around.
TEST_F(PrincipalTest, JanelaGuardadaNaoTemPortaLivre) {
    // The first pass gathers the windows reached through a guarded button, skipping entries with
    // an empty window name.
    std::set<std::string> guardadas;
    for (const auto& b : TFormPrincipal::botoesDaFaixa())
        if (*b.janela && b.guarda != Guarda::Nenhuma)
            guardadas.insert(b.janela);
    // The second pass fails on any unguarded button that opens one of those windows.
    for (const auto& b : TFormPrincipal::botoesDaFaixa()) {
        if (b.guarda == Guarda::Nenhuma) {
            EXPECT_EQ(guardadas.count(b.janela), 0u)
                << b.janela << " <- " << b.aba << " / " << b.legenda;
        }
    }
}

// Only windows that exist can be opened; the others' buttons wait for them.
TEST_F(PrincipalTest, BotaoDeJanelaQueAindaNaoExisteFicaDesabilitado) {
    // Only TFormForne gets an opener here. Buttons whose windows have none stay disabled.
    finge(QStringLiteral("TFormForne"));
    abre();
    EXPECT_TRUE(botao("Cadastro Fornecedor", "Cadastros")->isEnabled());
    EXPECT_FALSE(botao("Cadastro Clientes", "Cadastros")->isEnabled());
    EXPECT_FALSE(botao("Controle de Despesas", "Principal")->isEnabled());
    // These three open no window, so they are enabled regardless.
    for (const char* sempre :
         {"Altera Imagem Central do Sistema", " Backup Restore", "Sair do Sistema"})
        EXPECT_TRUE(botao(sempre, "Configuração")->isEnabled()) << sempre;
    EXPECT_FALSE(botao("Programar retorno Cliente", "Relatórios 1")->isEnabled());
}

// With one entry's window faked, the dropdown button becomes enabled, but only that entry is.
// Entry 1 is "Gerar Etiquetas", and triggering it records TFormHistEtiq.
TEST_F(PrincipalTest, MenuSuspensoDisponivelComUmaEntradaPronta) {
    finge(QStringLiteral("TFormHistEtiq"));
    abre();
    QToolButton* retorno = botao("Programar retorno Cliente", "Relatórios 1");
    EXPECT_TRUE(retorno->isEnabled());
    QStringList prontas;
    for (QAction* a : retorno->menu()->actions())
        if (a->isEnabled())
            prontas << a->text();
    EXPECT_EQ(prontas, QStringList{"Gerar Etiquetas"});
    retorno->menu()->actions().at(1)->trigger();
    EXPECT_EQ(abertas, QStringList{"TFormHistEtiq"});
}

// ANA has all six bits but is not a master. The master-only Fornecedor button is refused with a
// notice, while the unguarded Empresa button opens.
TEST_F(PrincipalTest, BotaoPassaPelaGuardaAntesDeAbrir) {
    criaUsuario(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("N"), 63);
    finge(QStringLiteral("TFormForne"));
    finge(QStringLiteral("TFormEmpresa"));
    abre(QStringLiteral("ANA"), QStringLiteral("1"));

    esperaMensagem(kUsuarioNaoAutorizado, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    botao("Cadastro Fornecedor", "Cadastros")->click();
    botao("Cadastro da empresa", "Cadastros")->click();
    EXPECT_EQ(abertas, QStringList{"TFormEmpresa"});
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Right after the login, the stock movement of the "Estoque" tab lets the
// operator's own mask decide when the prompt is cancelled; the one of the
// "Principal" tab does not.
TEST_F(PrincipalTest, MovimentoDeEstoqueCanceladoLogoAposOLogin) {
    // Key 32 is the estoque bit. When the prompt is cancelled, the Estoque tab's button
    // (PromptBitMantemChave) still opens with the operator's own mask. The Principal tab's button
    // (PromptBit) refuses instead.
    criaUsuario(QStringLiteral("ESTOQUISTA"), QStringLiteral("5"), QStringLiteral("N"), 32);
    finge(QStringLiteral("TFormMovEst"));
    abre(QStringLiteral("ESTOQUISTA"), QStringLiteral("5"));

    respostas().responde<TFormAcessos>([](TFormAcessos& p) { p.BotaoCancela->click(); });
    botao("Mov Estoque (Ent/Sai)", "Estoque")->click();
    EXPECT_EQ(abertas, QStringList{"TFormMovEst"});

    respostas().responde<TFormAcessos>([](TFormAcessos& p) { p.BotaoCancela->click(); });
    esperaMensagem(kUsuarioNaoAutorizado, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    botao("Movimenta Estoque (Ent/Sai)", "Principal")->click();
    EXPECT_EQ(abertas, QStringList{"TFormMovEst"});
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Starting the window loads the company, logs the operator in, installs the main key hook and sets
// the title and status bar from the database.
TEST_F(PrincipalTest, CriacaoLeConfiguracoesELogaOOperador) {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?"),
               {QStringLiteral("SALAO BELA")});
    abre();

    EXPECT_EQ(NomeOperador, QStringLiteral("DUROMEK"));
    EXPECT_EQ(TipoOperador, QStringLiteral("S"));
    EXPECT_FALSE(programaEncerrado());
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormPrincipal"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Velune Salão de Beleza 25"));
    EXPECT_EQ(janela->textoDaBarraDeStatus(),
              QStringLiteral("|   SALAO BELA   |   Operador: DUROMEK   |"));
    EXPECT_EQ(EmpresaSuporte, QStringLiteral("Duromek Informatica"));
    EXPECT_TRUE(FiguraAjuda.endsWith(QStringLiteral("bares.jpg")));

    // After the start, PORTA.INI holds six lines, read back here.
    SettingsFile porta(arquivo(QStringLiteral("PORTA.INI")));
    ASSERT_TRUE(porta.read());
    EXPECT_EQ(porta.lines(), (QStringList{"COM1", "2400", "0", "7", "1", "N"}));
    EXPECT_EQ(LeitorSerial, QStringLiteral("N"));
    EXPECT_EQ(ControleNormal, QString(QChar(18)));
}

// Short settings files do not stop the start before the login.
TEST_F(PrincipalTest, ArquivosDeConfiguracaoCurtosNaoImpedemOLogin) {
    // PORTA.INI is cut to one line and DMKSETUP.INI to two. The lines present are used (COM4), and
    // the missing ones take the values asserted below, with no message beyond the login.
    SettingsFile porta(arquivo(QStringLiteral("PORTA.INI")));
    porta.setLines({"COM4"});
    ASSERT_TRUE(porta.write());
    SettingsFile impressora(pastaRaiz() + QStringLiteral("/DMKSETUP.INI"));
    impressora.setLines({"LPT2", "1"});
    ASSERT_TRUE(impressora.write());

    abre();
    EXPECT_EQ(NomeOperador, QStringLiteral("DUROMEK"));
    EXPECT_EQ(PortaSerial, QStringLiteral("COM4"));
    EXPECT_EQ(LeitorSerial, QStringLiteral("N"));
    EXPECT_EQ(ControleNormal, QString(QChar(27)) + QStringLiteral("(s10h"));
    EXPECT_EQ(PortaImpressora2, QStringLiteral("0"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Leaving the login with Sair ends the program without an operator. Only the login was shown, with
// no backup reminder.
TEST_F(PrincipalTest, LoginFechadoComSairEncerraSemLembrete) {
    respostas().responde<TFormProtecao>([](TFormProtecao& login) { login.BotaoSair->click(); });
    janela = std::make_unique<TFormPrincipal>();
    EXPECT_TRUE(programaEncerrado());
    EXPECT_EQ(NomeOperador, QString());
    // Shown without an operator, the window closes itself once its events are processed.
    janela->show(); // shown without an operator, it closes at once
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(respostas().exibidos().size(), 1);
}

// The counter is the whole program of a counter-only operator.
TEST_F(PrincipalTest, OperadorDoBalcaoRecebeOBalcaoEOProgramaTerminaComEle) {
    // Type "C" is the counter operator. The counter opens straight after the login, and the
    // program ends with it.
    criaUsuario(QStringLiteral("BALCAO"), QStringLiteral("9"), QStringLiteral("C"), 0);
    finge(QStringLiteral("TFormBalcao"));
    abre(QStringLiteral("BALCAO"), QStringLiteral("9"));
    EXPECT_EQ(abertas, QStringList{"TFormBalcao"});
    EXPECT_TRUE(programaEncerrado());
    EXPECT_EQ(respostas().exibidos().size(), 1); // the login, no reminder
}

TEST_F(PrincipalTest, OperadorComumNaoRecebeOBalcao) {
    finge(QStringLiteral("TFormBalcao"));
    abre();
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_FALSE(programaEncerrado());
}

// F3 pressed inside the open calendar does not open a second one, and CalendarioAberto is empty
// again after OK.
TEST_F(PrincipalTest, F3DuasVezesAbreUmCalendario) {
    abre();
    respostas().responde<TFormCalender>([this](TFormCalender& c) {
        pressionaNaJanela(c, Qt::Key_F3);
        c.BotaoOk->click();
    });
    pressionaNaJanela(*janela, Qt::Key_F3);
    EXPECT_EQ(respostas().exibidos().size(), 2); // the login and one calendar
    EXPECT_EQ(CalendarioAberto, QString());
}

// The counter silences F2 and F3 while it is open; they work again afterwards.
TEST_F(PrincipalTest, TeclasVoltamAFuncionarDepoisDoBalcao) {
    // The fake counter installs a key hook that swallows every key, just as the real counter
    // silences F2 and F3.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormBalcao"), [] {
        KeyHook::install(QStringLiteral("TFormBalcao"), [](const QKeyEvent&) {});
    });
    abre();
    botao("Serviços Vendas", "Principal")->click();
    // Cleared by hand because this name was set directly, not through finge, so TearDown would not
    // reset it.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormBalcao"), {});

    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormPrincipal"));
    // The calendar answer being consumed shows that F3 reached the main window again.
    respostas().responde<TFormCalender>([](TFormCalender& c) { c.BotaoOk->click(); });
    pressionaNaJanela(*janela, Qt::Key_F3);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// F2 runs xcalc, found through PATH. A script that writes a marker file stands in for it.
TEST_F(PrincipalTest, F2AbreACalculadoraDaMaquina) {
    QTemporaryDir bin;
    const QString marca = bin.filePath(QStringLiteral("rodou"));
    QFile script(bin.filePath(QStringLiteral("xcalc")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho > '%1'\n").arg(marca).toUtf8());
    script.close();
    // The owner execute bit is needed for the PATH lookup to accept the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    abre();

    // With an empty PATH, F2 finds nothing and shows no message (1106).
    qputenv("PATH", QByteArray());
    pressionaNaJanela(*janela, Qt::Key_F2); // no calculator: nothing happens
    qputenv("PATH", bin.path().toUtf8());
    pressionaNaJanela(*janela, Qt::Key_F2);
    qputenv("PATH", path);

    // The launched process may finish after the keypress returns, so the marker is polled for up
    // to 5 seconds.
    QDeadlineTimer prazo(5000);
    while (!QFile::exists(marca) && !prazo.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_EQ(respostas().exibidos().size(), 1);
}

// The last button of every tab exits. reiniciaEncerramento clears the ended flag and the window is
// shown again, so each tab's exit is tested on its own.
TEST_F(PrincipalTest, CadaSaidaMostraOLembreteDeBackup) {
    abre();
    Ribbon& faixa = *janela->faixa();
    for (int aba = 0; aba < faixa.tabCount(); ++aba) {
        SCOPED_TRACE(faixa.tabTitle(aba).toStdString());
        reiniciaEncerramento();
        janela->show();
        esperaMensagem(kLembreteBackup, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
        faixa.buttons(aba).last()->click();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(programaEncerrado());
        EXPECT_FALSE(janela->isVisible());
    }
}

// ANA is not a master, so the master-only guard refuses before the closed cash is looked at. Only
// one notice is queued.
TEST_F(PrincipalTest, ControleDeDespesasSoComCaixaAberto) {
    criaUsuario(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("N"), 63);
    finge(QStringLiteral("TFormDesp"));

    // A restricted operator is refused before the cash (closed here) is looked at.
    abre(QStringLiteral("ANA"), QStringLiteral("1"));
    esperaMensagem(kUsuarioNaoAutorizado, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    botao("Controle de Despesas", "Principal")->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(abertas.isEmpty());
}

// For the master, a closed cash gives the notice and opens nothing. Once CONTCAIXA is set to cash
// 7, the same button opens TFormDesp and leaves TabContCaixa closed.
TEST_F(PrincipalTest, ControleDeDespesasDoMasterPedeCaixaAberto) {
    finge(QStringLiteral("TFormDesp"));
    abre();

    esperaMensagem(QStringLiteral("|         Caixa Fechado, Abrir primeiro o caixa      |"),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    botao("Controle de Despesas", "Principal")->click();
    EXPECT_TRUE(abertas.isEmpty());

    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 7, NUMEDADOR = 7"));
    botao("Controle de Despesas", "Principal")->click();
    EXPECT_EQ(abertas, QStringList{"TFormDesp"});
    EXPECT_FALSE(Tabela->TabContCaixa.isOpen());
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The chosen path is stored in templogo.ini. The image shows at once, and at the next start in
// both the main window and the login's picture.
TEST_F(PrincipalTest, ImagemCentralEscolhidaValeParaOProximoInicio) {
    QImage imagem(40, 20, QImage::Format_RGB32);
    imagem.fill(Qt::magenta);
    const QString caminho = arquivo(QStringLiteral("logo.png"));
    ASSERT_TRUE(imagem.save(caminho));
    abre();
    EXPECT_TRUE(janela->imagemCentral().isNull());

    respostas().responde<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(caminho);
        static_cast<QDialog&>(d).accept();
    });
    botao("Altera Imagem Central do Sistema", "Configuração")->click();
    EXPECT_EQ(janela->imagemCentral().size(), QSize(40, 20));
    SettingsFile templogo(arquivo(QStringLiteral("templogo.ini")));
    ASSERT_TRUE(templogo.read());
    EXPECT_EQ(templogo.lines(), QStringList{caminho});

    // The next start shows it in the main window and in the login.
    janela.reset();
    respostas().responde<TFormProtecao>([](TFormProtecao& login) {
        EXPECT_EQ(login.Figura->pixmap().size(), QSize(40, 20));
        login.BotaoSair->click();
    });
    janela = std::make_unique<TFormPrincipal>();
    EXPECT_EQ(janela->imagemCentral().size(), QSize(40, 20));
}

// A stored path that does not open leaves the central image empty. Nothing but the login is shown.
TEST_F(PrincipalTest, ImagemCentralQueNaoAbreFicaVaziaSemAviso) {
    SettingsFile templogo(arquivo(QStringLiteral("templogo.ini")));
    templogo.setLines({arquivo(QStringLiteral("nao-existe.jpg"))});
    ASSERT_TRUE(templogo.write());
    abre();
    EXPECT_TRUE(janela->imagemCentral().isNull());
    EXPECT_EQ(respostas().exibidos().size(), 1);
}

// The button only shows the notice, and the program keeps running.
TEST_F(PrincipalTest, BackupRestoreSoAvisa) {
    abre();
    esperaMensagem(QStringLiteral("Utilize o Aplicativo instalado\r\njunto com o programa\r\n"
                                  "para fazer o Backup e restauração\r\nda base de dados"),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    botao(" Backup Restore", "Configuração")->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_FALSE(programaEncerrado());
}

} // namespace
