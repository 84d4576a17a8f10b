#pragma once

// Keeps freed memory in the process while long work runs. The C library
// hands large blocks back to the system when they are freed and trims the
// heap's top, so work that frees and takes memory again (the pages of a
// report) pays a page fault for every page it takes afresh. While a
// KeptMemory lives, large blocks come from the heap and freed memory stays;
// when the last one goes, the thresholds the C library ran with before come
// back. Nothing changes where the C library is not glibc.
class KeptMemory
{
public:
    KeptMemory();
    ~KeptMemory();
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;

    // Joins the free blocks a day's work leaves scattered through the heap
    // and hands the free memory back to the system: after a big window or a
    // long report, and before long work that takes many small blocks (the
    // print of a long report), where taking a block is quick again.
    static void Tidy();
};
