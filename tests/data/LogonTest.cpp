// The connection module at start-up: where the five databases are looked for
// (server address rules), the order they connect in, the connection-problem
// dialog and the retry on the local files.

#include "ServidorFirebird.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitErro.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/ErrorBox.h"
#include "support/BancoTeste.h"
#include "support/RespostasModais.h"
#include "support/VariavelServidor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The module as the start-up makes it: a failure on the server shows TFormErro.
class ModuloDoPrograma : public TLOGON {
public:
    ModuloDoPrograma() { avisaFalhaNoServidor = mostraErroDeConexao; }
};

struct Conexoes {
    QStringList caminhos;
    QList<bool> abertas;
};

// In the order the module connects them.
QList<Connection*> emOrdem(TLOGON& logon) {
    return {&logon.Logon, &logon.LogCheque, &logon.LogAgenda, &logon.Fotos, &logon.Histor};
}

Conexoes estado(TLOGON& logon) {
    Conexoes c;
    for (Connection* conexao : emOrdem(logon)) {
        c.caminhos << conexao->database();
        c.abertas << conexao->isConnected();
    }
    return c;
}

class LogonTest : public BancoTeste {
protected:
    QStringList caminhosLocais() const {
        return {arquivo("DUROSALAO22.FDB"), arquivo("DUROCHEQUES22.FDB"), arquivo("Agenda22.FDB"),
                arquivo("DUROFOTOS22.FDB"), arquivo("DUROHISTOR22.FDB")};
    }
    QStringList caminhosNoServidor(const QString& endereco) const {
        QStringList caminhos;
        for (const QString& local : caminhosLocais())
            caminhos << endereco + QLatin1Char(':') + local;
        return caminhos;
    }
    void escreveSetupRede(const QByteArray& conteudo) {
        QFile f(arquivo("SetupRede.Ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
};

// Ports where nothing listens: the client is refused at once, as by a server that
// is down, without waiting on the network.
const QString kFechado = QStringLiteral("127.0.0.1/3999");
const QString kFechado2 = QStringLiteral("127.0.0.1/3998");

TEST_F(LogonTest, EnderecoDoServidorDecideOndeAbrirOsBancos) {
    struct Caso {
        const char* nome;
        std::optional<QString> qvx;
        std::optional<QByteArray> setupRede;
        QString endereco; // EnderecoServidor afterwards; empty = local files
    };
    const QList<Caso> casos = {
        {"sem VELUNE_SERVIDOR vale o endereço gravado", std::nullopt, kFechado.toUtf8() + "\r\n",
         kFechado},
        {"sem VELUNE_SERVIDOR e endereço gravado vazio: local", std::nullopt, "\r\n", QString()},
        {"sem VELUNE_SERVIDOR e nada gravado: local", std::nullopt, std::nullopt, QString()},
        {"sem VELUNE_SERVIDOR e 7 caracteres gravados: local", std::nullopt, "1.2.3.4\r\n",
         QString()},
        {"o arquivo substitui a proposta", kFechado2, kFechado.toUtf8() + "\r\n", kFechado},
        {"sem arquivo fica a proposta", kFechado2, std::nullopt, kFechado2},
        {"primeira linha em branco: fica a proposta", kFechado2,
         "   \r\n" + kFechado.toUtf8() + "\r\n", kFechado2},
        {"arquivo vazio: fica a proposta", kFechado2, QByteArray(), kFechado2},
        {"começa por letra: local", kFechado2, "servidor01\r\n", QString()},
        {"7 caracteres no arquivo: local", kFechado2, "1.2.3.4\r\n", QString()},
        {"7 caracteres na proposta: local", QStringLiteral("1.2.3.4"), std::nullopt, QString()},
        {"proposta de 5 caracteres: o arquivo nem é lido", QStringLiteral("12345"),
         kFechado.toUtf8() + "\r\n", QString()},
        {"proposta com brancos em volta", QStringLiteral(" ") + kFechado2 + QStringLiteral(" "),
         std::nullopt, QStringLiteral(" ") + kFechado2 + QStringLiteral(" ")},
    };

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(arquivo("SetupRede.Ini"));
        if (caso.setupRede)
            escreveSetupRede(*caso.setupRede);
        VariavelServidor variavel(caso.qvx);
        respostas().limpa();

        ModuloDoPrograma logon;
        std::optional<Conexoes> noServidor;
        QString rotuloIP;
        if (!caso.endereco.isEmpty()) {
            respostas().responde<TFormErro>([&](TFormErro& d) {
                noServidor = estado(logon);
                rotuloIP = d.LabelIP->text();
                d.BotaoConectar->click();
            });
        }
        logon.DataModuleCreate();

        EXPECT_EQ(EnderecoServidor, caso.endereco);
        EXPECT_EQ(respostas().pendentes(), 0);
        if (caso.endereco.isEmpty()) {
            EXPECT_TRUE(respostas().exibidos().isEmpty());
        } else {
            ASSERT_TRUE(noServidor.has_value());
            // Logon is refused first, so the others were never tried.
            EXPECT_EQ(noServidor->caminhos, caminhosNoServidor(caso.endereco.trimmed()));
            EXPECT_EQ(noServidor->abertas, QList<bool>({false, false, false, false, false}));
            EXPECT_EQ(rotuloIP, QStringLiteral("IP do servidor : ") + caso.endereco);
        }
        const Conexoes depois = estado(logon);
        EXPECT_EQ(depois.caminhos, caminhosLocais());
        EXPECT_EQ(depois.abertas, QList<bool>({true, true, true, true, true}));
    }
}

TEST_F(LogonTest, TelaDoProblemaDeConexao) {
    TFormErro erro(QStringLiteral("10.0.0.12"));
    EXPECT_EQ(erro.windowTitle(), QStringLiteral(".: Problema da Conexão :."));
    QStringList textos;
    for (QLabel* rotulo : erro.findChildren<QLabel*>())
        textos << rotulo->text();
    EXPECT_EQ(textos, QStringList({
                          QStringLiteral("Erro ao Conectar com o servidor"),
                          QStringLiteral("IP do servidor : 10.0.0.12"),
                          QStringLiteral("Verificar se o computador esta conectado a rede local "),
                          QStringLiteral("Se esse computador for o servidor click em Conectar"),
                          QStringLiteral("Se for um terminal aborte e verifique as conexão /hub e "
                                         "tente novamente"),
                      }));
    EXPECT_EQ(erro.BotaoAbortar->text(), QStringLiteral("Abortar"));
    EXPECT_EQ(erro.BotaoConectar->text(), QStringLiteral("Conectar"));
}

// "Abortar" ends the program at once: the local files are not tried and nothing
// more is shown.
TEST_F(LogonTest, AbortarEncerraSemTentarOsArquivosLocais) {
    VariavelServidor variavel(kFechado);
    ModuloDoPrograma logon;
    respostas().responde<TFormErro>([](TFormErro& d) { d.BotaoAbortar->click(); });
    logon.DataModuleCreate();

    EXPECT_TRUE(programaEncerrado());
    EXPECT_EQ(respostas().exibidos().size(), 1);
    const Conexoes depois = estado(logon);
    EXPECT_EQ(depois.caminhos, caminhosNoServidor(kFechado));
    EXPECT_EQ(depois.abertas, QList<bool>({false, false, false, false, false}));
}

// A module nobody gave the dialog to (a tool, a test of something else) shows
// nothing and goes on to the local files.
TEST_F(LogonTest, SemAvisoDefinidoVaiDiretoAosArquivosLocais) {
    VariavelServidor variavel(kFechado);
    TLOGON logon;
    logon.DataModuleCreate();

    EXPECT_FALSE(programaEncerrado());
    EXPECT_TRUE(respostas().exibidos().isEmpty());
    const Conexoes depois = estado(logon);
    EXPECT_EQ(depois.caminhos, caminhosLocais());
    EXPECT_EQ(depois.abertas, QList<bool>({true, true, true, true, true}));
}

// The retry on the local files goes Logon, LogCheque, LogAgenda, Histor, Fotos
// and stops at the first failure, whose database error reaches the error box.
TEST_F(LogonTest, FalhaNaSegundaTentativaVaiParaACaixaDeErro) {
    ASSERT_TRUE(QFile::remove(arquivo("DUROHISTOR22.FDB")));
    VariavelServidor variavel(kFechado);
    ModuloDoPrograma logon;
    respostas().responde<TFormErro>([](TFormErro& d) { d.BotaoConectar->click(); });
    QString texto;
    respostas().responde<ErrorBox>([&](ErrorBox& d) {
        texto = d.text();
        d.accept();
    });
    logon.DataModuleCreate();

    EXPECT_FALSE(programaEncerrado());
    EXPECT_TRUE(texto.contains(QStringLiteral("DUROHISTOR22.FDB"))) << texto.toStdString();
    EXPECT_EQ(estado(logon).abertas, QList<bool>({true, true, true, false, false}));
}

// Without an address a failure goes unannounced and stops the sequence (Logon,
// LogCheque, LogAgenda, Fotos, Histor): the failed connection and those after it
// stay closed.
TEST_F(LogonTest, SemEnderecoAFalhaNaoAvisaEParaASequencia) {
    VariavelServidor variavel(std::nullopt);
    const struct {
        const char* ausente;
        QList<bool> abertas; // in the order above
    } casos[] = {
        {"DUROCHEQUES22.FDB", {true, false, false, false, false}},
        {"Agenda22.FDB", {true, true, false, false, false}},
        {"DUROFOTOS22.FDB", {true, true, true, false, false}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ausente);
        const QString ausente = arquivo(QString::fromLatin1(caso.ausente));
        ASSERT_TRUE(QFile::remove(ausente));
        {
            ModuloDoPrograma logon;
            logon.DataModuleCreate();
            EXPECT_TRUE(respostas().exibidos().isEmpty());
            EXPECT_EQ(estado(logon).abertas, caso.abertas);
        }
        ASSERT_TRUE(
            QFile::copy(QDir(pastaModelo()).filePath(QString::fromLatin1(caso.ausente)), ausente));
    }
}

// A network file that exists but cannot be read stops the module before any
// connection is tried, with the read error in the error box.
TEST_F(LogonTest, SetupRedeIlegivelMostraOErroENaoConecta) {
    ASSERT_TRUE(QDir(pastaSalao()).mkdir(QStringLiteral("SetupRede.Ini")));
    VariavelServidor variavel(kFechado);
    ModuloDoPrograma logon;
    respostas().responde<ErrorBox>([](ErrorBox& d) {
        EXPECT_FALSE(d.text().isEmpty());
        d.accept();
    });
    logon.DataModuleCreate();

    EXPECT_EQ(estado(logon).abertas, QList<bool>({false, false, false, false, false}));
}

// On a real server: the five databases open through it as "127.0.0.1:<path>".
TEST_F(LogonTest, AbreOsCincoBancosNoServidor) {
    ServidorFirebird servidor;
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    ServidorFirebird::abrePastaAoServidor(pastaRaiz());
    ServidorFirebird::abrePastaAoServidor(pastaSalao());

    VariavelServidor variavel(QStringLiteral("127.0.0.1"));
    {
        ModuloDoPrograma logon;
        logon.DataModuleCreate();

        EXPECT_TRUE(respostas().exibidos().isEmpty());
        EXPECT_EQ(EnderecoServidor, QStringLiteral("127.0.0.1"));
        const Conexoes c = estado(logon);
        EXPECT_EQ(c.caminhos, caminhosNoServidor(QStringLiteral("127.0.0.1")));
        EXPECT_EQ(c.abertas, QList<bool>({true, true, true, true, true}));
        for (Connection* conexao : emOrdem(logon)) {
            SCOPED_TRACE(conexao->name().toStdString());
            QSqlQuery q(conexao->db());
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                              "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("TCPv4"));
        }
    }
}

} // namespace
