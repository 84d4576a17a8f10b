#pragma once
#include <QApplication>

// What a window hands a long run of the library as its progress callback:
// pending events are handled, so the window repaints its progress and stays
// answering. The library below the windows never runs the event loop
// itself; only a window, which knows it is on show, lets events through.
inline void LetEventsThrough()
{
    if (QCoreApplication::instance())
        QApplication::processEvents();
}
