// Linked into every test program that shows windows: a box or modal window
// asked while this process holds the working database's write lock fails the
// test function that asked it, with the box's text. Such a box waits for the
// clerk with the lock held, and every other copy's write waits (and gives up)
// meanwhile; a refusal decided in a transaction is shown with LaterBox after
// it has ended.
#include "common/dialogs/dialogseam.h"

#include <QTest>

namespace {
const bool kavBoxUnderLockWatched = [] {
    DialogSeam::setWriteLockWatch([](const DialogRequest& r) {
        const QString what = r.kind == DialogRequest::Modal
            ? QStringLiteral("window %1").arg(r.windowName)
            : QStringLiteral("box \"%1\"").arg(r.prompt.isEmpty() ? r.title : r.prompt);
        const QByteArray text = QStringLiteral("A %1 was shown while the write lock was held").arg(what).toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    });
    return true;
}();
}
