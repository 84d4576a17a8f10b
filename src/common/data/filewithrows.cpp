#include "common/data/filewithrows.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/safefilewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {
QString pendingName(const QString& target)
{
    return target + QStringLiteral(".new");
}

// The note of a file is the file's own, by its whole path: another copy of
// the program on the same database (its own program folder) writes a file
// of the same name there, and neither finishes nor removes this one's.
QString noteKey(const QString& target)
{
    return QStringLiteral("pending-file:") + QDir::cleanPath(QFileInfo(target).absoluteFilePath());
}

// The note an older program kept by the file's name alone.
QString olderNoteKey(const QString& target)
{
    return QStringLiteral("pending-file:") + QFileInfo(target).fileName();
}

[[noreturn]] void fail(const QString& target, const QString& why)
{
    throw KavError(75, QStringLiteral("%1 tidak dapat ditulis: %2").arg(QFileInfo(target).fileName(), why),
                   QStringLiteral("FileWithRows"));
}

void clearNotes(const QString& target)
{
    Transaction t;
    Database::setMetaValue(noteKey(target), QString());
    if (!Database::metaValue(olderNoteKey(target)).isEmpty())
        Database::setMetaValue(olderNoteKey(target), QString());
    t.commit();
}
}

void FileWithRows::Finish(const QString& target)
{
    const QString pending = pendingName(target);
    const bool committed =
        !Database::metaValue(noteKey(target)).isEmpty() || !Database::metaValue(olderNoteKey(target)).isEmpty();
    if (QFileInfo::exists(pending)) {
        if (committed) {
            if (::rename(QFile::encodeName(pending).constData(), QFile::encodeName(target).constData()) != 0)
                fail(target, QStringLiteral("file %1 tidak dapat diganti namanya.").arg(QDir::toNativeSeparators(pending)));
        } else if (!QFile::remove(pending)) {
            fail(target, QStringLiteral("file %1 tidak dapat dihapus.").arg(QDir::toNativeSeparators(pending)));
        }
    }
    if (committed)
        clearNotes(target);
}

void FileWithRows::Replace(const QString& target, const QByteArray& bytes, const std::function<void()>& writeRows)
{
    Finish(target);
    const QString pending = pendingName(target);
    {
        SafeFileWrite f(pending);
        if (!f.writeWhole(bytes)) {
            QFile::remove(pending);
            if (f.openFailed())
                fail(target, f.reason());
            throw f.diskFull(QStringLiteral("FileWithRows"));
        }
    }
    try {
        Transaction t;
        writeRows();
        Database::setMetaValue(noteKey(target), QStringLiteral("1"));
        t.commit();
    } catch (...) {
        QFile::remove(pending);
        throw;
    }
    Finish(target);
}
