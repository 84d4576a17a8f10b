#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/starttrace.h"
#include "common/dialogs/guibackend.h"
#include "common/data/errorlog.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThread>

#include <thread>

int main(int argc, char** argv)
{
    // First of all: Qt's warnings while the application is built (a missing
    // XDG_RUNTIME_DIR, say) reach the error log too, held until the program
    // folder is known. A relative KAVRINDOLO_HOME is made absolute before
    // anything can change the working folder.
    ProgramFolder::fixAtStart();
    InstallQtMessageLog(false);
    StartTrace::begin();
    // This thread is the program's main thread: Qt takes the first thread
    // that asks, and the early start-up thread below must not be that one.
    QThread::currentThread();
    // The folder's lock, the database password's check and the reading of
    // the font configuration need no window system: they run while the
    // application connects to it.
    AppStart::beginEarly();
    QApplication app(argc, argv);
    StartTrace::mark("QApplication");
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    QtMessageLogFolderKnown();
    GuiBackend::installProgramFont();
    // The font database is read once, on the first window's first text; it
    // is read here on a thread of its own while the database opens, and the
    // first window finds it ready (its functions are thread-safe).
    std::thread fonts([] { QFontDatabase::families(); });
    StartTrace::mark("program font");
    GuiBackend::install();
    StartTrace::mark("dialogs, translations, keyboard rules");
    AppWiring::install();
    StartTrace::mark("windows registered");
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const bool started = AppStart::run(arguments);
    fonts.join();
    if (!started)
        return 1;
    return QApplication::exec();
}
