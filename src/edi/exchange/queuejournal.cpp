#include "edi/exchange/queuejournal.h"

#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcQueueJournal, "kavrindolo.edi.queuejournal")

namespace {
const QString kKey = QStringLiteral("queue.pending");

void removeFile(const QString& name)
{
    const QString path = TranslatorRun::FolderFile(name);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw KavError(75, QStringLiteral("File %1 tidak dapat dihapus.").arg(path), QStringLiteral("Antrian"));
}

QHash<QString, QueueJournal::Recorder>& recorders()
{
    static QHash<QString, QueueJournal::Recorder> r;
    return r;
}

// Stores the leftover answer for the noted job; returns the message's
// reference when a document took it, else empty.
QString record(const QJsonObject& job, const TranslatorRun::Outcome& left)
{
    const QString message = job.value(QStringLiteral("message")).toString();
    const auto it = recorders().constFind(message);
    if (it == recorders().constEnd()) {
        // A family the start-up did not register: its note is dropped as an
        // unknown message's always was, and the diagnostic log says so.
        qCWarning(lcQueueJournal) << "no recorder for the message" << message << "of an unfinished queue run";
        return QString();
    }
    return it.value()(job, left.lines);
}
}

void QueueJournal::RegisterRecorder(const QString& message, Recorder recorder)
{
    recorders().insert(message, std::move(recorder));
}

bool QueueJournal::HasRecorder(const QString& message)
{
    return recorders().contains(message);
}

QList<QJsonObject> QueueJournal::RecordLeftover()
{
    const QString noted = Database::metaValue(kKey);
    if (noted.isEmpty())
        return {};
    const QJsonObject job = QJsonDocument::fromJson(noted.toUtf8()).object();
    TranslatorRun::Outcome left;
    bool ok = false;
    const QStringList status = TranslatorRun::ReadLines(TranslatorRun::FolderFile(QString::fromLatin1(kStatusFile)), &ok);
    left.hasStatus = ok;
    left.status = status.value(0);
    left.lines = TranslatorRun::ReadLines(TranslatorRun::FolderFile(QString::fromLatin1(kLogFile)), &left.hasLog);
    QList<QJsonObject> recorded;
    Transaction t;
    // A run killed before the translator ended, or one it refused, queued
    // nothing the program must record.
    if (left.succeeded() && left.hasLog) {
        const QString snrf = record(job, left);
        if (!snrf.isEmpty()) {
            QJsonObject done = job;
            done.insert(QStringLiteral("snrf"), snrf);
            recorded << done;
            qCWarning(lcQueueJournal) << "recorded the answer of an unfinished queue run:"
                                      << QJsonDocument(done).toJson(QJsonDocument::Compact);
        }
    }
    Done();
    t.commit();
    return recorded;
}

void QueueJournal::Begin(const QString& message, const QJsonObject& job)
{
    RecordLeftover();
    removeFile(QString::fromLatin1(kStatusFile));
    removeFile(QString::fromLatin1(kLogFile));
    QJsonObject noted = job;
    noted.insert(QStringLiteral("message"), message);
    Transaction t;
    Database::setMetaValue(kKey, QString::fromUtf8(QJsonDocument(noted).toJson(QJsonDocument::Compact)));
    t.commit();
}

void QueueJournal::Done()
{
    Database::setMetaValue(kKey, QString());
}

QueueJournal::Job::Job(const QString& message, const QJsonObject& job) : m_exceptions(std::uncaught_exceptions())
{
    Begin(message, job);
}

QueueJournal::Job::~Job()
{
    if (!m_open || std::uncaught_exceptions() > m_exceptions)
        return;
    try {
        Transaction t;
        Done();
        t.commit();
    } catch (const KavError& e) {
        qCWarning(lcQueueJournal) << "queue note not cleared:" << e.description();
    }
}
