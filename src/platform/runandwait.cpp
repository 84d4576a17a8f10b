/*
 * Runs an outside program in a checked working folder and blocks until it ends. The name is
 * resolved to a path first; the wait is then cut into short slices, and between them the pulse
 * held in a function-local static gets its turn.
 */
#include "platform/runandwait.h"

#include "platform/failuretext.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
RunAndWaitPulse& currentPulse()
{
    static RunAndWaitPulse pulse = nullptr;
    return pulse;
}

QString resolve(const QString& program, const QString& workingFolder)
{
    if (program.contains(u'/'))
        return program;
    if (!workingFolder.isEmpty()) {
        const QFileInfo local(QDir(workingFolder).filePath(program));
        if (local.isFile() && local.isExecutable())
            return local.absoluteFilePath();
    }
    const QString onPath = QStandardPaths::findExecutable(program);
    // A name found nowhere goes back unchanged, so the start itself fails and supplies the reason.
    return onPath.isEmpty() ? program : onPath;
}
}

bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder, QString* error)
{
    if (error)
        error->clear();
    if (workingFolder.isEmpty() || !QFileInfo(workingFolder).isDir()) {
        if (error)
            *error = QStringLiteral("Folder kerja tidak ada: %1").arg(workingFolder);
        return false;
    }
    QProcess process;
    process.setProgram(resolve(program, workingFolder));
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child meets end of file at once if it reads its input, rather than holding the wait
    // open.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(program, FailureText::ofProcess(process));
        return false;
    }
    while (!process.waitForFinished(20)) {
        // waitForFinished also answers false for a process that is no longer running; without this
        // check the loop would not end.
        if (process.state() == QProcess::NotRunning)
            break;
        if (RunAndWaitPulse pulse = currentPulse())
            pulse();
    }
    return true;
}

void SetRunAndWaitPulse(RunAndWaitPulse pulse)
{
    currentPulse() = pulse;
}
