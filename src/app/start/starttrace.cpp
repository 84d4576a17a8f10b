#include "app/start/starttrace.h"

#include <QtGlobal>

#include <cstdio>
#include <ctime>

namespace {
struct Trace
{
    bool on = false;
    qint64 zero = 0;  // CLOCK_MONOTONIC, in nanoseconds
};

Trace& trace()
{
    static Trace t;
    return t;
}

qint64 now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
}  // namespace

void StartTrace::begin()
{
    Trace& t = trace();
    const QByteArray value = qgetenv("KAVRINDOLO_START_TRACE");
    t.on = !value.isEmpty() && value != "0";
    if (!t.on)
        return;
    // A launcher that gives its own clock (CLOCK_MONOTONIC in nanoseconds,
    // taken just before it started the program) has the marks counted from
    // then, so they include the process start and the loading of libraries.
    bool given = false;
    const qint64 launched = value.toLongLong(&given);
    t.zero = given && launched > 1 ? launched : now();
    if (given && launched > 1)
        mark("main");
}

void StartTrace::mark(const char* what)
{
    Trace& t = trace();
    if (!t.on)
        return;
    std::fprintf(stderr, "start-trace %8.2f %s\n", double(now() - t.zero) / 1e6, what);
    std::fflush(stderr);
}
