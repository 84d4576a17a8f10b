#include "app/start/appstart.h"
#include "app/start/appwiring.h"
#include "common/dialogs/guibackend.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrindolo"));
    // The windows are laid out in fixed positions for the program's dialog
    // font; its metric twin keeps captions whole whatever the desktop uses.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    GuiBackend::install();
    AppWiring::install();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!AppStart::run(arguments))
        return 1;
    return QApplication::exec();
}
