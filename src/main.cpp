#include "app/appstart.h"
#include "app/appwiring.h"
#include "common/guibackend.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    GuiBackend::install();
    AppWiring::install();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!AppStart::run(arguments))
        return 1;
    return QApplication::exec();
}
