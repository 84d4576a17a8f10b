#include "app/start/appstart.h"

#include "app/start/frmlogin.h"
#include "app/start/frmregistrasi.h"
#include "app/start/startup.h"
#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QWidget>

namespace {
void showFatal(const KavError& e)
{
    MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
           MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, AppTitle());
}
}

QWidget* AppStart::run(const QStringList& arguments)
{
    QWidget* first = nullptr;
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
