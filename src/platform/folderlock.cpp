#include "platform/folderlock.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

FolderLock::FolderLock(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kFileName)))),
      m_file(QDir(folder).filePath(QString::fromLatin1(kFileName)))
{
    // The program runs for weeks: a lock is stale only when its process is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_state = State::Held;
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_state = State::HeldElsewhere;
        m_lock->getLockInfo(&m_pid, &m_host, &m_program);
        return;
    }
    m_state = State::Failed;
}

FolderLock::~FolderLock() = default;

bool FolderLock::heldFromAnotherHost() const
{
    return !m_host.isEmpty() && m_host != QSysInfo::machineHostName();
}
