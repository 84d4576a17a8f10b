#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

// What a queued message was built from. A queue run reads the rows of its
// document before the message is made and keeps their fingerprint in its
// queue job; the queue reads them again as it takes the database's write
// lock, before the translator is started, and the transaction that records
// the translator's answer reads them once more. A document another copy of the program changed meanwhile
// (and saved READY again) would otherwise be marked QUEUED under a message
// that holds its earlier data, and its change would never go out: such a
// document stays as it is and the clerk is told.
namespace QueueRows {

// Every row of `table` that `where` selects (values bound), every column.
struct Rows
{
    QString table;
    QString where;
    QVariantList binds;
};

// The job's key for the fingerprint.
constexpr const char* kKey = "rows";

// Every column of every row, with its storage type and Null; the order of
// the rows does not count. Throws KavError.
QString Fingerprint(const QList<Rows>& rows);

// The job with the fingerprint of the rows as they are now.
QJsonObject Noted(QJsonObject job, const QList<Rows>& rows);

// Whether the rows are still what the job's fingerprint says (a job noted
// without one, by an older program, is taken as unchanged). Throws KavError.
bool Unchanged(const QJsonObject& job, const QList<Rows>& rows);
// The same for a fingerprint kept apart from a job (empty: unchanged).
bool Unchanged(const QString& fingerprint, const QList<Rows>& rows);

// The clerk's message for a document changed while its message was made:
// the translator queued `snrf`, which holds the earlier data.
QString ChangedMeanwhile(const QString& snrf);

// The clerk's message for a document changed while its message was made,
// found as the queue takes the database's write lock: nothing was handed
// to the translator.
QString ChangedBeforeQueue();

// The clerk's message for a document changed, or deleted and stored anew
// under its number, after the clerk was asked to send it: the message was
// not made of a document the clerk did not name.
QString ChangedSinceAsked();
}
