// The start-up as the program runs it, short of the event loop: one copy per
// installation, the connections, the schema upkeep and the main window.

#include "app/Inicio.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitErro.h"
#include "main/UnitPrincipal.h"
#include "payables/UnitCadDupX.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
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

} // namespace
