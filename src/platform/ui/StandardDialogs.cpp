/*
 * Installs Qt's own qtbase translation for a locale for as long as a StandardTranslations object
 * lives. A function-local static string keeps the folder of the last saved file, from which save
 * dialogs start until the process ends.
 */
#include "platform/ui/StandardDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

StandardTranslations::StandardTranslations(const QLocale& locale) {
    // qtbase holds the texts of every widget and dialog the program uses.
    auto* translator = new QTranslator;
    // The translator is kept only when both loading and installing succeed. Otherwise it is
    // deleted, and loaded() reports false.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        m_translators.append(translator);
    else
        delete translator;
}

StandardTranslations::~StandardTranslations() {
    for (QTranslator* translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

namespace {

QString& lastSaveFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString saveDialogFolder() {
    // The remembered folder is used only while it still exists as a directory. Otherwise the
    // documents folder is tried, then the home folder.
    if (!lastSaveFolder().isEmpty() && QFileInfo(lastSaveFolder()).isDir())
        return lastSaveFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString& savedFile) {
    if (!savedFile.isEmpty())
        lastSaveFolder() = QFileInfo(savedFile).absolutePath();
}
