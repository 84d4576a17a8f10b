#pragma once
#include <QApplication>

#include "platform/database.h"

// What a window hands a long run of the library as its progress callback:
// pending events are handled, so the window repaints its progress and stays
// answering. The library below the windows never runs the event loop
// itself; only a window, which knows it is on show, lets events through.
//
// While the run holds a transaction on cnMain, the user's clicks and keys
// wait for its end: work they start would join that transaction and go
// with its rollback. Painting and timers still run (the timed runs look at
// Transaction::IsOpen themselves).
inline void LetEventsThrough()
{
    if (!QCoreApplication::instance())
        return;
    QApplication::processEvents(Transaction::IsOpen() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}
