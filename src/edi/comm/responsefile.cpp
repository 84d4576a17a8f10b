/*
 * Reads a response file, remembers in the database how many of its responses are applied, and
 * keeps what is left over. An AppliedMark built from the bytes read gives the count to resume
 * from; ApplyOne then has to be called in rising index order, because each success overwrites the
 * mark with its own position. What remains either replaces the file for the next run or goes into
 * errlog/ under a free name.
 */
#include "edi/comm/responsefile.h"
#include "platform/failuretext.h"
#include "platform/safefilewrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
// A name in errlog/ not used yet for a copy of the file, stamped with the
// time; empty when the folder cannot be made.
QString errlogTarget(const QString& path)
{
    const QString folder = ProgramFolder::file(QStringLiteral("errlog"));
    if (!QDir().mkpath(folder))
        return QString();
    const QFileInfo fi(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target;
    // The plain stamp is tried first and a counter is added only on a clash: resp.txt becomes
    // resp-STAMP.txt, then resp-STAMP-1.txt, so two files kept within one second get different
    // names.
    for (int n = 0;; ++n) {
        target = QDir(folder).filePath(fi.completeBaseName() + u'-' + stamp + (n ? u'-' + QString::number(n) : QString())
                                       + u'.' + fi.suffix());
        if (!QFileInfo::exists(target))
            return target;
    }
}
}  // namespace

ResponseFile::Content ResponseFile::Read(const QString& path)
{
    Content c;
    // A folder of that name counts as no file.
    if (!QFileInfo(path).isFile())
        return c;
    c.found = true;
    c.name = QFileInfo(path).fileName();
    QFile f(path);
    // Here found is already true while bytes stays empty, so a caller has to look at error before
    // taking the file for an empty one.
    if (!f.open(QIODevice::ReadOnly)) {
        c.error = QStringLiteral("File %1 tidak dapat dibuka: %2").arg(c.name, FailureText::ofFile(f));
        return c;
    }
    c.bytes = f.readAll();
    return c;
}

namespace {
// Hex digits contain no colon, so the fingerprint can be the first field of the colon-separated
// mark. Taking a view lets the start of a file be hashed without copying it.
QString fingerprint(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
}

ResponseFile::AppliedMark::AppliedMark(const QString& key, const QString& path, const QByteArray& bytes)
    : m_key(key + u':' + QDir::cleanPath(QFileInfo(path).absoluteFilePath())), m_fingerprint(fingerprint(bytes)),
      m_size(bytes.size())
{
    QString mark = Database::metaValue(m_key);
    if (mark.isEmpty())
        mark = Database::metaValue(key);
    const QString marked = mark.section(u':', 0, 0);
    // The file as it was marked, or that file with the answers the
    // translator's extract added after it since (a reading killed before the
    // run removed the file): its responses applied then are not applied again.
    bool sized = false;
    // A mark reads fingerprint:count:size. When the size is missing, the conversion fails and only
    // a match of the whole file counts.
    const qsizetype size = mark.section(u':', 2, 2).toLongLong(&sized);
    // With a mark of F:2:300 and a file now 450 bytes long, the first 300 bytes are hashed; if
    // that gives F, two responses count as done and the third is next. The size test comes before
    // first(), which must not be asked for more bytes than there are.
    if (marked == m_fingerprint
        || (sized && size > 0 && size < bytes.size() && marked == fingerprint(QByteArrayView(bytes).first(size))))
        m_done = mark.section(u':', 1, 1).toInt();
}

void ResponseFile::AppliedMark::set(int count) const
{
    // The fingerprint and size are those of the file as read now, so after a file has grown the
    // next mark covers the added part too.
    Database::setMetaValue(m_key, m_fingerprint + u':' + QString::number(count) + u':' + QString::number(m_size));
}

QString ResponseFile::AppliedMark::ApplyOne(int index, const QString& fileName, int line, const char* faultPoint,
                                            const std::function<void()>& apply) const
{
    try {
        Transaction t;
        // The response's writes and the mark share this transaction, so a crash leaves both or
        // neither. A throw skips the commit. A refused response does not move the mark, but the
        // next one applied moves it past both.
        apply();
        set(index + 1);
        t.commit();
    } catch (const KavError& e) {
        // Catching this as a refusal would blame a sound response for a lost database, so it goes
        // on to the caller.
        if (Database::isUnavailable(e))
            throw;
        return fileName + QStringLiteral(", baris ") + QString::number(line) + QStringLiteral(": ") + e.description();
    }
    // Reached only after the commit, so a failure raised here finds the response and its mark
    // already stored.
    FaultPoint::hit(faultPoint);
    return QString();
}

QString ResponseFile::KeepRest(const QString& path, const QByteArray& rest, const QString& why)
{
    // A rest that cannot be written leaves the whole file: the responses
    // applied before are then passed over by their mark.
    const bool written = SafeFileWrite(path).writeWhole(rest);
    const QString stays = written ? QStringLiteral("Respon yang belum diproses tetap di %1")
                                  : QStringLiteral("File respon tetap di %1");
    // The path is filled into the second sentence alone; a percent sign inside why is left as it
    // is.
    return why + QStringLiteral("\r\n") + stays.arg(QDir::toNativeSeparators(path))
        + QStringLiteral(" dan diproses pada komunikasi berikutnya.");
}

QString ResponseFile::KeepInErrlog(const QString& path)
{
    const QString target = errlogTarget(path);
    return !target.isEmpty() && MoveToErrlog(path, target) ? target : QString();
}

QString ResponseFile::ErrlogName(const QString& path)
{
    return errlogTarget(path);
}

bool ResponseFile::MoveToErrlog(const QString& path, const QString& target)
{
    // The rename does not overwrite an existing file, so a target taken in the meantime is not
    // lost by it.
    if (QFile::rename(path, target))
        return true;
    // Another file system: copy, then remove the original once the copy is
    // whole.
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // A failed read can still return some bytes, so the error state is checked before they are
    // written as the copy.
    if (in.error() != QFileDevice::NoError || !SafeFileWrite(target).writeWhole(bytes))
        return false;
    // Windows does not delete a file that is still open, so it is closed first.
    in.close();
    QFile::remove(path);
    return true;
}

QString ResponseFile::WriteToErrlog(const QString& path, const QByteArray& bytes, QString* why)
{
    const QString target = errlogTarget(path);
    if (target.isEmpty()) {
        if (why)
            *why = QStringLiteral("Folder %1 tidak dapat dibuat.")
                       .arg(QDir::toNativeSeparators(ProgramFolder::file(QStringLiteral("errlog"))));
        return QString();
    }
    SafeFileWrite f(target);
    if (!f.writeWhole(bytes)) {
        // A file that could not be opened is reported with its path and reason, a later failure
        // with the text for a full disk. Callers that need no reason pass null.
        if (why)
            *why = f.openFailed() ? QStringLiteral("File %1 tidak dapat ditulis: %2")
                                        .arg(QDir::toNativeSeparators(target), f.reason())
                                  : f.diskFullText();
        return QString();
    }
    return target;
}
