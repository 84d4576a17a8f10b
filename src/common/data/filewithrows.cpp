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

QString noteKey(const QString& target)
{
    return QStringLiteral("pending-file:") + QFileInfo(target).fileName();
}

[[noreturn]] void fail(const QString& target, const QString& why)
{
    throw KavError(75, QStringLiteral("%1 tidak dapat ditulis: %2").arg(QFileInfo(target).fileName(), why),
                   QStringLiteral("FileWithRows"));
}

void setNote(const QString& target, const QString& value)
{
    Transaction t;
    Database::setMetaValue(noteKey(target), value);
    t.commit();
}
}

void FileWithRows::Finish(const QString& target)
{
    const QString pending = pendingName(target);
    const bool committed = !Database::metaValue(noteKey(target)).isEmpty();
    if (QFileInfo::exists(pending)) {
        if (committed) {
            if (::rename(QFile::encodeName(pending).constData(), QFile::encodeName(target).constData()) != 0)
                fail(target, QStringLiteral("file %1 tidak dapat diganti namanya.").arg(QDir::toNativeSeparators(pending)));
        } else if (!QFile::remove(pending)) {
            fail(target, QStringLiteral("file %1 tidak dapat dihapus.").arg(QDir::toNativeSeparators(pending)));
        }
    }
    if (committed)
        setNote(target, QString());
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
