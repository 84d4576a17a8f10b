/*
 * Hands one shared list of blocks to a writer thread per file, or writes them on the calling
 * thread when threads are switched off or cannot be started. The constructor starts the writers,
 * add() appends a block and wakes them, and finishWriting() marks the end and joins them. Read
 * whole() after finishWriting(), since the writers set their flags without the lock.
 */
#include "platform/streamedfiles.h"

#include "platform/safefilewrite.h"
#include "platform/speedtricks.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

struct StreamedFiles::State
{
    std::vector<std::unique_ptr<SafeFileWrite>> files;
    // Whether each file has taken every block given so far (false once it
    // failed).
    std::vector<char> whole;
    std::vector<std::thread> writers;
    std::mutex mutex;
    std::condition_variable more;
    QList<QByteArray> blocks;
    bool done = false;
    bool dropped = false;
    bool onThreads = true;

    // A file opened, written block by block as they come, and synced.
    void write(size_t i)
    {
        SafeFileWrite& f = *files[i];
        if (!f.open()) {
            // Elements of a vector of char are separate in memory, so each writer may set its own
            // flag without the lock; a vector of bool would pack them together.
            whole[i] = false;
            return;
        }
        for (qsizetype next = 0;; ++next) {
            QByteArray block;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // done alone does not end the loop: with 3 blocks given, a writer at next 2 still
                // takes block 2, and at next 3 it goes on to the sync.
                more.wait(lock, [&] { return dropped || done || next < blocks.size(); });
                if (dropped)
                    return;
                if (next == blocks.size())
                    break;
                // Taken under the lock because an append may move the list's storage; the slow
                // disk write below then runs without holding up add().
                block = blocks[next];
            }
            if (!f.write(block)) {
                whole[i] = false;
                return;
            }
            f.startDiskWrite();
        }
        if (!f.sync())
            whole[i] = false;
    }

    void stopWriters()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            dropped = true;
        }
        more.notify_all();
        for (std::thread& t : writers)
            t.join();
        writers.clear();
    }

    void openHere()
    {
        onThreads = false;
        dropped = false;
        for (size_t i = 0; i < files.size(); ++i)
            whole[i] = files[i]->open();
    }
};

StreamedFiles::StreamedFiles(const QStringList& paths) : m(std::make_unique<State>())
{
    for (const QString& path : paths) {
        m->files.push_back(std::make_unique<SafeFileWrite>(path));
        m->whole.push_back(1);
    }
    if (!SpeedTricks::isOn(SpeedTrick::WorkInParts)) {
        m->openHere();
        return;
    }
    try {
        for (size_t i = 0; i < m->files.size(); ++i)
            m->writers.emplace_back([this, i] { m->write(i); });
    } catch (...) {
        // No thread to be had: add() writes what the threads would.
        m->stopWriters();
        // The threads that did start may have opened their files, so these are cancelled before
        // openHere() opens them again.
        for (const auto& f : m->files)
            f->cancel();
        m->openHere();
    }
}

StreamedFiles::~StreamedFiles()
{
    // The writers use the State, so they must be joined before it is destroyed.
    m->stopWriters();
    // The files not committed are cancelled with their objects.
}

void StreamedFiles::add(const QByteArray& block)
{
    if (!m->onThreads) {
        for (size_t i = 0; i < m->files.size(); ++i)
            if (m->whole[i] && !m->files[i]->write(block))
                m->whole[i] = false;
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m->mutex);
        m->blocks << block;
    }
    m->more.notify_all();
}

void StreamedFiles::finishWriting()
{
    if (!m->onThreads) {
        for (size_t i = 0; i < m->files.size(); ++i)
            if (m->whole[i] && !m->files[i]->sync())
                m->whole[i] = false;
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m->mutex);
        m->done = true;
    }
    m->more.notify_all();
    for (std::thread& t : m->writers)
        t.join();
    m->writers.clear();
}

int StreamedFiles::count() const
{
    return int(m->files.size());
}

SafeFileWrite& StreamedFiles::file(int i)
{
    return *m->files[static_cast<size_t>(i)];
}

bool StreamedFiles::whole(int i) const
{
    return m->whole[static_cast<size_t>(i)] != 0;
}
