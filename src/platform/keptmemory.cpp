#include "platform/keptmemory.h"

#include <QByteArray>
#include <QList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
int s_active = 0;

#ifdef __GLIBC__
// The thresholds the C library runs with: its own (128 KiB each), or those
// the environment gave it when the process started. glibc has no call that
// tells them, so they are read where it reads them.
struct MallocThresholds
{
    int mmap = 128 * 1024;
    int trim = 128 * 1024;
};

MallocThresholds foundThresholds()
{
    MallocThresholds t;
    auto number = [](const QByteArray& text, int& to) {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        if (ok && v >= 0)
            to = v;
    };
    // GLIBC_TUNABLES=glibc.malloc.mmap_threshold=N:glibc.malloc.trim_threshold=N
    for (const QByteArray& item : qgetenv("GLIBC_TUNABLES").split(':')) {
        if (item.startsWith("glibc.malloc.mmap_threshold="))
            number(item.mid(item.indexOf('=') + 1), t.mmap);
        else if (item.startsWith("glibc.malloc.trim_threshold="))
            number(item.mid(item.indexOf('=') + 1), t.trim);
    }
    if (qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_"))
        number(qgetenv("MALLOC_MMAP_THRESHOLD_"), t.mmap);
    if (qEnvironmentVariableIsSet("MALLOC_TRIM_THRESHOLD_"))
        number(qgetenv("MALLOC_TRIM_THRESHOLD_"), t.trim);
    return t;
}

MallocThresholds s_found;
#endif
}  // namespace

KeptMemory::KeptMemory()
{
#ifdef __GLIBC__
    if (s_active++ == 0) {
        s_found = foundThresholds();
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    }
#endif
}

KeptMemory::~KeptMemory()
{
#ifdef __GLIBC__
    if (--s_active == 0) {
        mallopt(M_MMAP_THRESHOLD, s_found.mmap);
        mallopt(M_TRIM_THRESHOLD, s_found.trim);
    }
#endif
}

void KeptMemory::Tidy()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
