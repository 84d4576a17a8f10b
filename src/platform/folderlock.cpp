#include "platform/folderlock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The name a process runs under, as QLockFile records and compares it.
QString lockHolderName(qint64 pid)
{
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString target = exe.symLinkTarget();
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

// What the lock file holds, in QLockFile's layout: process number, program,
// computer, the machine's and the boot's ids.
QByteArray lockFileContents()
{
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + '\n' + lockHolderName(pid).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

bool writeWholeLock(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0 || errno == EINVAL;
}

bool lockHolderRuns(qint64 pid, const QString& program)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
    // A process number given again to another program is no copy of this one.
    const QString running = lockHolderName(pid);
    return running.isEmpty() || program.isEmpty() || running == QFileInfo(program).fileName();
}
}  // namespace

FolderLock::FolderLock(const QString& folder, const QString& fileName) : m_file(QDir(folder).filePath(fileName))
{
    clearLeftovers();
    // A stale lock is taken over once; a second refusal is another copy
    // that took the folder meanwhile.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (create()) {
        case Taken::Yes:
            m_state = State::Held;
            m_pid = 0;
            m_host.clear();
            m_program.clear();
            return;
        case Taken::Failed:
            m_state = State::Failed;
            return;
        case Taken::Exists:
            break;
        }
        m_state = State::HeldElsewhere;
        if (!stale() || !removeStale())
            return;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // The file is removed only while it is still the one this object made.
    struct stat mine, there;
    if (::fstat(m_fd, &mine) == 0 && ::stat(QFile::encodeName(m_file).constData(), &there) == 0
        && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
        ::unlink(QFile::encodeName(m_file).constData());
    ::close(m_fd);
}

FolderLock::Taken FolderLock::create()
{
    const QByteArray name = QFile::encodeName(m_file);
    const QByteArray content = lockFileContents();
    // Written whole under a name of its own, then linked into place: the
    // link fails when a lock is there, and a kill at any instant leaves
    // either no lock file or a whole one.
    const QByteArray temp = name + '.' + QByteArray::number(qint64(::getpid())) + ".new";
    const int fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return Taken::Failed;
    if (!writeWholeLock(fd, content)) {
        ::close(fd);
        ::unlink(temp.constData());
        return Taken::Failed;
    }
    // The file's own lock, for as long as it is held, as QLockFile holds it:
    // no other copy removes it as stale meanwhile.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (::link(temp.constData(), name.constData()) == 0) {
        ::unlink(temp.constData());
        m_fd = fd;
        return Taken::Yes;
    }
    const int linkError = errno;
    ::close(fd);
    ::unlink(temp.constData());
    if (linkError == EEXIST)
        return Taken::Exists;
    // A file system without hard links: the file is made in place, alone.
    const int direct = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (direct < 0)
        return errno == EEXIST ? Taken::Exists : Taken::Failed;
    ::flock(direct, LOCK_EX | LOCK_NB);
    if (!writeWholeLock(direct, content)) {
        ::close(direct);
        ::unlink(name.constData());
        return Taken::Failed;
    }
    m_fd = direct;
    return Taken::Yes;
}

bool FolderLock::stale()
{
    m_pid = 0;
    m_host.clear();
    m_program.clear();
    const QLockFile reader(m_file);
    if (!reader.getLockInfo(&m_pid, &m_host, &m_program)) {
        m_pid = 0;
        const QFileInfo info(m_file);
        if (!info.exists())
            return true;  // let go of meanwhile
        // Empty or unreadable: a copy writing it is done within moments.
        const qint64 age = qAbs(info.lastModified().secsTo(QDateTime::currentDateTime()));
        return age > kUnreadableStaleSeconds;
    }
    if (heldFromAnotherHost())
        return false;
    return !lockHolderRuns(m_pid, m_program);
}

bool FolderLock::removeStale()
{
    const QByteArray name = QFile::encodeName(m_file);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    // A live process holding the file's own lock is no stale holder.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

void FolderLock::clearLeftovers()
{
    // "kavrindolo.lock.<pid>.new": the lock a start was writing when it was
    // killed, before it was linked into place. Nothing else ever removes it.
    const QFileInfo lock(m_file);
    const QDir folder = lock.absoluteDir();
    const QString prefix = lock.fileName() + QLatin1Char('.');
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*.new")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == qint64(::getpid()))
            continue;
        const QString path = folder.filePath(name);
        qint64 writtenPid = 0;
        QString host;
        QString program;
        if (QLockFile(path).getLockInfo(&writtenPid, &host, &program)) {
            // Another computer's start on a shared folder: only it can know.
            if (!host.isEmpty() && host != QSysInfo::machineHostName())
                continue;
            if (lockHolderRuns(pid, program))
                continue;
        } else {
            // Empty or cut: another computer's start may be writing it just
            // now, and a copy here that runs may too.
            const qint64 age = qAbs(QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()));
            if (age <= kUnreadableStaleSeconds || lockHolderRuns(pid, QString()))
                continue;
        }
        // Not while a live process holds the file's own lock.
        const QByteArray encoded = QFile::encodeName(path);
        const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(encoded.constData());
        ::close(fd);
    }
}

bool FolderLock::heldFromAnotherHost() const
{
    return !m_host.isEmpty() && m_host != QSysInfo::machineHostName();
}
