#pragma once
#include <QtGlobal>

// Keeps freed memory in the process while long work runs. The C library
// hands large blocks back to the system when they are freed and trims the
// heap's top, so work that frees and takes memory again (the pages of a
// report, the rows of a message) pays a page fault for every page it takes
// afresh, which on a loaded machine costs more than the work. While a
// KeptMemory lives, large blocks come from the heap and freed memory stays;
// when the last one goes the library returns to its usual thresholds.
// Nothing changes where the C library is not glibc, nor while
// KAV_NO_KEPT_MEMORY is set (speedtricks.h): then every member here does
// nothing, and the C library keeps its own ways.
class KeptMemory
{
public:
    enum class After { KeepHeap, GiveBack };
    // GiveBack hands the freed memory back to the system at once when the
    // last KeptMemory goes (the pages of a long report: tens of megabytes).
    explicit KeptMemory(After after = After::KeepHeap);
    ~KeptMemory();
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;

    // Joins the free blocks a day's work leaves scattered through the heap
    // and hands the free memory back: long work that takes many small blocks
    // (the print of a long report) starts from a tidy heap, where taking a
    // block is quick again.
    static void Tidy();

    // While memory is kept: maps `bytes` of the heap in one step, so the
    // blocks the work takes next are cut from pages already there.
    static void MapAhead(qsizetype bytes);

private:
    bool m_kept;
    bool m_giveBack;
};
