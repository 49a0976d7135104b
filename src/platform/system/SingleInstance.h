#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps the program to one running copy per installation: the first copy holds a
// lock file in the data root until it ends. The lock is tied to the process that
// holds it, so a copy that was killed or crashed leaves a lock that the next start
// recognises as stale (its process is gone) and takes over.
class SingleInstance {
public:
    // The lock file "<name>.lock" in the folder (created when missing).
    SingleInstance(const QString& name, const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock without waiting. False only when another running copy holds
    // it. A lock file that cannot be written at all (a read-only folder) does not
    // keep the program from starting: it then runs without the guard.
    bool tryLock();

    bool isHeld() const;
    void release();

    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
