#include "edi/exchange/queuejournal.h"

#include "edi/comm/responsefile.h"
#include "edi/exchange/translatorrun.h"
#include "platform/ansi.h"
#include "platform/safefilewrite.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QUuid>

#include <exception>

Q_LOGGING_CATEGORY(lcQueueJournal, "kavrindolo.edi.queuejournal")

namespace {
const QString kKey = QStringLiteral("queue.pending");
// In the note of a log being set aside: why, and the name it takes in errlog/.
const QString kAside = QStringLiteral("aside");
const QString kKept = QStringLiteral("kept");
// In the note of a log set aside: the mark of the warning thrown for it.
const QString kTold = QStringLiteral("told");
// In every note: the translator folder of the run.
const QString kFolder = QStringLiteral("translatorFolder");

// The mark of the warning this program threw last, kept in the working
// connection's own temporary schema, which a killed program takes with it:
// the window that ran the run has shown the warning by the time another run
// starts here.
void rememberTold(const QString& mark)
{
    Database::exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS queuetold (k INTEGER PRIMARY KEY, mark TEXT)"));
    Database::exec(QStringLiteral("INSERT OR REPLACE INTO temp.queuetold (k, mark) VALUES (1, ?)"), {mark});
}

bool toldHere(const QJsonObject& job)
{
    const QString mark = job.value(kTold).toString();
    if (mark.isEmpty())
        return false;
    Database::exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS queuetold (k INTEGER PRIMARY KEY, mark TEXT)"));
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM temp.queuetold WHERE k = 1 AND mark = ?"), {mark});
    return q.next();
}

void dropNote()
{
    Transaction t;
    QueueJournal::Done();
    t.commit();
}

// The note of a warning this program has told goes when the program ends
// normally; a program killed before leaves it, and the next one tells again.
// (Each warning connects once more: the later ones find the note gone.)
void dropToldNoteAtQuit()
{
    if (!QCoreApplication::instance())
        return;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        try {
            const QJsonObject job = QJsonDocument::fromJson(Database::metaValue(kKey).toUtf8()).object();
            if (toldHere(job))
                dropNote();
        } catch (const KavError& e) {
            qCWarning(lcQueueJournal) << "queue note not cleared:" << e.description();
        }
    });
}

void removeFile(const QString& name)
{
    QString error;
    if (!TranslatorRun::RemoveStale(TranslatorRun::FolderFile(name), &error))
        throw KavError(75, error, QStringLiteral("Antrian"));
}

// Where the noted run's translator wrote its answer: the translator folder
// the note names. A note written in another program folder on this database
// (its own translator folder beside it) is read there, never from this
// program's folder, whose files answer this program's own earlier run. A
// note without the folder, or naming one that is gone, reads this program's.
QString noteFile(const QJsonObject& job, const char* name)
{
    const QString folder = job.value(kFolder).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return Paths::findNoCase(folder, QString::fromLatin1(name));
    return TranslatorRun::FolderFile(QString::fromLatin1(name));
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
    // A log set aside whose warning this program has told (and its window
    // shown): the note has done its work.
    if (toldHere(job)) {
        dropNote();
        return {};
    }
    // A log set aside by a run killed before it could tell the clerk, or
    // before its window had shown the warning: the setting aside is finished
    // and told now.
    if (job.contains(kAside))
        SetAside(job, job.value(kAside).toString());
    TranslatorRun::Outcome left;
    bool ok = false;
    const QStringList status = TranslatorRun::ReadLines(noteFile(job, kStatusFile), &ok);
    left.hasStatus = ok;
    left.status = status.value(0);
    left.lines = TranslatorRun::ReadLines(noteFile(job, kLogFile), &left.hasLog);
    QList<QJsonObject> recorded;
    QString unreadable;  // why the log cannot be read, when it cannot
    {
        Transaction t;
        // A run killed before the translator ended, or one it refused, queued
        // nothing the program must record.
        if (left.succeeded() && left.hasLog) {
            QString snrf;
            try {
                snrf = record(job, left);
            } catch (const TranslatorRun::UnreadableLog& e) {
                unreadable = e.description();
            }
            if (!snrf.isEmpty()) {
                QJsonObject done = job;
                done.insert(QStringLiteral("snrf"), snrf);
                recorded << done;
                qCWarning(lcQueueJournal) << "recorded the answer of an unfinished queue run:"
                                          << QJsonDocument(done).toJson(QJsonDocument::Compact);
            }
        }
        if (unreadable.isEmpty()) {
            Done();
            t.commit();
        }
    }
    // Whatever the recorder began is rolled back; the log goes aside.
    if (!unreadable.isEmpty())
        SetAside(job, unreadable);
    return recorded;
}

