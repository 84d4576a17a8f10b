/*
 * Runs an outside program and holds the calling thread until it ends. The result tells only
 * whether it started, not its exit code.
 */
#include "app/runandwait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString resolve(const QString& program, const QString& workingFolder)
{
    // A name with a slash is taken as a path and is not searched for.
    if (program.contains(u'/'))
        return program;
    if (!workingFolder.isEmpty()) {
        const QFileInfo local(QDir(workingFolder).filePath(program));
        if (local.isFile() && local.isExecutable())
            return local.absoluteFilePath();
    }
    const QString onPath = QStandardPaths::findExecutable(program);
    // An unfound name is passed on unchanged, so the failure shows up at waitForStarted.
    return onPath.isEmpty() ? program : onPath;
}
}

bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Handles pending events, such as repaints, before the thread blocks.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    QProcess process;
    process.setProgram(resolve(program, workingFolder));
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // A program that reads its input gets end of file at once instead of waiting for typing.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    // Blocks this thread: no input, no timers, as long as the program runs.
    process.waitForFinished(-1);
    return true;
}
