#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : m_path(QDir(folder).filePath(name + QStringLiteral(".lock"))),
      m_lock(std::make_unique<QLockFile>(m_path)) {
    // Time never makes the lock stale: a copy may run for days. Only the holder's
    // process being gone does.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryLock() {
    if (m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (m_lock->tryLock(0))
        return true;
    return m_lock->error() != QLockFile::LockFailedError;
}

bool SingleInstance::isHeld() const {
    return m_lock->isLocked();
}

void SingleInstance::release() {
    m_lock->unlock();
}
