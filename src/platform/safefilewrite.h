#pragma once
#include "platform/kaverror.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

// A file that others read or that holds the user's data, written whole or
// not at all. The bytes go to a temporary file beside the target, each write
// unbuffered so that a full disk is told by the write that meets it; before
// the temporary file takes the target's name it is synced and its size
// compared with the bytes written. Any failure removes the temporary file
// and leaves the target as it was (a new target stays absent). A save file
// alone is not enough: its commit() answers true after its buffered flush
// failed for want of space and puts the short file in place of the old one.
//
// The failing-disk layer (FaultPoint::installFailure) is asked at
// "file.write" before each write and at "file.flush" before the sync, so
// that a test can fail any of them with the error a full or failing disk
// gives.
class SafeFileWrite
{
public:
    // The number of the error of a write the disk refused.
    static constexpr int kErrDiskFull = 61;

    explicit SafeFileWrite(const QString& path);
    ~SafeFileWrite();  // a write not committed is cancelled
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    bool open();
    // The bytes written whole, or false (and the write is cancelled).
    bool write(const QByteArray& bytes);
    // The data on the disk and its size checked, or false (and the write is
    // cancelled): several files are synced before they are committed in
    // order.
    bool sync();
    // Synced (when not yet), and put in place of the target, or false (and
    // the target is left as it was).
    bool commit();
    void cancel();

    // Opens, writes and commits.
    bool writeWhole(const QByteArray& bytes);

    QString path() const { return m_path; }
    // After a false: the temporary file could not be made (a missing folder,
    // no right to write), rather than a disk that refused the data.
    bool openFailed() const { return m_openFailed; }
    // The reason of the failure, in the clerk's words.
    QString reason() const { return m_error; }
    // "Disk penuh: <file> tidak dapat ditulis (<reason>)." with what to do.
    QString diskFullText() const;
    KavError diskFull(const QString& source) const;

    static QString diskFullText(const QString& path, const QString& reason);
    // Appends the bytes whole at the file's end (made if missing), or cuts
    // the file back to what it was. Returns the message of the failure
    // (a full disk, or a file that cannot be opened), empty when written.
    static QString append(const QString& path, const QByteArray& bytes);

private:
    bool fail(const QString& reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_written = 0;
    bool m_synced = false;
    bool m_openFailed = false;
    bool m_failed = false;
    QString m_error;
};
