#pragma once

// Named points in the writes that must survive a crash (the compaction swap,
// the communication run, the response reader). A fault test installs a
// handler, usually in a helper process that kills itself at the chosen point,
// to check that every instant leaves the data whole. Without a handler a
// point costs one test of a null pointer.
namespace FaultPoint {
using Handler = void (*)(const char* name);
void install(Handler handler);
void hit(const char* name);
}
