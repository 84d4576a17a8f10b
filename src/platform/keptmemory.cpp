#include "platform/keptmemory.h"

#include "platform/speedtricks.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
int s_active = 0;
bool s_giveBack = false;
}

KeptMemory::KeptMemory(After after)
    : m_kept(SpeedTricks::isOn(SpeedTrick::KeptMemory)), m_giveBack(after == After::GiveBack)
{
#ifdef __GLIBC__
    if (!m_kept)
        return;
    if (s_active++ == 0) {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    }
    s_giveBack = s_giveBack || m_giveBack;
#endif
}

KeptMemory::~KeptMemory()
{
#ifdef __GLIBC__
    if (m_kept && --s_active == 0) {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        if (s_giveBack)
            malloc_trim(0);
        s_giveBack = false;
    }
#endif
}

void KeptMemory::Tidy()
{
#ifdef __GLIBC__
    if (SpeedTricks::isOn(SpeedTrick::KeptMemory))
        malloc_trim(0);
#endif
}

void KeptMemory::MapAhead(qsizetype bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (s_active == 0 || bytes <= 0)
        return;
    // A block of the heap, its pages mapped in one call and handed back to
    // the heap, where the work's blocks are then cut from it.
    char* block = static_cast<char*>(std::malloc(size_t(bytes)));
    if (!block)
        return;
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(block) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(block) + quintptr(bytes)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_POPULATE_WRITE);
    std::free(block);
#else
    Q_UNUSED(bytes);
#endif
}
