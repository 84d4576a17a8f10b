#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "common/dialogs/guibackend.h"
#include "common/data/errorlog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    InstallQtMessageLog();
    GuiBackend::installProgramFont();
    GuiBackend::install();
    AppWiring::install();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!AppStart::run(arguments))
        return 1;
    return QApplication::exec();
}
