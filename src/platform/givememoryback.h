#pragma once

// Hands the memory the C library keeps after frees back to the system: after
// a big window closes or a long report is painted, a clerk's day of work
// would otherwise leave megabytes of freed memory in the process. Nothing
// happens where the C library is not glibc.
void GiveMemoryBack();
