/*
 * Clears what interrupted writes left beside a target file: Clear lists the folder by a loose
 * wildcard, has IsTemporaryOf check each name exactly, and removes only matches whose last change
 * is old enough.
 */
#include "platform/leftovertemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool LeftoverTemporaries::IsTemporaryOf(const QString& name, const QString& fileName)
{
    // The dot and six characters make the 7: for "data.db" (7 characters) only a name of 14 can
    // match.
    if (fileName.isEmpty() || name.size() != fileName.size() + 7 || !name.startsWith(fileName)
        || name.at(fileName.size()) != u'.')
        return false;
    for (qsizetype i = fileName.size() + 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

int LeftoverTemporaries::Clear(const QString& path)
{
    const QFileInfo target(path);
    const QString fileName = target.fileName();
    if (fileName.isEmpty())
        return 0;
    const QDir folder = target.absoluteDir();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAge);
    int removed = 0;
    const QStringList names = folder.entryList({fileName + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsTemporaryOf(name, fileName))
            continue;
        const QFileInfo leftover(folder.filePath(name));
        // A file changed 59 seconds ago is later than `before` and stays; at 60 seconds or more it
        // goes.
        if (leftover.lastModified().toUTC() > before)
            continue;
        if (QFile::remove(leftover.filePath()))
            ++removed;
    }
    return removed;
}
