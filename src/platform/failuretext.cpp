/*
 * Turns error codes of the system, Qt and SQLite into short Indonesian phrases, lower case and
 * without a full stop. The overloads that take an enum or a number are plain lookups; those that
 * take the failed object log its details first and then hand its error kind to the lookup. A
 * failed open is the exception, as the path is examined for a closer reason. Database errors
 * borrow the system phrases where the cause is the same. No state is kept between calls.
 */
#include "platform/failuretext.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

// Qt's logging rules can switch these lines on or off by this category name.
Q_LOGGING_CATEGORY(lcFailureText, "kavrindolo.platform.failure")

QString FailureText::ofSystemError(int error)
{
    switch (error) {
    // No error gives an empty string, as NoError does for files and the network, so a caller can
    // test for it.
    case 0: return QString();
    case ENOENT: return QStringLiteral("file atau folder tidak ditemukan");
    case ENOTDIR: return QStringLiteral("folder tidak ditemukan");
    case EACCES:
    case EPERM: return QStringLiteral("akses ditolak");
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this number, hence the guard. A used-up quota reads as a full
    // disk, as does a file over the size limit.
    case EDQUOT:
#endif
    case EFBIG: return QStringLiteral("disk penuh");
    case EROFS: return QStringLiteral("disk hanya dapat dibaca");
    case EIO: return QStringLiteral("disk tidak dapat dibaca atau ditulis");
    case EISDIR: return QStringLiteral("nama itu dipakai oleh sebuah folder");
    case EEXIST: return QStringLiteral("file sudah ada");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("file sedang dipakai");
    case EMFILE:
    case ENFILE: return QStringLiteral("terlalu banyak file yang terbuka");
    case ENAMETOOLONG: return QStringLiteral("nama file terlalu panjang");
    case ENOMEM: return QStringLiteral("memori tidak cukup");
    }
    // Only a number without a phrase gets here and is logged; 71, for one, would read "kesalahan
    // sistem nomor 71".
    qCInfo(lcFailureText) << "system error" << error << std::strerror(error);
    return QStringLiteral("kesalahan sistem nomor %1").arg(error);
}

QString FailureText::ofFile(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return QString();
    case QFileDevice::ReadError: return QStringLiteral("file tidak dapat dibaca");
    case QFileDevice::WriteError: return QStringLiteral("file tidak dapat ditulis");
    // Qt tells a write that met a full disk by this kind.
    case QFileDevice::ResourceError: return QStringLiteral("disk penuh");
    case QFileDevice::OpenError: return QStringLiteral("file tidak dapat dibuka");
    case QFileDevice::AbortError: return QStringLiteral("penulisan dibatalkan");
    case QFileDevice::TimeOutError: return QStringLiteral("waktu habis");
    case QFileDevice::RemoveError: return QStringLiteral("file tidak dapat dihapus");
    case QFileDevice::RenameError: return QStringLiteral("nama file tidak dapat diganti");
    case QFileDevice::PositionError: return QStringLiteral("posisi dalam file tidak dapat dipindah");
    case QFileDevice::ResizeError: return QStringLiteral("ukuran file tidak dapat diubah");
    case QFileDevice::PermissionsError: return QStringLiteral("akses ditolak");
    case QFileDevice::CopyError: return QStringLiteral("file tidak dapat disalin");
    // There is no default label, so a compiler that checks enum switches can point out a kind that
    // has no case.
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("kesalahan file yang tidak dikenal");
}

QString FailureText::ofFile(const QFileDevice& file)
{
    qCInfo(lcFailureText) << "file" << file.fileName() << file.error() << file.errorString();
    const QFileDevice::FileError error = file.error();
    // Only a failed open is looked into, and only when there is a path to look at. The checks
    // below see the path as it is now, after the failure, so they can only infer the reason.
    if (error != QFileDevice::OpenError || file.fileName().isEmpty())
        return ofFile(error);
    const QFileInfo info(file.fileName());
    // A failed open leaves no mode behind; a save file is always written.
    const bool writing = qobject_cast<const QSaveFile*>(&file) || (file.openMode() & QIODevice::WriteOnly);
    // Must come before the other checks: a folder exists and often grants both rights, so it would
    // otherwise end in the general phrase.
    if (info.isDir())
        return ofSystemError(EISDIR);
    // The nearest cause wins. For a save to a/b/x.txt, a missing a/b gives "folder tidak
    // ditemukan"; if a/b is there but refuses writing, the answer is "akses ditolak"; if it allows
    // writing, the general phrase remains. For a read, a missing file in an existing folder is
    // simply "file tidak ditemukan".
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return QStringLiteral("folder tidak ditemukan");
        if (!writing)
            return QStringLiteral("file tidak ditemukan");
        // A new file the folder does not let in.
        return QFileInfo(info.absolutePath()).isWritable() ? ofFile(error) : ofSystemError(EACCES);
    }
    // The file exists, so only the right that the open needed is asked: a save is not refused for
    // lack of reading, nor a read for lack of writing.
    if (writing ? !info.isWritable() : !info.isReadable())
        return ofSystemError(EACCES);
    return ofFile(error);
}

