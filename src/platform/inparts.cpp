/*
 * Runs work on short-lived threads and joins them before a part's error is rethrown. PartsFor
 * works out a count that RunInParts can take. Each part writes only its own error slot, so no lock
 * is needed.
 */
#include "platform/inparts.h"

#include "platform/speedtricks.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

void RunInParts(int parts, const std::function<void(int part)>& part)
{
    if (parts <= 1) {
        part(0);
        return;
    }
    std::vector<std::exception_ptr> errors(static_cast<size_t>(parts));
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(parts - 1));
    auto run = [&](int i) {
        try {
            part(i);
        } catch (...) {
            // An exception escaping a thread would end the program, so it waits here.
            errors[static_cast<size_t>(i)] = std::current_exception();
        }
    };
    const bool onThreads = SpeedTricks::isOn(SpeedTrick::WorkInParts);
    try {
        for (int i = 1; onThreads && i < parts; ++i)
            threads.emplace_back(run, i);
    } catch (...) {
        // No thread to be had: the parts not started run here, below.
    }
    run(0);
    // With 4 parts and the third thread refused, size() is 2, so only part 3 runs here.
    for (int i = int(threads.size()) + 1; i < parts; ++i)
        run(i);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

int PartsFor(long long items, long long perPart, int most)
{
    if (!SpeedTricks::isOn(SpeedTrick::WorkInParts))
        return 1;
    const long long byItems = perPart > 0 ? items / perPart : 1;
    const int processors = std::max(1, QThread::idealThreadCount());
    // 250 items at 100 a part allow 2 parts; 99 allow 0, raised to 1.
    return int(std::max(1LL, std::min({byItems, static_cast<long long>(most), static_cast<long long>(processors)})));
}
