/*
 * Ends the program by closing the main database and then leaving the event loop, unless an
 * installed handler takes the call over.
 */
#include "app/start/programend.h"

#include "platform/database.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}
}

void ProgramEnd::setHandler(std::function<void(int)> h) { handler() = std::move(h); }

void ProgramEnd::now(int exitCode)
{
    // With a handler set, the database stays open and no loop is left.
    if (handler()) {
        handler()(exitCode);
        return;
    }
    Database::closeMain();
    // Without an application object, only the database is closed.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::exit(exitCode);
        // Also when no event loop runs yet: leave the first one at once.
        QMetaObject::invokeMethod(app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
    }
}
