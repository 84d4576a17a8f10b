#include "common/data/errorlog.h"

#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& logLock()
{
    static QMutex lock;
    return lock;
}

// Appends one line; never throws, never shows anything.
void appendLine(QString line)
{
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString file = ErrorLogFile();
    const QMutexLocker locker(&logLock());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    log.write(line.toUtf8() + "\r\n");
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QtMessageHandler previousHandler = nullptr;
// A message that writing the log itself raises is not logged again.
thread_local bool inHandler = false;

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!inHandler && type != QtDebugMsg && type != QtInfoMsg) {
        inHandler = true;
        const char* kind = type == QtWarningMsg ? "warning" : type == QtCriticalMsg ? "critical" : "fatal";
        const QString category = context.category && *context.category ? QString::fromUtf8(context.category)
                                                                         : QStringLiteral("default");
        appendLine(now() + u' ' + QLatin1String(kind) + u' ' + category + QStringLiteral(": ") + message);
        inHandler = false;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

QString ErrorLogFile()
{
    return ProgramFolder::file(QStringLiteral("errlog/kavrindolo.log"));
}

void LogError(const QString& where, const KavError& error)
{
    appendLine(now() + u' ' + where + QStringLiteral(": ") + QString::number(error.number()) + QStringLiteral(" - ")
               + error.description() + QStringLiteral(" (") + error.source() + u')');
}

void InstallQtMessageLog()
{
    static QMutex once;
    const QMutexLocker locker(&once);
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(logQtMessage);
}
