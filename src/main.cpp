#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "app/start/errorcatchingapplication.h"
#include "app/start/starttrace.h"
#include "common/dialogs/guibackend.h"
#include "common/data/errorlog.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QTimer>

namespace {
// KAVRINDOLO_END_AFTER_START set (to anything but empty or 0): the program
// ends as soon as its first window is shown, the way it ends when closed;
// for a start-up checked from outside, without a user at the screen.
bool endAfterStart()
{
    const QByteArray value = qgetenv("KAVRINDOLO_END_AFTER_START");
    return !value.isEmpty() && value != "0";
}
}  // namespace

int main(int argc, char** argv)
{
    // First of all: Qt's warnings while the application is built (a missing
    // XDG_RUNTIME_DIR, say) reach the error log too, held until the program
    // folder is known. A relative KAVRINDOLO_HOME is made absolute before
    // anything can change the working folder.
    ProgramFolder::fixAtStart();
    InstallQtMessageLog(false);
    StartTrace::begin();
    // An error a handler lets escape is told in the error box, not an end.
    ErrorCatchingApplication app(argc, argv);
    StartTrace::mark("QApplication");
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    QtMessageLogFolderKnown();
    GuiBackend::installProgramFont();
    StartTrace::mark("program font");
    GuiBackend::install();
    StartTrace::mark("dialogs, translations, keyboard rules");
    AppWiring::install();
    StartTrace::mark("windows registered");
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const bool started = AppStart::run(arguments);
    if (!started)
        return 1;
    if (endAfterStart())
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = QApplication::exec();
    StartTrace::mark("end");
    return code;
}
