#pragma once
#include <QApplication>

#include "common/dialogs/workguard.h"
#include "platform/database.h"

// What a window hands a long run of the library as its progress callback:
// pending events are handled, so the window repaints its progress and stays
// answering. The library below the windows never runs the event loop
// itself; only a window, which knows it is on show, lets events through.
//
// While work runs under a WorkGuard, the guard drops the user's clicks and
// keys: only painting and timers pass (and a timer that starts work waits).
// While a run holds a transaction on cnMain outside a guard, the user's
// clicks and keys wait for its end: work they start would join that
// transaction and go with its rollback.
inline void LetEventsThrough()
{
    if (!QCoreApplication::instance())
        return;
    QApplication::processEvents(!WorkGuard::Running() && Transaction::IsOpen() ? QEventLoop::ExcludeUserInputEvents
                                                                               : QEventLoop::AllEvents);
}
