#pragma once
#include <QString>

#include <memory>

class QLockFile;

// One program per program folder. Two copies on one folder would each queue
// the same document and fight over the database, so the program and the
// set-up tool hold a lock file in the folder (kavrindolo.lock) for as long as
// they run. The file names the process that holds it; a lock whose process
// is gone (the program was killed, the machine went down) is stale and is
// taken over. A lock held from another computer (a shared folder) is never
// taken over: only a person can know that that copy no longer runs.
class FolderLock
{
public:
    static constexpr const char* kFileName = "kavrindolo.lock";

    enum class State
    {
        Held,           // this process holds the folder
        HeldElsewhere,  // another running copy holds it
        Failed,         // the lock file cannot be made (a folder that cannot be written)
    };

    // Tries once to take the folder's lock; it is held for as long as the
    // object lives.
    explicit FolderLock(const QString& folder);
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

private:
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Failed;
    QString m_file;
    qint64 m_pid = 0;
    QString m_host;
    QString m_program;
};
