#pragma once
#include <functional>

// Long work cut into parts that run at once: part(0) on the calling thread,
// every other part on a thread of its own. Returns when every part is done.
// When parts throw, the exception of the lowest-numbered part that threw is
// thrown again here, so that work which stops at its first fault reports the
// same fault as when its parts ran one after another.
// With KAV_NO_WORK_IN_PARTS set (speedtricks.h) every part runs on the
// calling thread, one after another in their order, with the same faults.
void RunInParts(int parts, const std::function<void(int part)>& part);

// How many parts of at least `perPart` items `items` items are cut into, at
// most `most` and no more than the processor runs at once; 1 for a few,
// and 1 with KAV_NO_WORK_IN_PARTS set.
int PartsFor(long long items, long long perPart, int most);
