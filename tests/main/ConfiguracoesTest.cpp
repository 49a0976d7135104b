// The settings files read when the program starts.

#include "main/Configuracoes.h"
#include "core/Globais.h"
#include "platform/system/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points DUROMEK_DIR at a fresh temporary folder with a "salao" subfolder, where each test writes
// the settings files it needs; TearDown restores the variable to its previous state.
class ConfiguracoesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whether the variable was set is kept apart from its value, so a variable that was set
        // but empty is restored as empty instead of being removed.
        m_tinha = qEnvironmentVariableIsSet("DUROMEK_DIR");
        m_anterior = qgetenv("DUROMEK_DIR");
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_TRUE(QDir(m_pasta.path()).mkdir(QStringLiteral("salao")));
        qputenv("DUROMEK_DIR", m_pasta.path().toUtf8());
    }
    void TearDown() override {
        if (m_tinha)
            qputenv("DUROMEK_DIR", m_anterior);
        else
            qunsetenv("DUROMEK_DIR");
    }

    QString raiz(const QString& nome) const { return m_pasta.filePath(nome); }
    QString salao(const QString& nome) const {
        return m_pasta.filePath(QStringLiteral("salao/") + nome);
    }

    static void grava(const QString& caminho, const QStringList& linhas) {
        SettingsFile arquivo(caminho);
        arquivo.setLines(linhas);
        ASSERT_TRUE(arquivo.write());
    }
    static QStringList le(const QString& caminho) {
        SettingsFile arquivo(caminho);
        arquivo.read();
        return arquivo.lines();
    }
    // The six serial settings, in the same order as the lines of PORTA.INI.
    static QStringList serial() {
        return {PortaSerial, VelocidadeSerial, ParidadeSerial,
                DadosSerial, ParadaSerial,     LeitorSerial};
    }

private:
    QTemporaryDir m_pasta;
    bool m_tinha = false;
    QByteArray m_anterior;
};

// Defaults for the six serial settings, in the order serial() returns them.
const QStringList kPadraoSerial{"COM1", "2400", "0", "7", "1", "N"};

TEST_F(ConfiguracoesTest, SemPortaIniGravaOsSeisPadroes) {
    leConfiguracaoSerial();
    EXPECT_EQ(serial(), kPadraoSerial);
    // Without PORTA.INI the defaults are taken and written to a new file under salao.
    EXPECT_EQ(le(salao(QStringLiteral("PORTA.INI"))), kPadraoSerial);
}

TEST_F(ConfiguracoesTest, PortaIniDaInstalacaoLigaOLeitor) {
    const QStringList linhas{"COM3", "9600", "2", "8", "2", "S"};
    grava(salao(QStringLiteral("porta.ini")), linhas); // any case of the name
    leConfiguracaoSerial();
    EXPECT_EQ(serial(), linhas);
}

// A file cut short does not keep the program from starting: the lines it lacks
// take their defaults, and the file is left as it is.
TEST_F(ConfiguracoesTest, PortaIniCurtaCompletaComOsPadroes) {
    grava(salao(QStringLiteral("PORTA.INI")), {"COM2", "4800"});
    leConfiguracaoSerial();
    EXPECT_EQ(serial(), (QStringList{"COM2", "4800", "0", "7", "1", "N"}));
    EXPECT_EQ(le(salao(QStringLiteral("PORTA.INI"))), (QStringList{"COM2", "4800"}));
}

TEST_F(ConfiguracoesTest, ImpressoraEComandosDeEspacamento) {
    const QString esc(QChar(27));
    // An empty arquivo means no DMKSETUP.INI at all. A two-line file takes "0" for the second
    // port.
    const struct {
        const char* descricao;
        QStringList arquivo; // empty: no DMKSETUP.INI
        QStringList valores; // porta, tipo, porta 2
        QString normal;
        QString condensado;
    } casos[] = {
        {"sem arquivo", {}, {"LPT1", "LPT1", "0"}, QString(QChar(18)), QString(QChar(15))},
        {"PCL", {"LPT2", "1", "LPT3"}, {"LPT2", "1", "LPT3"}, esc + "(s10h", esc + "(s20h"},
        {"matricial",
         {"LPT2", "0", "LPT3"},
         {"LPT2", "0", "LPT3"},
         QString(QChar(18)),
         QString(QChar(15))},
        {"curto", {"USB001", "1"}, {"USB001", "1", "0"}, esc + "(s10h", esc + "(s20h"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Removed first so that one case's file never carries over into the next.
        QFile::remove(raiz(QStringLiteral("DMKSETUP.INI")));
        if (!c.arquivo.isEmpty())
            grava(raiz(QStringLiteral("DMKSETUP.INI")), c.arquivo);
        leConfiguracaoImpressora();
        EXPECT_EQ((QStringList{PortaImpressora, TipoImpressora, PortaImpressora2}), c.valores);
        // Type "1" selects the escape sequences, while type "0" or no file selects the single
        // control characters.
        EXPECT_EQ(ControleNormal, c.normal);
        EXPECT_EQ(ControleCondensado, c.condensado);
    }
}

TEST_F(ConfiguracoesTest, ImagemCentralGravadaEmUmaLinha) {
    // With no templogo.ini, the path is empty.
    EXPECT_EQ(caminhoImagemCentral(), QString());
    ASSERT_TRUE(gravaImagemCentral(QStringLiteral("/fotos/salao.jpg")));
    // The path is written alone in salao/templogo.ini and read back from there.
    EXPECT_EQ(le(salao(QStringLiteral("templogo.ini"))), QStringList{"/fotos/salao.jpg"});
    EXPECT_EQ(caminhoImagemCentral(), QStringLiteral("/fotos/salao.jpg"));
}

} // namespace
