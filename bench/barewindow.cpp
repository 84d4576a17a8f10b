// A bare Qt window: the start-up every Qt program pays (Qt loaded, the
// platform plugin, one widget window shown). bench_startup starts it turn
// about with the program, so the program's start-up is also given as a
// ratio to it, which a busy machine moves far less than the times.
// barewindow shows an empty widget; barewindow_text (KAV_BARE_TEXT) a label
// and a button, so it also pays for the fonts every window with text needs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(320, 200);
#ifdef KAV_BARE_TEXT
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("User Name:")));
    layout->addWidget(new QPushButton(QStringLiteral("&Login")));
#endif
    w.show();
    return QApplication::exec();
}
