#include "edi/exchange/queuejournal.h"

#include "edi/comm/responsefile.h"
#include "edi/exchange/translatorrun.h"
#include "platform/ansi.h"
#include "platform/safefilewrite.h"
#include "platform/database.h"
#include "platform/folderlock.h"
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
#include <QSysInfo>
#include <QUuid>

#include <exception>
#include <memory>

Q_LOGGING_CATEGORY(lcQueueJournal, "kavrindolo.edi.queuejournal")

namespace {
// The note of a program that named no program folder (an older build): one
// for the whole database, read by whichever copy runs next.
const QString kKey = QStringLiteral("queue.pending");
// In the note of a log being set aside: why, and the name it takes in errlog/.
const QString kAside = QStringLiteral("aside");
const QString kKept = QStringLiteral("kept");
// In the note of a log set aside: the mark of the warning thrown for it.
const QString kTold = QStringLiteral("told");
// In every note: the translator folder of the run.
const QString kFolder = QStringLiteral("translatorFolder");
// In every note: the program folder of the copy that ran it, and its computer.
const QString kProgram = QStringLiteral("programFolder");
const QString kHost = QStringLiteral("host");

QString thisProgramFolder()
{
    return QDir::cleanPath(ProgramFolder::path());
}

// Each copy of the program (one per program folder) keeps its own note: two
// copies queueing at once on one database neither overwrite nor clear each
// other's.
QString noteKey(const QJsonObject& job)
{
    const QString folder = job.value(kProgram).toString();
    if (folder.isEmpty())
        return kKey;
    return kKey + u':' + job.value(kHost).toString() + u':' + folder;
}

QString ownKey()
{
    return noteKey(QJsonObject{{kProgram, thisProgramFolder()}, {kHost, QSysInfo::machineHostName()}});
}

// A note of another copy of the program (another program folder).
bool othersNote(const QJsonObject& job)
{
    const QString key = noteKey(job);
    return key != kKey && key != ownKey();
}

// The note as the run writes it: the job, its message, where its translator
// answers and which copy ran it.
QJsonObject noteOf(const QString& message, const QJsonObject& job)
{
    QJsonObject noted = job;
    noted.insert(QStringLiteral("message"), message);
    noted.insert(kFolder, TranslatorRun::Folder());
    noted.insert(kProgram, thisProgramFolder());
    noted.insert(kHost, QSysInfo::machineHostName());
    return noted;
}

void writeNote(const QJsonObject& job)
{
    Database::setMetaValue(noteKey(job), QString::fromUtf8(QJsonDocument(job).toJson(QJsonDocument::Compact)));
}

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

void clearNote(const QString& key)
{
    Database::setMetaValue(key, QString());
}

void dropNote(const QString& key)
{
    Transaction t(Transaction::WriteLockAtStart);
    clearNote(key);
    t.commit();
}

// The note of a warning this program has told goes when the program ends
// normally; a program killed before leaves it, and the next one tells again.
// (Each warning connects once more: the later ones find the note gone.)
void dropToldNoteAtQuit(const QString& key)
{
    if (!QCoreApplication::instance())
        return;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [key] {
        try {
            const QJsonObject job = QJsonDocument::fromJson(Database::metaValue(key).toUtf8()).object();
            if (toldHere(job))
                dropNote(key);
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
// note of this copy or of an older program without the folder, or naming one
// that is gone, reads this program's; another copy's then has none.
QString noteFile(const QJsonObject& job, const char* name)
{
    const QString folder = job.value(kFolder).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return Paths::findNoCase(folder, QString::fromLatin1(name));
    if (othersNote(job))
        return QString();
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

namespace {
// Records what the noted run left (see RecordLeftover).
QList<QJsonObject> recordNote(const QString& key, const QJsonObject& job)
{
    // A log set aside whose warning this program has told (and its window
    // shown): the note has done its work.
    if (toldHere(job)) {
        dropNote(key);
        return {};
    }
    // A log set aside by a run killed before it could tell the clerk, or
    // before its window had shown the warning: the setting aside is finished
    // and told now.
    if (job.contains(kAside))
        QueueJournal::SetAside(job, job.value(kAside).toString());
    TranslatorRun::Outcome left;
    bool ok = false;
    const QStringList status = TranslatorRun::ReadLines(noteFile(job, QueueJournal::kStatusFile), &ok);
    left.hasStatus = ok;
    left.status = status.value(0);
    left.lines = TranslatorRun::ReadLines(noteFile(job, QueueJournal::kLogFile), &left.hasLog);
    QList<QJsonObject> recorded;
    QString unreadable;  // why the log cannot be read, when it cannot
    {
        Transaction t(Transaction::WriteLockAtStart);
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
            clearNote(key);
            t.commit();
        }
    }
    // Whatever the recorder began is rolled back; the log goes aside.
    if (!unreadable.isEmpty())
        QueueJournal::SetAside(job, unreadable);
    return recorded;
}

// The notes to read: this copy's, one an older program left, then those of
// the other copies on this computer.
QList<QPair<QString, QJsonObject>> notes()
{
    QList<QPair<QString, QJsonObject>> found;
    const QString own = ownKey();
    for (const QString& key : {own, kKey}) {
        const QString noted = Database::metaValue(key);
        if (!noted.isEmpty())
            found.append({key, QJsonDocument::fromJson(noted.toUtf8()).object()});
    }
    const QString prefix = kKey + u':' + QSysInfo::machineHostName() + u':';
    QSqlQuery q = Database::exec(QStringLiteral("SELECT key, value FROM kav_meta WHERE substr(key, 1, ?) = ? AND key <> ? "
                                                "AND ifnull(value, '') <> '' ORDER BY key"),
                                 {prefix.size(), prefix, own});
    while (q.next()) {
        const QJsonObject job = QJsonDocument::fromJson(q.value(1).toString().toUtf8()).object();
        // Only a note that is what its key says is written back under it.
        if (noteKey(job) == q.value(0).toString())
            found.append({q.value(0).toString(), job});
    }
    return found;
}
}

QList<QJsonObject> QueueJournal::RecordLeftover()
{
    QList<QJsonObject> recorded;
    for (const auto& [key, job] : notes()) {
        // Another copy's run is its own while that copy runs (it holds its
        // program folder): it records its answer itself, and a run still
        // going has left no answer yet. A copy that no longer runs (killed,
        // or not started again) has its answer recorded here, its folder held
        // meanwhile so that it does not start and record it too. A folder
        // that is gone holds no running copy.
        std::unique_ptr<FolderLock> held;
        if (othersNote(job)) {
            const QString folder = job.value(kProgram).toString();
            if (QFileInfo(folder).isDir()) {
                held = std::make_unique<FolderLock>(folder);
                if (held->state() != FolderLock::State::Held)
                    continue;
            }
        }
        recorded << recordNote(key, job);
    }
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
        Transaction t(Transaction::WriteLockAtStart);
        writeNote(aside);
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
        Transaction t(Transaction::WriteLockAtStart);
        writeNote(told);
        t.commit();
    }
    rememberTold(told.value(kTold).toString());
    dropToldNoteAtQuit(noteKey(told));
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
    Transaction t(Transaction::WriteLockAtStart);
    writeNote(noteOf(message, job));
    t.commit();
}

void QueueJournal::Done()
{
    clearNote(ownKey());
}

QString QueueJournal::NoteKey()
{
    return ownKey();
}

QueueJournal::Job::Job(const QString& message, const QJsonObject& job) : m_exceptions(std::uncaught_exceptions())
{
    Begin(message, job);
    m_job = noteOf(message, job);
}

QueueJournal::Job::~Job()
{
    if (!m_open || std::uncaught_exceptions() > m_exceptions)
        return;
    try {
        Transaction t(Transaction::WriteLockAtStart);
        Done();
        t.commit();
    } catch (const KavError& e) {
        qCWarning(lcQueueJournal) << "queue note not cleared:" << e.description();
    }
}
