#pragma once
#include <future>
#include <utility>

#include "platform/speedtricks.h"

// Work of the start-up that needs neither the window system nor an object of
// the main thread, begun before the application connects to the window
// system and taken where the start needs its answer: the program folder's
// lock with the database password checked ahead, the font configuration, the
// fonts' list. Only the answer crosses to the main thread; what Qt ties to a
// thread (the database connection, every QObject) is made on the main
// thread. The work runs on a thread of its own; with KAV_NO_START_AHEAD set
// (speedtricks.h) it runs on the main thread when it is taken, with the
// same answer.
template <class Result>
class StartAhead
{
public:
    StartAhead() = default;
    template <class Work>
    explicit StartAhead(Work work)
        : m_answer(std::async(SpeedTricks::isOn(SpeedTrick::StartAhead) ? std::launch::async : std::launch::deferred,
                              std::move(work)))
    {
    }

    // Whether work was begun and its answer not yet taken.
    bool pending() const { return m_answer.valid(); }
    // Waits for the work (or does it, with the trick off) and gives its
    // answer once; an exception of the work is thrown here.
    Result take() { return m_answer.get(); }

private:
    std::future<Result> m_answer;
};

namespace StartAheadWork {
// Fontconfig's configuration and caches read (FcInit), which the fonts' list
// otherwise reads on the first window's first text. Fontconfig is the
// library Qt's font database reads on this system; the program does not
// link it itself, so it is looked up among the libraries already loaded, and
// where it is not there nothing is done.
void readFontConfiguration();
}
