#include "common/data/errorlog.h"

#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace {
QMutex& logLock()
{
    static QMutex lock;
    return lock;
}

// Appends one line; never throws, never shows anything. False when the
// log cannot be written (errlog/ missing and not made, read-only, full).
bool appendLine(QString line)
{
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString file = ErrorLogFile();
    const QMutexLocker locker(&logLock());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    return log.write(bytes) == bytes.size() && log.flush();
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QtMessageHandler previousHandler = nullptr;
// A message that writing the log itself raises is not logged again.
thread_local bool inHandler = false;

// The messages Qt gives before the program folder is known (the application
// object is built after the handler is installed, and the folder of the
// program file is known only then), held until it is.
struct HeldMessages
{
    QMutex lock;
    bool folderKnown = false;
    QStringList lines;
};
HeldMessages& heldQtMessages()
{
    static HeldMessages h;
    return h;
}
constexpr int kMostHeldMessages = 500;

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!inHandler && type != QtDebugMsg && type != QtInfoMsg) {
        inHandler = true;
        const char* kind = type == QtWarningMsg ? "warning" : type == QtCriticalMsg ? "critical" : "fatal";
        const QString category = context.category && *context.category ? QString::fromUtf8(context.category)
                                                                         : QStringLiteral("default");
        const QString line = now() + u' ' + QLatin1String(kind) + u' ' + category + QStringLiteral(": ") + message;
        bool write = true;
        {
            HeldMessages& h = heldQtMessages();
            const QMutexLocker locker(&h.lock);
            if (!h.folderKnown) {
                if (h.lines.size() < kMostHeldMessages)
                    h.lines << line;
                write = false;
            }
        }
        if (write)
            appendLine(line);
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

bool LogError(const QString& where, const KavError& error)
{
    return appendLine(now() + u' ' + where + QStringLiteral(": ") + QString::number(error.number())
                      + QStringLiteral(" - ") + error.description() + QStringLiteral(" (") + error.source() + u')');
}

void InstallQtMessageLog(bool folderKnown)
{
    {
        static QMutex once;
        const QMutexLocker locker(&once);
        static bool installed = false;
        if (!installed) {
            installed = true;
            previousHandler = qInstallMessageHandler(logQtMessage);
        }
    }
    if (folderKnown)
        QtMessageLogFolderKnown();
}

void QtMessageLogFolderKnown()
{
    QStringList lines;
    {
        HeldMessages& h = heldQtMessages();
        const QMutexLocker locker(&h.lock);
        h.folderKnown = true;
        lines.swap(h.lines);
    }
    for (const QString& line : lines)
        appendLine(line);
}
