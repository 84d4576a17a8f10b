#pragma once
#include <QByteArray>
#include <QStringList>

#include <memory>

class SafeFileWrite;

// Files written whole (SafeFileWrite) with the same bytes, given block by
// block while the later blocks are still being formed: each file on a
// thread of its own writes every block as it comes and starts the disk's
// write of it, so that once the last block is given little is left but the
// sync. Nothing is put in place here: the caller commits the files, in its
// order, after finishWriting(); dropped before, the temporary files go with
// it. With KAV_NO_WORK_IN_PARTS set (speedtricks.h) the blocks are written
// by add() itself, on the calling thread.
class StreamedFiles
{
public:
    explicit StreamedFiles(const QStringList& paths);
    ~StreamedFiles();
    StreamedFiles(const StreamedFiles&) = delete;
    StreamedFiles& operator=(const StreamedFiles&) = delete;

    // The next block of every file; called by one thread at a time.
    void add(const QByteArray& block);
    // Waits until every file has taken every block and been synced, or has
    // failed (its SafeFileWrite tells why).
    void finishWriting();

    int count() const;
    SafeFileWrite& file(int i);
    // Whether the file took every block and was synced.
    bool whole(int i) const;

private:
    struct State;
    std::unique_ptr<State> m;
};
