#include "edi/exchange/queuejournal.h"

#include "bayplan/record/bayplanqueue.h"
#include "edi/exchange/arrivalqueue.h"
#include "edi/exchange/ppkbqueue.h"
#include "edi/exchange/translatorrun.h"
#include "manifest/message/manifestqueue.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QFile>
#include <QFileInfo>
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

// Stores the leftover answer for the noted job; returns the message's
// reference when a document took it, else empty.
QString record(const QJsonObject& job, const TranslatorRun::Outcome& left)
{
    const QString message = job.value(QStringLiteral("message")).toString();
    if (message == QLatin1String("DOKRKSP")) {
        const TranslatorRun::QueueLog log =
            TranslatorRun::ParseArrivalQueueLog(job.value(QStringLiteral("kind")).toInt(), left.lines,
                                                QString::fromLatin1(QueueJournal::kLogFile));
        return log.found
                && ArrivalQueue::UpdateStatus(job.value(QStringLiteral("car")).toString(), log.word, log.snrf,
                                              log.date, log.time)
            ? log.snrf
            : QString();
    }
    if (message == QLatin1String("DOKMANIF")) {
        const QString snrf = ManifestQueue::ReadQueueSnrf(job.value(QStringLiteral("kind")).toInt(), left.lines);
        if (snrf.isEmpty())
            return QString();
        ManifestQueue::Message m;
        m.car = job.value(QStringLiteral("car")).toString();
        m.kdkpbc = job.value(QStringLiteral("kdkpbc")).toString();
        m.date = job.value(QStringLiteral("date")).toString();
        m.time = job.value(QStringLiteral("time")).toString();
        m.direction = job.value(QStringLiteral("direction")).toString();
        m.kind = job.value(QStringLiteral("manifestKind")).toString();
        m.group09i = job.value(QStringLiteral("group09i")).toBool();
        return ManifestQueue::StoreQueuedManifest(m, snrf) == ManifestQueue::Stored::Recorded ? snrf : QString();
    }
    const TranslatorRun::QueueLog log = TranslatorRun::ParsePpkbQueueLog(left.lines);
    if (!log.found)
        return QString();
    if (message == QLatin1String("BERMAN"))
        return PpkbQueue::UpdateStatusPPKB(job.value(QStringLiteral("noaju")).toString(), log.word, log.snrf) ? log.snrf
                                                                                                             : QString();
    if (message == QLatin1String("BAPLIE2B"))
        return BayplanQueue::StoreQueued(job.value(QStringLiteral("noaju")).toString(),
                                         job.value(QStringLiteral("tgaju")).toString(), log)
            ? log.snrf
            : QString();
    return QString();
}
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
