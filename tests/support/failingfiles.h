#pragma once
#include "platform/faultpoint.h"
#include "platform/kaverror.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <sys/resource.h>

// A disk that refuses the writes of plain files: from the n-th write or
// sync of a file written whole ("file.write", "file.flush") on, every one
// fails with the error chosen, as a disk that has filled up does. The
// database's own files are left alone.
namespace FailingFiles {
inline int g_failFrom = 0;
inline std::atomic<int> g_calls = 0;  // files may be written on threads
inline int g_error = ENOSPC;

inline int failing(const char* name)
{
    if (std::strncmp(name, "file.", 5) != 0 || std::strcmp(name, "file.commit") == 0)
        return 0;
    return ++g_calls >= g_failFrom ? g_error : 0;
}

// Armed while it lives.
struct Armed
{
    explicit Armed(int n, int error = ENOSPC)
    {
        g_calls = 0;
        g_failFrom = n;
        g_error = error;
        FaultPoint::installFailure(failing);
    }
    ~Armed() { FaultPoint::installFailure(nullptr); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    // The points asked so far.
    int calls() const { return g_calls; }
};

// The bytes of a file; nullopt when it is absent.
inline std::optional<QByteArray> contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Whether the text tells a full disk, with what to do.
inline bool tellsDiskFull(const QString& text)
{
    return text.contains(QStringLiteral("Disk penuh: ")) && text.contains(QStringLiteral("Kosongkan ruang pada disk"));
}

// The largest file this process may write, while it lives: a write beyond
// it fails as on a full disk (EFBIG instead of ENOSPC), a real refusal of
// the system without the failing-disk layer.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// Runs `action` with the disk failing from its n-th point on, for n = 1, 2,
// ... until a run passes all its points; after each failed run `check(n)`
// looks at what is left (the action's own way of telling the failure, the
// files unchanged). Every error is tried: ENOSPC at odd n, EIO at even.
// Returns the number of points, -1 when a run asked no point at all.
inline int failAtEachPoint(const std::function<void()>& setUp, const std::function<void()>& action,
                           const std::function<void(int n)>& check, int limit = 200)
{
    for (int n = 1; n <= limit; ++n) {
        setUp();
        if (QTest::currentTestFailed())
            return -1;
        int calls = 0;
        {
            Armed disk(n, n % 2 ? ENOSPC : EIO);
            action();
            calls = disk.calls();
        }
        if (calls < n)
            return n == 1 ? -1 : n - 1;
        check(n);
        if (QTest::currentTestFailed()) {
            qWarning("failing from point %d", n);
            return -1;
        }
    }
    return limit;
}

// Puts `bytes` at `path` (nullopt: no file there).
inline void putFile(const QString& path, const std::optional<QByteArray>& bytes)
{
    QFile::remove(path);
    if (!bytes)
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size())
        QTest::qFail("the file could not be put", __FILE__, __LINE__);
}

// A writer that throws its errors, failing at each of its points in turn:
// every time it throws a full disk naming the file and leaves `path` as
// `before` had it, with no temporary file beside it; the run that passes
// every point leaves `path` changed. Returns the number of points.
inline int refusedAtEachPoint(const QString& path, const std::optional<QByteArray>& before,
                              const std::function<void()>& write)
{
    QString told;
    const QString name = QFileInfo(path).fileName();
    const int points = failAtEachPoint(
        [&] {
            putFile(path, before);
            told.clear();
        },
        [&] {
            try {
                write();
            } catch (const KavError& e) {
                told = e.description();
            }
        },
        [&](int n) {
            QVERIFY2(tellsDiskFull(told), qPrintable(QStringLiteral("point %1: %2").arg(n).arg(told)));
            QVERIFY2(told.contains(name), qPrintable(told));
            QVERIFY2(contentOf(path) == before, qPrintable(QStringLiteral("point %1: %2 changed").arg(n).arg(name)));
            const QStringList beside =
                QFileInfo(path).dir().entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
            QVERIFY2(beside.isEmpty(), qPrintable(beside.join(u' ')));
        });
    if (points > 0 && contentOf(path) == before)
        QTest::qFail("the write that passed every point left the file as it was", __FILE__, __LINE__);
    return points;
}
}
