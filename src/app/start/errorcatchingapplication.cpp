#include "app/start/errorcatchingapplication.h"

#include "common/data/errorlog.h"
#include "common/dialogs/dialogseam.h"
#include "platform/kaverror.h"

#include <functional>

namespace {
// The box is shown from inside the handler that caught the error: an error
// while showing it (a box that cannot be made) must not leave this handler,
// which would end the program after all. It goes to the error log instead.
void showEscapedError(const std::function<void()>& show, const KavError& error)
{
    try {
        show();
    } catch (const std::exception&) {
        LogError(QStringLiteral("Kotak kesalahan"), error);
    }
}
}  // namespace

ErrorCatchingApplication::ErrorCatchingApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool ErrorCatchingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const KavError& e) {
        showEscapedError([&e] { ShowErrorMessage(e); }, e);
    } catch (const std::exception& e) {
        // As the toolbars tell an error that is not the program's own.
        const QString text = QString::fromLocal8Bit(e.what());
        showEscapedError([&text] { ShowErrorMessage(0, text); }, KavError(0, text));
    }
    return true;
}
