#pragma once
#include "testhome.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <functional>

// Kill-point runs: the crash helper (CRASH_HELPER, defined by the test's
// target) runs one writing action of the program in a folder and kills
// itself (SIGKILL) at the n-th time the action reaches a fault point; the
// test then looks at what the crash left and runs the program again.
namespace KillPoints {

struct HelperRun
{
    bool finished = false;  // the helper ended within the time-out
    bool crashed = false;   // it was killed at the point
    int exitCode = -1;      // 3: the action ended before the n-th point
    QString out;            // its error output
};

#ifdef CRASH_HELPER
inline HelperRun killAt(const TestHome& home, const QString& point, int n, const QStringList& action)
{
    QProcess p;
    p.start(QStringLiteral(CRASH_HELPER), QStringList{home.path(), point, QString::number(n)} + action);
    HelperRun r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Kills the action at each of its points in turn, n = 1, 2, ...: for every
// n a fresh program folder is made ready by `setUp`, the helper runs the
// action killed at the n-th `point`, and `check` looks at what is left (in
// this process, the folder's database open as cnMain). Stops when the action
// ends before its n-th point. Returns the number of points killed; -1 after
// a failure (the test has failed then).
inline int killAtEachPoint(const QString& point, const QStringList& action, const std::function<void(TestHome&)>& setUp,
                           const std::function<void(TestHome&, int n)>& check, int limit = 300)
{
    for (int n = 1; n <= limit; ++n) {
        TestHome home;
        setUp(home);
        if (QTest::currentTestFailed())
            return -1;
        const HelperRun r = killAt(home, point, n, action);
        if (!r.finished) {
            QTest::qFail(qPrintable(QStringLiteral("point %1: the helper did not end").arg(n)), __FILE__, __LINE__);
            return -1;
        }
        if (!r.crashed) {
            if (r.exitCode != 3) {
                QTest::qFail(qPrintable(QStringLiteral("point %1: helper exit %2: %3").arg(n).arg(r.exitCode).arg(r.out)),
                             __FILE__, __LINE__);
                return -1;
            }
            return n - 1;
        }
        check(home, n);
        if (QTest::currentTestFailed())
            return -1;
    }
    QTest::qFail("the action never ended", __FILE__, __LINE__);
    return -1;
}
#endif

// The number of messages waiting in the stand-in translator's queue of the
// folder's TRENVIK/; -1 when it cannot be asked.
inline int waitingMessages(const TestHome& home)
{
    QProcess p;
    p.setWorkingDirectory(home.file(QStringLiteral("TRENVIK")));
    p.start(home.file(QStringLiteral("TRENVIK/Trenvik")), {});
    if (!p.waitForFinished(20000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(": (\\d+) message")).match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
}
