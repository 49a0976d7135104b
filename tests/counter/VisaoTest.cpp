/*
 * Tests for TFormVisao, the window that shows text lines for viewing, printing and saving. One
 * test reads the font size from fonte.INI, one checks that printing passes the lines through
 * unchanged, and two cover saving as an RTF ".doc" file, including a failed save. Each test
 * creates a PastaDeDados before the form. Modal dialogs are answered by handlers queued on
 * respostas(), and each handler must be queued before the click that opens its dialog.
 */
#include "core/uMensagem.h"
#include "counter/UnitVisao.h"
#include "platform/print/TextPrinter.h"
#include "support/ImpressaoQt.h"
#include "support/LeitorRtf.h"
#include "support/LinhasImpressas.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "PastaDeDados.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Accented letters, an empty line and leading and trailing blanks, so that equality after printing
// or after the RTF round trip shows that nothing was trimmed, dropped or re-encoded.
const QStringList kLinhas = {
    QStringLiteral("             Controle: 0042"),
    QStringLiteral("SALÃO BELEZA PURA"),
    QStringLiteral("Descricao           Valor Qtdes Total"),
    QStringLiteral("Hidratação       40,00    1,5    60,00"),
    QString(),
    QStringLiteral("  VOLTE SEMPRE.. "),
};

TEST(VisaoTest, TamanhoDaFonteVemDoFonteIni) {
    const struct {
        const char* descricao;
        QStringList arquivo; // empty: no file
        int tamanho;
    } casos[] = {
        {"sem fonte.INI", {}, 7},
        {"linha 0 com 10", {QStringLiteral("10")}, 10},
        {"linha 0 que não é número", {QStringLiteral("dez")}, 7},
    };
    // Each case gets its own PastaDeDados, so a fonte.INI written by one case does not leak into
    // the next.
    for (const auto& caso : casos) {
        PastaDeDados pasta;
        if (!caso.arquivo.isEmpty())
            pasta.grava(QStringLiteral("fonte.INI"), caso.arquivo);
        // The form is built after the file is written, and the size is checked right away, so the
        // font is already set once construction is done.
        TFormVisao visao;
        EXPECT_EQ(visao.impTexto->font().pointSize(), caso.tamanho) << caso.descricao;
        EXPECT_TRUE(visao.impTexto->font().fixedPitch()) << caso.descricao;
        EXPECT_TRUE(visao.impTexto->isReadOnly());
    }
}

TEST(VisaoTest, ImprimeAsLinhasComoEstao) {
    PastaDeDados pasta;
    ImpressaoEmPdf pdf;
    LinhasImpressas impressas;
    TFormVisao visao;
    visao.defineLinhas(kLinhas);
    EXPECT_EQ(visao.linhas(), kLinhas);
    // The PDF capture and the line recorder exist before the click, so they catch its single print
    // job.
    visao.BotaoImprimirClick();
    ASSERT_EQ(pdf.pdfs().size(), 1);
    EXPECT_EQ(impressas.linhas(), kLinhas);
    // Printing should open no modal dialog, so respostas() has recorded nothing shown.
    EXPECT_TRUE(respostas().exibidos().isEmpty());
}

// Answers the save dialog with a file name.
void salvaComo(const QString& nome) {
    // Queues an answer for the next QFileDialog that opens. It selects the name and then invokes
    // accept through the meta-object system, so the dialog closes as if confirmed.
    respostas().responde<QFileDialog>([nome](QFileDialog& dialogo) {
        dialogo.selectFile(nome);
        QMetaObject::invokeMethod(&dialogo, "accept");
    });
}

TEST(VisaoTest, SalvaComoDocEmRtfComAsLinhasIntactas) {
    PastaDeDados pasta;
    QTemporaryDir dir;
    TFormVisao visao;
    visao.defineLinhas(kLinhas);

    // The name is given without an extension, and the file checked afterwards is "cupom.doc".
    salvaComo(dir.filePath(QStringLiteral("cupom")));
    visao.BotaoSalvarClick();
    QFile doc(dir.filePath(QStringLiteral("cupom.doc")));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QByteArray rtf = doc.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(linhasDoRtf(rtf), kLinhas);

    // ".doc" is appended even to a name that already has it.
    salvaComo(dir.filePath(QStringLiteral("caixa.doc")));
    visao.BotaoSalvarClick();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("caixa.doc.doc"))));
    // Zero pending answers means that both save dialogs actually opened and consumed their
    // handlers.
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST(VisaoTest, ErroAoSalvarApareceNaMensagem) {
    PastaDeDados pasta;
    QTemporaryDir dir;
    TFormVisao visao;
    visao.defineLinhas(kLinhas);
    // A folder already holds the name the document would take.
    const QString caminho = QFileInfo(dir.path()).absoluteFilePath() + QStringLiteral("/cupom");
    // Creating a folder at "cupom.doc" makes it impossible to write a file with that name.
    QDir().mkpath(caminho + QStringLiteral(".doc"));
    salvaComo(caminho);
    respostas().responde<TFormMensagem>([&](TFormMensagem& m) {
        EXPECT_TRUE(m.texto().startsWith(
            QStringLiteral("Não foi possível gravar o arquivo \"%1.doc\"").arg(caminho)))
            << m.texto().toStdString();
        m.BotaoOkClick();
    });
    visao.BotaoSalvarClick();
    // The message handler was consumed, so the error message was really shown.
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
