#include "guitest.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

void WindowTest::init()
{
    // All but what the offscreen platform of the tests says of itself: it
    // cannot raise a window or grab the mouse as a desktop does, which the
    // program asks of every desktop.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

QList<QAction*> TestMainWindow::mainMenus() const { return menuBar()->actions(); }
