#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// Qt's own texts for its standard dialogs and buttons (file dialogs, print
// dialog, message box buttons) in the program's language: "Examinar",
// "Nome do arquivo", "Abrir", "Cancelar". They come from Qt's translation
// catalogues (Debian package qt6-translations-l10n, which scripts/install-deps
// installs). Installed for as long as the object lives; main() keeps one for the
// whole run. A missing catalogue leaves Qt's English texts.
class StandardTranslations {
public:
    explicit StandardTranslations(const QLocale& locale);
    ~StandardTranslations();
    StandardTranslations(const StandardTranslations&) = delete;
    StandardTranslations& operator=(const StandardTranslations&) = delete;

    bool loaded() const { return !m_translators.isEmpty(); }

private:
    QList<QTranslator*> m_translators;
};

// The folder a save dialog starts in: the folder of the file saved last in this
// run of the program, at first the user's documents folder (the home folder
// when there is none).
QString saveDialogFolder();
// Remembers the folder of a file just saved through a save dialog.
void rememberSaveFolder(const QString& savedFile);
