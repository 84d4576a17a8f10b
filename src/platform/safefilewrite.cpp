/*
 * Replaces a file through a QSaveFile in the steps open, write, sync and commit, and separately
 * appends to a file in place, cutting it back on failure. The write steps share m_written, the
 * count of accepted bytes, which sync compares with the size the system reports. Failures up to
 * the sync go through fail, which keeps the reason and drops the temporary file; write and sync
 * then answer false until open starts afresh.
 */
#include "platform/safefilewrite.h"

#include "platform/failuretext.h"
#include "platform/faultpoint.h"
#include "platform/leftovertemporaries.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemText(int error)
{
    return FailureText::ofSystemError(error);
}

// The size the system gives the open file, -1 when it cannot tell.
qint64 sizeOnDisk(int handle)
{
    struct stat st;
    return handle >= 0 && ::fstat(handle, &st) == 0 ? qint64(st.st_size) : -1;
}
}

SafeFileWrite::SafeFileWrite(const QString& path) : m_path(path) {}

SafeFileWrite::~SafeFileWrite()
{
    // After a successful commit m_file is already empty, so this does nothing then.
    cancel();
}

bool SafeFileWrite::open()
{
    LeftoverTemporaries::Clear(m_path);
    m_file = std::make_unique<QSaveFile>(m_path);
    m_written = 0;
    m_synced = false;
    m_failed = false;
    m_openFailed = false;
    m_error.clear();
    // Without Qt's own buffer a write reaches the system at once and a full
    // disk is told by the write that meets it.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_openFailed = true;
        return fail(FailureText::ofFile(*m_file));
    }
    return true;
}

bool SafeFileWrite::write(const QByteArray& bytes)
{
    // Bytes added after a sync are refused: commit does not sync again once m_synced is set, so
    // they would escape the size check.
    if (m_failed || m_synced || !m_file || !m_file->isOpen())
        return false;
    if (const int e = FaultPoint::failure("file.write")) {
        // A disk that fills up takes part of the data first.
        m_file->write(bytes.constData(), bytes.size() / 2);
        return fail(systemText(e));
    }
    const qint64 n = m_file->write(bytes);
    // A short count without a file error is told as a full disk: 300 of 4096 bytes taken with
    // NoError gives the ENOSPC text.
    if (n != bytes.size())
        return fail(n < 0 || m_file->error() != QFileDevice::NoError ? FailureText::ofFile(*m_file) : systemText(ENOSPC));
    m_written += n;
    return true;
}

bool SafeFileWrite::sync()
{
    if (m_failed || !m_file || !m_file->isOpen())
        return false;
    if (!m_file->flush())
        return fail(FailureText::ofFile(*m_file));
    if (const int e = FaultPoint::failure("file.flush"))
        return fail(systemText(e));
    // The data on the disk before the name: a failing disk may refuse it
    // only now.
    if (::fdatasync(m_file->handle()) != 0)
        return fail(systemText(errno));
    FaultPoint::hit("file.commit");
    const qint64 size = sizeOnDisk(m_file->handle());
    // An unknown size (-1) fails here too, since m_written starts at 0 and only grows.
    if (size != m_written)
        return fail(QStringLiteral("file hanya %1 dari %2 byte").arg(size).arg(m_written));
    m_synced = true;
    return true;
}

bool SafeFileWrite::commit()
{
    if (!m_synced && !sync())
        return false;
    if (!m_file->commit()) {
        m_failed = true;
        // The text is read before the reset, which destroys the file object holding it.
        m_error = FailureText::ofFile(*m_file);
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

void SafeFileWrite::cancel()
{
    // A save file dropped before its commit removes its temporary file.
    m_file.reset();
}

bool SafeFileWrite::writeWhole(const QByteArray& bytes)
{
    return open() && write(bytes) && commit();
}

bool SafeFileWrite::fail(const QString& reason)
{
    m_failed = true;
    m_error = reason;
    cancel();
    return false;
}

QString SafeFileWrite::diskFullText() const
{
    return diskFullText(m_path, m_error);
}

KavError SafeFileWrite::diskFull(const QString& source) const
{
    return KavError(kErrDiskFull, diskFullText(), source);
}

QString SafeFileWrite::diskFullText(const QString& path, const QString& reason)
{
    // Both texts go in through one arg call, so a "%2" inside the path stays as it is.
    return QStringLiteral("Disk penuh: %1 tidak dapat ditulis (%2).\r\n"
                          "Kosongkan ruang pada disk atau periksa disknya, lalu ulangi.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString SafeFileWrite::append(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return QStringLiteral("File %1 tidak dapat ditulis: %2").arg(QDir::toNativeSeparators(path), FailureText::ofFile(f));
    // The point to cut back to, 0 for a file just made. With 500 bytes before and a record of 40,
    // success needs 540 on the disk; if only 20 arrive, the file returns to 500.
    const qint64 before = f.size();
    QString reason;
    if (const int e = FaultPoint::failure("file.write")) {
        f.write(bytes.constData(), bytes.size() / 2);
        reason = systemText(e);
    } else if (const qint64 n = f.write(bytes); n != bytes.size()) {
        // The chain stops at its first failing step, so the reason stays empty only when the
        // write, the sync and the size check all passed.
        reason = n < 0 ? FailureText::ofFile(f) : systemText(ENOSPC);
    } else if (const int e = FaultPoint::failure("file.flush")) {
        reason = systemText(e);
    } else if (::fdatasync(f.handle()) != 0) {
        reason = systemText(errno);
    } else if (sizeOnDisk(f.handle()) != before + bytes.size()) {
        reason = QStringLiteral("file hanya %1 dari %2 byte").arg(sizeOnDisk(f.handle())).arg(before + bytes.size());
    }
    if (reason.isEmpty())
        return QString();
    // No part of a record stays behind.
    f.resize(before);
    return diskFullText(path, reason);
}
