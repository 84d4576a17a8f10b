#include "app/start/appstart.h"

#include "app/start/frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "app/start/startup.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frma_bar.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QWidget>

namespace {
// An upgrade of the database that runs for seconds (one that indexes every
// stored document, say) shows the please-wait panel and the wait cursor, so
// the program is seen at work; a panel some other work opened is left to it.
void showUpgradeRunning(bool running)
{
    static bool ours = false;
    if (running) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ours = !frmA_bar::openInstance();
        if (ours) {
            // The upgrade holds the program until it ends: the panel is
            // painted before it starts, once the window system shows it.
            frmA_bar* bar = frmA_bar::instance();
            bar->show();
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 500 && !(bar->windowHandle() && bar->windowHandle()->isExposed()))
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            bar->repaint();
        }
        QApplication::processEvents();
        return;
    }
    if (ours) {
        if (frmA_bar* bar = frmA_bar::openInstance())
            bar->max_br();
        ours = false;
    }
    QApplication::restoreOverrideCursor();
}

void showFatal(const KavError& e)
{
    MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, AppTitle());
}
}

QWidget* AppStart::run(const QStringList& arguments)
{
    QWidget* first = nullptr;
    Database::setUpgradeNotice(showUpgradeRunning);
    try {
        Startup::openWorkingDatabase(arguments);
        if (Startup::isFreshInstallation()) {
            auto* identity = new frmRegistrasi;
            identity->setAttribute(Qt::WA_DeleteOnClose);
            first = identity;
        } else {
            Startup::ensureErrlog();
            auto* login = new frmLogin;
            login->setAttribute(Qt::WA_DeleteOnClose);
            first = login;
        }
    } catch (const KavError& e) {
        delete first;
        showFatal(e);
        Database::closeMain();
        return nullptr;
    }
    first->show();
    return first;
}
