/*
 * Finds the files behind the Help menu's commands and reads the two texts shown in windows. The
 * translator search first resolves the folder setting, and the history text is read from whichever
 * file the lookup picks. No result is kept between calls. A missing translator or guide page comes
 * back as empty text, while an unreadable history throws.
 */
#include "app/start/helpcommands.h"

#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString HelpCommands::userGuideFile(const QString& mark003)
{
    if (mark003 == QLatin1String("1"))
        return Paths::findNoCase(ProgramFolder::path(), QStringLiteral("Manual Book Manifest Laut.pdf"));
    if (mark003 == QLatin1String("2"))
        return Paths::findNoCase(ProgramFolder::path(), QStringLiteral("Manual Book Manifest Udara.pdf"));
    return QString();
}

QString HelpCommands::translatorFolder(const QString& setting13)
{
    QString folder = setting13.trimmed();
    if (folder.isEmpty())
        return QString();
    // Before the relative test, as Qt's paths use forward slashes: "TRENVIK\" becomes "TRENVIK/",
    // then counts from the program folder.
    folder.replace(u'\\', u'/');
    if (QDir::isRelativePath(folder))
        folder = ProgramFolder::file(folder);
    return Paths::folderWithSlash(folder);
}

QString HelpCommands::translatorProgram(const QString& setting13)
{
    const QString folder = translatorFolder(setting13);
    if (folder.isEmpty())
        return QString();
    for (const QString& name : {QStringLiteral("Trenvik"), QStringLiteral("Trenvik.EXE")}) {
        const QString path = Paths::findNoCase(folder, name);
        // A folder named Trenvik does not count; the loop goes on to Trenvik.EXE.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString HelpCommands::versionHistoryFile()
{
    const QString own = Paths::findNoCase(ProgramFolder::path(), QStringLiteral("VERSION.TXT"));
    if (QFileInfo(own).isFile())
        return own;
    return QStringLiteral(":/help/VERSION.TXT");
}

QString HelpCommands::versionHistory()
{
    QFile f(versionHistoryFile());
    // A VERSION.TXT that exists but cannot be opened ends here, without falling back to the
    // built-in history.
    if (!f.open(QIODevice::ReadOnly))
        throw KavError::runtime(53, QString(), QStringLiteral("Kavrindolo"));
    return Ansi::decode(f.readAll());
}

QString HelpCommands::userGuidePage()
{
    QFile f(QStringLiteral(":/help/panduan.html"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString HelpCommands::translatorFailedText(const QString& reason)
{
    return QStringLiteral("Trenvik tidak dapat dijalankan.\r\n") + reason;
}
