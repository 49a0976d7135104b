/*
 * Tests `SettingsFile`, a line-per-value settings file, and `DataFolder`, which locates the data
 * folders and files under a root taken from an environment variable. Reading accepts CRLF or LF
 * endings, a UTF-8 BOM, and bytes that are not valid UTF-8, which are read as Windows-1252.
 * Writing pads missing lines, ends every line with CRLF, and keeps a failure message. `DataFolder`
 * matches existing names regardless of letter case, and keeps a folder's listing between lookups
 * while the folder is unchanged.
 */
#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <utime.h>

namespace {

// Writes the bytes to a file in the temporary folder and returns its path. Open and write results
// are not checked, because the tests that use it look at what is read back.
QString grava(const QTemporaryDir& dir, const QString& nome, const QByteArray& bytes) {
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return caminho;
}

struct CasoLeitura {
    const char* descricao;
    QByteArray bytes;
    QStringList esperado;
};

TEST(SettingsFileTest, LeLinhasDeQualquerFormato) {
    const CasoLeitura casos[] = {
        {"CRLF", "COM1\r\n2400\r\n0\r\n", {"COM1", "2400", "0"}},
        {"LF", "COM1\n2400\n0", {"COM1", "2400", "0"}},
        {"linhas vazias no meio", "a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"UTF-8 com acento", "Impressão\r\n", {"Impressão"}},
        {"UTF-8 com BOM", "\xEF\xBB\xBFSalão\n", {"Salão"}},
        // 0xE3 is "ã" in Windows-1252 and not valid UTF-8 on its own.
        {"Windows-1252", "Sal\xE3o\r\nCal\xE7\x61\x64\x61\r\n", {"Salão", "Calçada"}},
        {"vazio", "", {}},
    };
    QTemporaryDir dir;
    for (const auto& caso : casos) {
        SettingsFile arquivo(grava(dir, QStringLiteral("x.ini"), caso.bytes));
        ASSERT_TRUE(arquivo.read()) << caso.descricao;
        EXPECT_EQ(arquivo.lines(), caso.esperado) << caso.descricao;
    }
}

TEST(SettingsFileTest, LinhaQueFaltaEArquivoQueFalta) {
    QTemporaryDir dir;
    // Line numbers are zero-based: `line(1)` is the second line. Past the end, `line()` gives an
    // empty optional and `lineOr()` gives the fallback.
    SettingsFile curto(grava(dir, QStringLiteral("curto.ini"), "COM2\r\n9600\r\n"));
    ASSERT_TRUE(curto.read());
    EXPECT_EQ(curto.line(1), QStringLiteral("9600"));
    EXPECT_FALSE(curto.line(2).has_value());
    EXPECT_EQ(curto.lineOr(5, QStringLiteral("N")), QStringLiteral("N"));

    // A missing file fails `read()` and reports no lines, rather than throwing.
    SettingsFile ausente(dir.filePath(QStringLiteral("nao-existe.ini")));
    EXPECT_FALSE(ausente.read());
    EXPECT_FALSE(ausente.exists());
    EXPECT_EQ(ausente.lineCount(), 0);
}

TEST(SettingsFileTest, GravaInteiroERelido) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("setup.INI"));
    SettingsFile novo(caminho);
    novo.setLine(3, QStringLiteral("Não"));
    ASSERT_TRUE(novo.write()) << novo.errorString().toStdString();

    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n\r\nN\xC3\xA3o\r\n"));

    SettingsFile relido(caminho);
    ASSERT_TRUE(relido.read());
    EXPECT_EQ(relido.lines(), (QStringList{"", "", "", "Não"}));
}

TEST(SettingsFileTest, GravacaoQueFalhaDizPorque) {
    // A path whose folder does not exist makes `write()` return false with a message in
    // `errorString()`.
    SettingsFile arquivo(QStringLiteral("/nao/existe/pasta/x.ini"));
    arquivo.setLine(0, QStringLiteral("1"));
    EXPECT_FALSE(arquivo.write());
    EXPECT_FALSE(arquivo.errorString().isEmpty());
}

TEST(DataFolderTest, RaizDaVariavelENomesSemDistinguirCaixa) {
    QTemporaryDir dir;
    // The environment variable sets the data root, cleaned of redundant separators. It is unset at
    // the end so later tests do not inherit it.
    qputenv("DUROMEK_DIR", dir.path().toUtf8());
    EXPECT_EQ(DataFolder::root(), QDir::cleanPath(dir.path()));
    // Before any folder exists the requested lower-case name is used. Once a "Salao" folder is
    // created, the folder's real spelling is returned.
    EXPECT_EQ(DataFolder::salao(), dir.path() + QStringLiteral("/salao"));

    QDir(dir.path()).mkpath(QStringLiteral("Salao"));
    grava(dir, QStringLiteral("Salao/PORTA.INI"), "COM1\r\n");
    EXPECT_EQ(DataFolder::salao(), dir.path() + QStringLiteral("/Salao"));
    // An existing file is found under its real capitals, however the name is asked for.
    EXPECT_EQ(DataFolder::inSalao(QStringLiteral("porta.ini")),
              dir.path() + QStringLiteral("/Salao/PORTA.INI"));
    // A file that does not exist keeps the name it was asked for.
    EXPECT_EQ(DataFolder::inSalao(QStringLiteral("setup.INI")),
              dir.path() + QStringLiteral("/Salao/setup.INI"));
    qunsetenv("DUROMEK_DIR");
}

// A name looked up and missing, then written in other capitals (a photo copied
// from another system), is found: right away, and after the folder has been
// still for a while.
TEST(DataFolderTest, NomeEmOutraCaixaGravadoDepoisDeUmaProcura) {
    QTemporaryDir dir;
    const QString pasta = dir.path();
    // An absent name resolves to the requested spelling. Once a file in other capitals is written,
    // the same lookup returns the file's real name.
    grava(dir, QStringLiteral("000001.jpg"), "x");
    EXPECT_EQ(DataFolder::resolve(pasta, QStringLiteral("000002.jpg")),
              pasta + QStringLiteral("/000002.jpg"));
    grava(dir, QStringLiteral("000002.JPG"), "x");
    EXPECT_EQ(DataFolder::resolve(pasta, QStringLiteral("000002.jpg")),
              pasta + QStringLiteral("/000002.JPG"));

    // The folder unchanged for an hour: its listing is kept between lookups.
    const time_t umaHoraAtras = time(nullptr) - 3600;
    const utimbuf tempos{umaHoraAtras, umaHoraAtras};
    // Backdating the folder's modification time by an hour makes it look still, so the test
    // exercises the kept listing. Creating the third file later sets the folder's time to now
    // again, and the lookup must find the new name.
    ASSERT_EQ(utime(QFile::encodeName(pasta).constData(), &tempos), 0);
    EXPECT_EQ(DataFolder::resolve(pasta, QStringLiteral("000003.jpg")),
              pasta + QStringLiteral("/000003.jpg"));
    EXPECT_EQ(DataFolder::resolve(pasta, QStringLiteral("000002.jpg")),
              pasta + QStringLiteral("/000002.JPG"));
    grava(dir, QStringLiteral("000003.Jpg"), "x");
    EXPECT_EQ(DataFolder::resolve(pasta, QStringLiteral("000003.jpg")),
              pasta + QStringLiteral("/000003.Jpg"));
}

} // namespace
