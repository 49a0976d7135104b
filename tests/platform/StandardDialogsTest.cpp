/*
 * Tests two helpers behind the standard file dialogs. `StandardTranslations` loads Qt's Brazilian
 * Portuguese texts only while the object lives. The save-folder helpers remember the folder of the
 * last file saved and fall back when that folder is gone. The dialog's visible texts are read from
 * Qt's own non-native dialog widgets.
 */
#include "platform/ui/StandardDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the operator reads on a file dialog: its captions and its buttons.
QStringList textosDe(const QFileDialog& dialogo) {
    // Label and button texts of every child widget, in `findChildren` order. The tests only check
    // that expected texts are contained.
    QStringList textos;
    for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
        textos << rotulo->text();
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
        textos << botao->text();
    return textos;
}

QStringList textosDoDialogo(QFileDialog::AcceptMode modo) {
    QFileDialog dialogo;
    // The native dialog has no Qt child widgets to read, so Qt's own widget dialog is forced.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(modo);
    return textosDe(dialogo);
}

TEST(TraducoesPadraoTest, DialogosDoQtFalamPortuguesEnquantoInstaladas) {
    {
        // The texts are only Portuguese while `traducoes` is in scope. `loaded()` fails when Qt's
        // translation files are not installed.
        const StandardTranslations traducoes(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ASSERT_TRUE(traducoes.loaded()) << "falta o pacote qt6-translations-l10n";
        const QStringList abrir = textosDoDialogo(QFileDialog::AcceptOpen);
        for (const char* texto : {"Procurar em:", "&Nome do arquivo:", "&Abrir", "Cancelar"})
            EXPECT_TRUE(abrir.contains(QString::fromUtf8(texto))) << texto;
        EXPECT_TRUE(textosDoDialogo(QFileDialog::AcceptSave).contains(QStringLiteral("&Salvar")));
    }
    // Gone with the object: the other tests see Qt's own texts.
    EXPECT_TRUE(textosDoDialogo(QFileDialog::AcceptOpen).contains(QStringLiteral("&Open")));
}

TEST(TraducoesPadraoTest, SalvarComecaNaUltimaPastaOuEmDocumentos) {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected fallback: the Documents folder when it exists and the path is not empty,
    // otherwise the home folder.
    const QString inicial =
        QFileInfo(documentos).isDir() && !documentos.isEmpty() ? documentos : QDir::homePath();
    QTemporaryDir pasta;
    // Given a file path, the folder it lies in is remembered.
    rememberSaveFolder(pasta.filePath(QStringLiteral("caixa.pdf")));
    EXPECT_EQ(saveDialogFolder(), pasta.path());
    rememberSaveFolder(QString()); // nothing saved: the last folder stays
    EXPECT_EQ(saveDialogFolder(), pasta.path());
    // With the remembered folder deleted, the dialog starts in the fallback folder.
    pasta.remove();
    EXPECT_EQ(saveDialogFolder(), inicial) << "a pasta usada por último sumiu";
}

} // namespace
