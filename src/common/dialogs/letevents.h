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
// Only a run lets events through, and its guard decides what passes: while
// work runs under a WorkGuard the guard drops the user's clicks and keys
// (they are not kept for later), so painting and timers pass, and a timer
// that starts work waits. Outside a guard nothing is let through: the
// events wait until the caller returns to the event loop, so no click is
// handled in the middle of an action.
inline void LetEventsThrough()
{
    if (!QCoreApplication::instance() || !WorkGuard::Running())
        return;
    QApplication::processEvents();
}
