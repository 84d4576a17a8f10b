#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QString stripTrailing(QString p)
{
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    return p;
}

// The folder KAVRINDOLO_HOME names, made absolute the first time it is
// asked for: a relative name ("t10m") is taken from the working folder of
// that moment, and a window that changes the working folder later (the
// login moves it into the program folder) does not move the program folder
// with it.
QString absoluteHomeFolder(const QString& env)
{
    static QMutex lock;
    static QString named;
    static QString absolute;
    const QMutexLocker locker(&lock);
    if (env != named) {
        named = env;
        absolute = stripTrailing(QDir::cleanPath(QDir(env).absolutePath()));
    }
    return absolute;
}
}

QString ProgramFolder::path()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString env = qEnvironmentVariable("KAVRINDOLO_HOME");
    if (!env.isEmpty())
        return absoluteHomeFolder(env);
    if (QCoreApplication::instance())
        return stripTrailing(QCoreApplication::applicationDirPath());
    return stripTrailing(QDir::currentPath());
}

void ProgramFolder::fixAtStart()
{
    const QString env = qEnvironmentVariable("KAVRINDOLO_HOME");
    if (env.isEmpty())
        return;
    const QString absolute = absoluteHomeFolder(env);
    // The programs started from here (the translator, the set-up tool) find
    // the same folder whatever their working folder.
    if (absolute != env) {
        qputenv("KAVRINDOLO_HOME", QFile::encodeName(absolute));
        absoluteHomeFolder(absolute);
    }
}

void ProgramFolder::setOverride(const QString& folder)
{
    overrideFolder() = folder.isEmpty() ? QString() : stripTrailing(QDir(folder).absolutePath());
}

QString ProgramFolder::file(const QString& relative)
{
    return Paths::join(path(), relative);
}

QString ProgramFolder::workFolder(const QString& name)
{
    const QString folder = Paths::findNoCase(path(), name);
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return folder;
}

void ProgramFolder::makeWorkFolders()
{
    for (const char* name : {"errlog", "outbox", "respon", "diskette"})
        workFolder(QLatin1String(name));
}

QString Paths::folderWithSlash(const QString& folder)
{
    QString f = folder;
    f.replace(u'\\', u'/');
    if (f.isEmpty())
        return f;
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

QString Paths::join(const QString& folder, const QString& name)
{
    QString n = name;
    n.replace(u'\\', u'/');
    while (n.startsWith(u'/') && !folder.isEmpty())
        n.remove(0, 1);
    if (folder.isEmpty())
        return n;
    return folderWithSlash(folder) + n;
}

QString Paths::findNoCase(const QString& folder, const QString& name)
{
    const QString direct = join(folder, name);
    if (QFileInfo::exists(direct))
        return direct;
    QString n = name;
    n.replace(u'\\', u'/');
    const QStringList parts = n.split(u'/', Qt::SkipEmptyParts);
    QString cur = folderWithSlash(folder);
    if (cur.isEmpty())
        cur = QStringLiteral("./");
    for (int i = 0; i < parts.size(); ++i) {
        QDir d(cur);
        QString found;
        const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entries) {
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        if (found.isEmpty())
            return direct;
        cur += found;
        if (i + 1 < parts.size())
            cur += u'/';
    }
    return cur;
}

QString Paths::GetShortPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString p = path;
    p.replace(u'\\', u'/');
    // Only an existing file has a short form; a folder gives empty text.
    const QFileInfo info(p);
    return info.exists() && !info.isDir() ? p : QString();
}