QString FailureText::ofProcess(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        // Qt reports a missing program and one without the right to run by the same kind, so the
        // phrase names both.
        return QStringLiteral("program tidak dapat dijalankan (tidak ditemukan atau tidak boleh dijalankan)");
    case QProcess::Crashed: return QStringLiteral("program berhenti tiba-tiba");
    case QProcess::Timedout: return QStringLiteral("program tidak selesai dalam waktu yang ditentukan");
    case QProcess::WriteError: return QStringLiteral("data tidak dapat dikirim ke program");
    case QProcess::ReadError: return QStringLiteral("jawaban program tidak dapat dibaca");
    case QProcess::UnknownError: break;
    }
    return QStringLiteral("kesalahan program yang tidak dikenal");
}

QString FailureText::ofProcess(const QProcess& process)
{
    qCInfo(lcFailureText) << "program" << process.program() << process.error() << process.errorString();
    // The exit code plays no part. A process that ran to its end without a Qt error still reports
    // UnknownError, so call this only for a run that failed by QProcess's own account.
    return ofProcess(process.error());
}

QString FailureText::ofNetwork(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError: return QString();
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("server menolak koneksi");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("server memutus koneksi");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("server tidak ditemukan");
    case QNetworkReply::TimeoutError:
    // Qt also ends a reply this way when its transfer timeout runs out, so it shares the timeout's
    // phrase. A reply aborted by the program reads the same.
    case QNetworkReply::OperationCanceledError: return QStringLiteral("waktu koneksi habis");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("koneksi aman (SSL) gagal");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: return QStringLiteral("jaringan tidak tersedia");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError: return QStringLiteral("proxy tidak dapat dipakai");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError: return QStringLiteral("akses ditolak oleh server");
    case QNetworkReply::ContentNotFoundError: return QStringLiteral("alamat tidak ditemukan di server");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError: return QStringLiteral("alamat web tidak dapat dipakai");
    case QNetworkReply::InternalServerError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError: return QStringLiteral("server sedang bermasalah");
    // Kinds without a phrase keep their number: ContentConflictError gives "kesalahan jaringan
    // nomor 206".
    default: break;
    }
    return QStringLiteral("kesalahan jaringan nomor %1").arg(int(error));
}

QString FailureText::ofNetwork(const QNetworkReply& reply)
{
    qCInfo(lcFailureText) << "download" << reply.url() << reply.error() << reply.errorString();
    // A reply that has met no error, even one still running, gives an empty string.
    return ofNetwork(reply.error());
}

QString FailureText::ofDatabase(const QSqlError& error)
{
    qCInfo(lcFailureText) << "database" << error.nativeErrorCode() << error.text();
    // SQLite's extended numbers carry the primary one in their low byte.
    bool ok = false;
    // 517 (a busy snapshot) is 2 * 256 + 5, so the mask leaves 5 and it reads as busy. Without a
    // number in the error, ok is false and -1 matches no case.
    const int number = error.nativeErrorCode().toInt(&ok);
    switch (ok ? number & 0xff : -1) {
    // Borrowing the system phrase keeps one wording for one cause, whether SQLite or a file
    // operation met it.
    case 3: return ofSystemError(EACCES);               // SQLITE_PERM
    case 5:                                              // SQLITE_BUSY
    case 6: return QStringLiteral("database sedang dipakai");  // SQLITE_LOCKED
    case 7: return ofSystemError(ENOMEM);               // SQLITE_NOMEM
    case 8: return QStringLiteral("file hanya dapat dibaca");  // SQLITE_READONLY
    case 10: return ofSystemError(EIO);                 // SQLITE_IOERR
    case 11: return QStringLiteral("isi file rusak");   // SQLITE_CORRUPT
    case 13: return ofSystemError(ENOSPC);              // SQLITE_FULL
    case 14: return QStringLiteral("file database tidak dapat dibuka");  // SQLITE_CANTOPEN
    case 26: return QStringLiteral("bukan file database");  // SQLITE_NOTADB
    }
    // The whole number is shown, not the masked one: a failed CHECK constraint reads as 275 rather
    // than 19, which says more to whoever looks it up.
    return ok ? QStringLiteral("kesalahan database nomor %1").arg(number) : QStringLiteral("kesalahan database");
}
