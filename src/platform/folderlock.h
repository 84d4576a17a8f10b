#pragma once
#include <QString>

// One program per program folder. Two copies on one folder would each queue
// the same document and fight over the database, so the program and the
// set-up tool hold a lock file in the folder (kavrindolo.lock) for as long as
// they run. The file names the process that holds it (in QLockFile's layout,
// so a copy of any build reads it); a lock whose process is gone (the program
// was killed, the machine went down) is stale and is taken over. A lock held
// from another computer (a shared folder) is never taken over: only a person
// can know that that copy no longer runs.
//
// The file appears whole or not at all: it is written under a name of its
// own and linked into place, so a start killed at any instant leaves no
// empty lock; the file under its own name that such a start leaves behind is
// removed by the next start. An empty or unreadable lock file (a copy of an older build
// killed while it wrote, a cut power) is stale once it is older than
// kUnreadableStaleSeconds: a copy writing its lock takes a moment, not that
// long, and it holds the file's own lock (flock) meanwhile, which the take-over
// respects.
class FolderLock
{
public:
    static constexpr const char* kFileName = "kavrindolo.lock";
    static constexpr int kUnreadableStaleSeconds = 10;

    enum class State
    {
        Held,           // this process holds the folder
        HeldElsewhere,  // another running copy holds it (or the file is too young to be judged)
        Failed,         // the lock file cannot be made (a folder that cannot be written)
    };

    // Tries once to take the folder's lock (the file kFileName, or another
    // name for a lock of one kind of work in a shared folder); it is held for
    // as long as the object lives.
    explicit FolderLock(const QString& folder, const QString& fileName = QString::fromLatin1(kFileName));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return m_state; }
    QString file() const { return m_file; }
    // Who holds it (HeldElsewhere): the process number, the computer and the program.
    qint64 holderPid() const { return m_pid; }
    QString holderHost() const { return m_host; }
    QString holderProgram() const { return m_program; }
    // Whether the holder runs on another computer.
    bool heldFromAnotherHost() const;
    // Whether the lock file that blocks names no process (empty or not
    // readable), yet is too young to be taken as stale.
    bool holderUnknown() const { return m_state == State::HeldElsewhere && m_pid <= 0; }

private:
    enum class Taken { Yes, Exists, Failed };
    Taken create();
    // Whether the existing lock file belongs to no running copy; fills in
    // who holds it.
    bool stale();
    // Removes a stale lock file unless a live process holds the file's own lock.
    bool removeStale();
    // Removes the half-made lock files ("kavrindolo.lock.<pid>.new") of
    // starts killed before their lock was linked into place: those of this
    // computer whose process no longer runs (an empty one once it is older
    // than kUnreadableStaleSeconds).
    void clearLeftovers();

    State m_state = State::Failed;
    QString m_file;
    int m_fd = -1;
    qint64 m_pid = 0;
    QString m_host;
    QString m_program;
};
