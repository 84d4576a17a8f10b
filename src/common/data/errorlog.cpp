#include "common/data/errorlog.h"

#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ErrorLogFile()
{
    return ProgramFolder::file(QStringLiteral("errlog/kavrindolo.log"));
}

void LogError(const QString& where, const KavError& error)
{
    const QString file = ErrorLogFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u' ' + where
        + QStringLiteral(": ") + QString::number(error.number()) + QStringLiteral(" - ") + error.description()
        + QStringLiteral(" (") + error.source() + u')';
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    log.write(line.toUtf8() + "\r\n");
}
