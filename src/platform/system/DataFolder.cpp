#include "platform/system/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

QString root() {
    const QString fromEnv = qEnvironmentVariable("DUROMEK_DIR");
    if (!fromEnv.trimmed().isEmpty())
        return QDir::cleanPath(fromEnv);
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Duromek");
#else
    return QDir::homePath() + QStringLiteral("/Duromek");
#endif
}

QString resolve(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return exact;
}

QString salao() { return resolve(root(), QStringLiteral("salao")); }

QString inRoot(const QString& fileName) { return resolve(root(), fileName); }

QString inSalao(const QString& fileName) { return resolve(salao(), fileName); }

} // namespace DataFolder
