#pragma once
#include <QApplication>

#include "common/dialogs/workguard.h"

// What a window hands a long run of the library as its progress callback:
// pending events are handled, so the window repaints its progress and stays
// answering. The library below the windows never runs the event loop
// itself; this is the one place of the program that lets pending events
// through (the progress window and the run guard call it), so no handler
// runs between a check and the action it guards except here.
//
// Letting events through never lets the user's input through:
//   - while work runs under a WorkGuard, the guard drops the user's clicks
//     and keys (they are not kept for later); painting and timers pass, and
//     a timer that starts work waits;
//   - outside a guard, the clicks and keys wait in the window system's queue
//     until the caller returns to the event loop: a click handled in the
//     middle of a run would act on what the run is changing, or join a
//     transaction the run holds and go with its rollback.
inline void LetEventsThrough()
{
    if (!QCoreApplication::instance())
        return;
    QApplication::processEvents(WorkGuard::Running() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}