QString QueueJournal::DocumentOf(const QJsonObject& job)
{
    QStringList parts{job.value(QStringLiteral("message")).toString()};
    for (const char* key : {"car", "noaju", "tgaju", "direction"}) {
        const QString v = job.value(QLatin1String(key)).toString();
        if (!v.trimmed().isEmpty())
            parts << v.trimmed();
    }
    return parts.join(u' ').trimmed();
}

void QueueJournal::SetAside(const QJsonObject& job, const QString& reason)
{
    const QString document = DocumentOf(job);
    const QString log = noteFile(job, kLogFile);
    // The note says first that the log goes aside, and where: a run killed
    // from here until the note goes leaves it for the next run, which
    // finishes the move and tells the clerk (the log gone from the
    // translator's folder, nothing else would).
    QString kept = job.value(kKept).toString();
    if (!job.contains(kAside)) {
        kept = QFileInfo::exists(log) ? ResponseFile::ErrlogName(log) : QString();
        QJsonObject aside = job;
        aside.insert(kAside, reason);
        aside.insert(kKept, kept);
        Transaction t;
        Database::setMetaValue(kKey, QString::fromUtf8(QJsonDocument(aside).toJson(QJsonDocument::Compact)));
        t.commit();
    }
    if (!kept.isEmpty() && !QFileInfo::exists(kept)
        && !(QFileInfo::exists(log) && ResponseFile::MoveToErrlog(log, kept)))
        kept.clear();
    if (!kept.isEmpty()) {
        // Why it lies there, for whoever finds it.
        const QString note = QStringLiteral("%1\r\nDokumen: %2\r\n").arg(reason, document);
        SafeFileWrite(kept + QStringLiteral(".txt")).writeWhole(Ansi::encode(note));
    }
    // The note stays until the warning has been shown: marked as told by
    // this program, it goes at the next run here (or when the program ends),
    // never recorded, as a log that cannot be read never is. A program killed
    // before then leaves it, and the next one tells the warning again.
    QJsonObject told = job;
    told.insert(kAside, reason);
    told.insert(kKept, kept);
    told.insert(kTold, QUuid::createUuid().toString(QUuid::WithoutBraces));
    {
        Transaction t;
        Database::setMetaValue(kKey, QString::fromUtf8(QJsonDocument(told).toJson(QJsonDocument::Compact)));
        t.commit();
    }
    rememberTold(told.value(kTold).toString());
    dropToldNoteAtQuit();
    qCWarning(lcQueueJournal) << "queue log set aside:" << reason << "document" << document << "kept as" << kept;
    QString text = QStringLiteral("Log antrian translator %1 tidak dapat dibaca: %2").arg(QLatin1String(kLogFile), reason);
    text += kept.isEmpty() ? QStringLiteral("\r\nFile log tidak dapat disimpan di folder errlog.")
                           : QStringLiteral("\r\nFile log disimpan di %1.").arg(QDir::toNativeSeparators(kept));
    text += QStringLiteral("\r\nPeriksa status pesan dokumen %1 di translator sebelum dikirim ulang.").arg(document);
    throw KavError(9, text, QStringLiteral("Antrian"));
}

void QueueJournal::Begin(const QString& message, const QJsonObject& job)
{
    RecordLeftover();
    removeFile(QString::fromLatin1(kStatusFile));
    removeFile(QString::fromLatin1(kLogFile));
    QJsonObject noted = job;
    noted.insert(QStringLiteral("message"), message);
    noted.insert(kFolder, TranslatorRun::Folder());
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
    m_job = job;
    m_job.insert(QStringLiteral("message"), message);
    m_job.insert(kFolder, TranslatorRun::Folder());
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
