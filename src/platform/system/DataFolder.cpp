#include "platform/system/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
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

namespace {

// The names in a folder by their case-folded form, as last listed. A folder
// is listed again when its modification time changes (a file added, removed
// or renamed), so that looking up a name that is not there (a client with no
// photo, on every move of the register) does not list a folder of thousands
// of files each time. A folder changed in the last seconds is always listed
// again: a file system may keep its times coarser than the changes.
struct Listing {
    QDateTime modified;
    QDateTime listed;
    QHash<QString, QString> names;
};

QString nameInOtherCase(const QString& folder, const QString& fileName) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    const QDateTime modified = info.lastModified();
    static QMutex guard;
    static QHash<QString, Listing> listings;
    const QMutexLocker lock(&guard);
    Listing& l = listings[info.absoluteFilePath()];
    const bool settled = l.listed.isValid() && modified.msecsTo(l.listed) > 2000;
    if (!settled || l.modified != modified) {
        l.names.clear();
        // Of names that differ only in case, the first in name order answers.
        for (const QString& entry :
             QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString key = entry.toCaseFolded();
            if (!l.names.contains(key))
                l.names.insert(key, entry);
        }
        l.modified = modified;
        l.listed = QDateTime::currentDateTimeUtc();
    }
    return l.names.value(fileName.toCaseFolded());
}

} // namespace

QString resolve(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo::exists(exact))
        return exact;
    const QString entry = nameInOtherCase(folder, fileName);
    return entry.isEmpty() ? exact : dir.filePath(entry);
}

QString salao() { return resolve(root(), QStringLiteral("salao")); }

QString inRoot(const QString& fileName) { return resolve(root(), fileName); }

QString inSalao(const QString& fileName) { return resolve(salao(), fileName); }

} // namespace DataFolder
