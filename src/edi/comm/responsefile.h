#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// What every reader of a partner's response file shares: the file read whole
// as bytes, the mark of how far a file has been applied, and errlog/ of the
// program folder, where a file or the part of it that could not be applied
// waits for someone to look at it.
namespace ResponseFile {

struct Content
{
    bool found = false;  // a file was there
    QString name;        // its file name, for messages
    QByteArray bytes;
    QString error;       // "File <name> tidak dapat dibuka: <reason>" when it could not be read
};
// Reads the file whole; found is false when there is no file.
Content Read(const QString& path);

// How many responses of a file are applied: the fingerprint of the file, the
// count done and the file's size, kept under a key of the database's own. A
// file read again after a crash (or extracted again byte for byte, or with
// the translator's new answers added after it) thus applies only what was
// not applied yet. The key names the file's path: another copy of the
// program on the same database reads its own response file (its own
// translator folder), and its mark does not take this file's place. A mark
// an older program kept under the key alone is read where the file has none.
class AppliedMark
{
public:
    AppliedMark(const QString& key, const QString& path, const QByteArray& bytes);
    // Responses of this file applied before; 0 for another file.
    int done() const { return m_done; }
    // In the transaction that applies response number count - 1.
    void set(int count) const;
    // Applies response number index (from 0) in a transaction of its own,
    // which also sets the mark past it, then passes the fault point. Returns
    // empty text when it was applied; when apply throws KavError, nothing of
    // it is written and the refusal "<file>, baris <line>: <error>". A
    // failure of the database itself (Database::isUnavailable) is no refusal
    // of the response: it is thrown on, and the reader keeps the responses
    // from this one on for the next run (KeepRest).
    QString ApplyOne(int index, const QString& fileName, int line, const char* faultPoint,
                     const std::function<void()>& apply) const;

private:
    QString m_key;
    QString m_fingerprint;
    qsizetype m_size = 0;
    int m_done = 0;
};

// Puts the responses not applied yet (`rest`, their lines as the file has
// them) in place of the file, which then waits for the next run: the
// translator adds the answers it takes later after them, and the next
// reading applies them all. Returns the text that tells the user why and
// where they wait.
QString KeepRest(const QString& path, const QByteArray& rest, const QString& why);

// Moves a file into errlog/ of the program folder under a name not used
// yet; returns the new path, empty when it could not be moved.
QString KeepInErrlog(const QString& path);
// The two halves of KeepInErrlog, for a caller that notes the name before
// the move: a name in errlog/ not used yet for the file (empty when the
// folder cannot be made), and the move there (false when it failed).
QString ErrlogName(const QString& path);
bool MoveToErrlog(const QString& path, const QString& target);
// Writes bytes kept from a file (its refused part) into errlog/ under the
// name KeepInErrlog would give it; returns the new path, empty when it
// could not be written (then `why`, when given, tells why).
QString WriteToErrlog(const QString& path, const QByteArray& bytes, QString* why = nullptr);
}
