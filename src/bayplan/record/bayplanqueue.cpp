#include "bayplan/record/bayplanqueue.h"

#include "common/data/documentcodes.h"
#include <QHash>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

#include "bayplan/record/bayplanflatfile.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanstatus.h"
#include "common/data/lookups.h"
#include "common/data/notice.h"
#include "common/data/storedreference.h"
#include "edi/comm/commrun.h"
#include "edi/exchange/queuefolder.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kMessage = QStringLiteral("BAPLIE2B");

QString quoted(const QString& s)
{
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

Notice error(const QString& text)
{
    return Notice::mbox(text, MBoxIcon::Warning, QStringLiteral("Error"));
}

// The stored status and reference of the bay plan; false when it is gone.
bool stored(const QString& noaju, const QString& tgaju, QString& status, QString& snrf)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT status, snrf FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    if (!q.next())
        return false;
    status = FieldText(q.value(0));
    snrf = FieldText(q.value(1));
    return true;
}

// A list line whose bay plan moved on since the list was read is refused as
// the list refuses an empty choice (added to notices).
bool storedAs(Notices& notices, const QString& noaju, const QString& tgaju, const QString& code,
              const QString& snrf = QString())
{
    QString status, storedSnrf;
    bool ok = false;
    try {
        ok = stored(noaju, tgaju, status, storedSnrf) && status == code && (snrf.isNull() || StoredReference::Key(storedSnrf) == StoredReference::Key(snrf));
    } catch (const KavError& e) {
        notices << Notice::errorBox(e);
        return false;
    }
    if (!ok)
        notices << Notice::mbox(QStringLiteral("Tidak ada dokumen bayplan siap dikirim."), MBoxIcon::Information, QStringLiteral("Informasi"));
    return ok;
}
}  // namespace

Notices BayplanQueue::Gen_Bayplan(const QString& noaju, const QString& tgaju, const QString& askedOn)
{
    try {
        // What a killed queue run left is recorded before the status is read.
        QueueJournal::RecordLeftover();
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    // The rows as the message is made from them, read before it and before
    // its status is judged: a queue or a save by another copy of the
    // program after this reading changes them, and the queue refuses.
    QString builtFrom;
    try {
        builtFrom = QueueRows::Fingerprint(MessageRows(noaju, tgaju));
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    // Only the bay plan the clerk was asked about goes out.
    if (!askedOn.isEmpty() && askedOn != builtFrom)
        return {Notice::mbox(QueueRows::ChangedSinceAsked(), MBoxIcon::Warning, QStringLiteral("Informasi"))};
    Notices notices;
    if (!storedAs(notices, noaju, tgaju, QString(DocStatus::Ready)))
        return notices;
    // A bay plan without cargo tells the terminal nothing: it is not sent.
    try {
        if (!BayplanRecord::HasCargo(noaju, tgaju))
            return {Notice::mbox(QStringLiteral("Bayplan %1 belum mempunyai detil barang, tidak dikirim.\r\n"
                                                "Isi detil barang di layar Bayplan lebih dulu, lalu ulangi.")
                                     .arg(noaju.trimmed()),
                                 MBoxIcon::NoEntry, QStringLiteral("Informasi"))};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    QString text;
    QString folder;
    try {
        // Every field is checked before the file is touched; the queue
        // writes it under the database's write lock.
        text = BayplanFlatFile::Build(noaju, tgaju);
        folder = TranslatorRun::Folder();
    } catch (const KavError& e) {
        // A refused field: nothing goes to the queue.
        return {Notice::errorBox(e)};
    }
    if (text.isNull())
        return {};
    return QueueBayplan(noaju, tgaju, builtFrom, [&]() -> Notices {
        try {
            BayplanFlatFile::WriteText(folder, text);
        } catch (const KavError& e) {
            // An unwritable folder: nothing goes to the queue.
            return {Notice::errorBox(e)};
        }
        return {};
    });
}

QList<QueueRows::Rows> BayplanQueue::MessageRows(const QString& noaju, const QString& tgaju)
{
    return {{QStringLiteral("tblHeaderBayplanBkr"), QStringLiteral("noaju = ? AND tgaju = ?"), {noaju, tgaju}},
            {QStringLiteral("tblDetilBayplanBkr"), QStringLiteral("noaju = ? AND tgaju = ?"), {noaju, tgaju}}};
}

Notices BayplanQueue::QueueBayplan(const QString& noaju, const QString& tgaju, const QString& builtFrom,
                                   const TranslatorRun::WriteInput& writeInput)
{
    const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
    if (script.isEmpty())
        return {Notice::mbox(QStringLiteral("Tidak ada file pembentuk dokumen EDI") + kCrLf +
                                 QStringLiteral("Copy file pendukung lebih dulu."),
                             MBoxIcon::Warning, QStringLiteral("Informasi"))};
    TranslatorRun::Command c;
    c.program = QStringLiteral("esp");
    c.arguments = {script, QStringLiteral("-p"), QStringLiteral("BAPLIE.FLT"), QStringLiteral("BAPLIE 1.911"), kMessage};
    c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p BAPLIE.FLT ") +
             quoted(QStringLiteral("BAPLIE 1.911")) + QStringLiteral(" ") + kMessage;
    // Stale STDQ.STA and STDQ.LOG are removed before the run, so an earlier
    // result is never taken for this one.
    std::optional<QueueJournal::Job> job;
    std::optional<Transaction> writing;
    QString rows;
    try {
        rows = builtFrom.isEmpty() ? QueueRows::Fingerprint(MessageRows(noaju, tgaju)) : builtFrom;
        job.emplace(kMessage, QJsonObject{{QStringLiteral("noaju"), noaju}, {QStringLiteral("tgaju"), tgaju},
                                          {QLatin1String(QueueRows::kKey), rows}});
        // The database's write lock from before the translator takes the
        // message until its status is stored: another copy of the program
        // holding a write now is waited for a moment and otherwise refused
        // here, with nothing queued; none can take the lock while the
        // translator runs and leave the message queued without its status.
        writing.emplace();
        // The rows the message was made of, read again under the lock: a
        // save by another copy of the program that landed while the message
        // was made is not sent as the earlier data.
        if (!QueueRows::Unchanged(rows, MessageRows(noaju, tgaju)))
            return {error(QueueRows::ChangedBeforeQueue())};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    // The file is written only now, under the lock, right before the
    // translator reads it: another copy of the program sharing the
    // translator folder cannot put its own message in it meanwhile.
    if (writeInput)
        if (const Notices failed = writeInput(); !failed.isEmpty())
            return failed;
    const TranslatorRun::Outcome out = TranslatorRun::Run(c, QStringLiteral("STDQ.STA"), QStringLiteral("STDQ.LOG"));
    if (!out.started) {
        // A translator that cannot be started is said so, not passed over.
        return {error(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf +
                      TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QStringLiteral("Error no: ")))};
    }
    if (!out.hasStatus)
        return {};
    if (!out.succeeded())
        return {error(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf + QStringLiteral("Error no: ") + out.status.trimmed() +
                      QStringLiteral("."))};
    TranslatorRun::QueueLog log;
    try {
        log = TranslatorRun::ParsePpkbQueueLog(out.lines);
    } catch (const KavError&) {
        // A log that cannot be read counts as none: the user is told below.
        log.found = false;
    }
    if (!out.hasLog || !log.found) {
        // Without the log's reference the message could never be cancelled
        // or followed: the bay plan stays READY and the user is told.
        return {error(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf +
                      QStringLiteral("File STDQ.LOG tidak menyebut nomor referensi pesan."))};
    }
    // The message is in the translator's queue from here on: when its status
    // row cannot be written, the user is given its reference, the only way to
    // find and cancel it in the translator.
    const QString queued = QStringLiteral("Pesan sudah masuk antrian dengan nomor referensi ") + log.snrf +
                           QStringLiteral(", tetapi statusnya tidak tersimpan.");
    // A status word outside the table names no status: an empty one would
    // leave the bay plan in no list (neither to cancel nor to send). It keeps
    // its status, and the clerk is given the reference.
    if (GetKodeStatusBayplan(log.word).isEmpty())
        return {error(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf +
                      QStringLiteral("Status translator \"%1\" tidak dikenal.").arg(log.word) + kCrLf + queued)};
    try {
        Transaction t;
        const bool changed = !QueueRows::Unchanged(rows, MessageRows(noaju, tgaju));
        const bool taken = !changed && StoreQueued(noaju, tgaju, log);
        QueueJournal::Done();
        t.commit();
        writing->commit();
        job->recorded();
        if (changed)
            return {error(QueueRows::ChangedMeanwhile(log.snrf))};
        if (!taken)
            return {error(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf +
                          QStringLiteral("Status dokumen bayplan berubah selama proses.") + kCrLf + queued)};
    } catch (const KavError& e) {
        // The translator has the message: the note stays, so the next queue
        // run records this answer instead of queuing the bay plan again.
        job->recorded();
        return {error(queued + kCrLf + QStringLiteral("Error no: ") + QString::number(e.number()) + QStringLiteral(" - ") +
                      e.description())};
    }
    return {Notice::mbox(QStringLiteral("Bentuk EDIFACT sukses."), MBoxIcon::Information, QStringLiteral("Informasi"))};
}

namespace {
// A bay plan as tblAntrianTranslator names it: its number and agenda date.
QString queuedDocument(const QString& noaju, const QString& tgaju)
{
    return noaju + u'|' + tgaju;
}
// The same of a header row of alias b, in a statement.
const QString kQueuedDocumentColumn = QStringLiteral("b.noaju || '|' || ifnull(b.tgaju, '')");
}  // namespace

bool BayplanQueue::StoreQueued(const QString& noaju, const QString& tgaju, const TranslatorRun::QueueLog& log,
                               const QString& folder)
{
    // The status is read again where the queue's answer is written: a bay
    // plan that moved on during the run is not overwritten.
    // A word outside the table stores nothing (it has no code).
    const QString code = GetKodeStatusBayplan(log.word);
    if (code.isEmpty())
        return false;
    Transaction t;
    QString status, snrf;
    if (!stored(noaju, tgaju, status, snrf) || status != DocStatus::Ready)
        return false;
    Database::exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET tgkirim = ?, jamkirim = ?, snrf = ?, status = ? "
                                  "WHERE noaju = ? AND tgaju = ?"),
                   {log.date, log.time, log.snrf, code, noaju, tgaju});
    // The translator that holds the message, for its cancel and its status
    // lines: another copy's translator may give another bay plan this
    // reference.
    QueueFolder::Record(QueueFolder::kBayplan, queuedDocument(noaju, tgaju), log.snrf, folder);
    t.commit();
    return true;
}

Notices BayplanQueue::UnqBayplan(const QString& noaju, const QString& tgaju, const QString& snrf)
{
    // A bay plan queued without a reference (an older database's) names no
    // message: the translator would be asked to withdraw none, or any.
    if (snrf.trimmed().isEmpty())
        return {Notice::mbox(QStringLiteral("Dokumen ini tidak mempunyai nomor referensi (snrf).") + kCrLf +
                                 QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                             MBoxIcon::Warning, QStringLiteral("Informasi"))};
    try {
        // What a queue run cut short left is recorded before the status is read.
        QueueJournal::RecordLeftover();
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    // Only a bay plan still queued under that reference is cancelled.
    Notices notices;
    std::optional<Transaction> t;
    try {
        // The database's write lock from the status's reading until the
        // document is put back: another copy of the program holding a write
        // now is waited for a moment and otherwise refused here, before the
        // translator takes the message out of its queue; none can take the
        // lock meanwhile and leave the document QUEUED for a message no
        // longer queued.
        t.emplace();
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    if (!storedAs(notices, noaju, tgaju, QString(DocStatus::Queued), snrf.isNull() ? QStringLiteral("") : snrf))
        return notices;
    // A message another copy's translator queued is not in this
    // translator's queue: this one would take its own message of that
    // reference out instead, another bay plan's.
    try {
        if (const std::optional<QString> elsewhere =
                QueueFolder::Elsewhere(QueueFolder::kBayplan, queuedDocument(noaju, tgaju), snrf))
            return {Notice::mbox(QueueFolder::CancelRefusal(*elsewhere, QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses.")),
                                 MBoxIcon::Warning, QStringLiteral("Informasi"))};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP"));
    if (script.isEmpty())
        return {Notice::mbox(QStringLiteral("Tidak ada file pembatal dokumen EDI") + kCrLf +
                                 QStringLiteral("Copy file pendukung lebih dulu."),
                             MBoxIcon::Warning, QStringLiteral("Informasi"))};
    TranslatorRun::Command c;
    c.program = QStringLiteral("esp");
    c.arguments = {script, QStringLiteral("-p"), QStringLiteral("EDIGATEWAY"), kMessage, snrf};
    c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p EDIGATEWAY ") + kMessage +
             QStringLiteral(" ") + snrf;
    const TranslatorRun::Outcome out =
        TranslatorRun::Run(c, QStringLiteral("STDUNQ.STA"), QStringLiteral("STDUNQ.LOG"));
    if (!out.started)
        return {error(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kCrLf +
                      TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: ")))};
    if (!out.hasStatus)
        return {};
    if (!out.succeeded())
        return {error(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kCrLf + QStringLiteral("Error no.: ") +
                      out.status.trimmed() + QStringLiteral("."))};
    try {
        // Only a bay plan still queued goes back to READY: a status line
        // taken while the translator ran (sent, delivered) stays, with the
        // reference its later lines are found by. The reference is the one
        // the status was read with: blanks an older database stored around
        // it name no other message.
        const int putBack =
            Database::exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET tgkirim = '', jamkirim = '', snrf = '', status = '01' "
                                          "WHERE noaju = ? AND tgaju = ? AND %1 AND trim(status) = '02'").arg(StoredReference::Is()),
                           {noaju, tgaju, snrf})
                .numRowsAffected();
        if (putBack > 0)
            QueueFolder::Forget(QueueFolder::kBayplan, queuedDocument(noaju, tgaju));
        t->commit();
        // Moved on by another copy of the program while the translator ran:
        // nothing was put back, and no success is told.
        if (putBack == 0)
            return {Notice::mbox(QStringLiteral("Tidak ada dokumen bayplan siap dikirim.") + kCrLf +
                                     QStringLiteral("Status dokumen tidak dikembalikan ke READY."),
                                 MBoxIcon::Information, QStringLiteral("Informasi"))};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
    return {Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), MBoxIcon::Information, QStringLiteral("Informasi"))};
}

namespace {
// Moves the status of one bay plan of the reference and returns its rowid.
// `chosen`, when not 0, is the bay plan an earlier line of the same log
// moved: the lines of one log that name a reference are about one message.
// Otherwise the line is the queued bay plan's; else the first whose status
// the word changes; else the first, in the table's order. A message is one
// bay plan's, but a bay plan sent long ago can keep the reference (one
// restored from another installation, whose translator numbers its own
// messages), and it stays as it was.
qint64 moveStatus(const QString& snrf, const QString& word, const QString& date, const QString& time, qint64 chosen)
{
    // A word outside the table would empty the status: the line is kept and
    // told by the run, and the bay plan keeps its status.
    const QString code = GetKodeStatusBayplan(word);
    if (code.isEmpty())
        throw CommRun::UnknownWord();
    qint64 rowid = chosen;
    if (rowid == 0) {
        // Of the bay plans this translator may have queued: another copy's
        // translator numbers its own messages, and its bay plan of the
        // line's number is not the line's.
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT b.rowid FROM tblHeaderBayplanBkr AS b WHERE %1 AND %2 IN ('', ?) "
                           "ORDER BY trim(ifnull(b.status, '')) = '02' DESC, trim(ifnull(b.status, '')) <> ? COLLATE NOCASE DESC, "
                           "b.rowid LIMIT 1")
                .arg(StoredReference::Is(QStringLiteral("b.snrf")),
                     QueueFolder::FolderColumn(QueueFolder::kBayplan, kQueuedDocumentColumn, QStringLiteral("b.snrf"))),
            {snrf, QueueFolder::This(), code});
        // No bay plan carries the reference (yet): the run keeps the line
        // for its next round and tells it.
        if (!q.next())
            throw CommRun::UnknownReference();
        rowid = q.value(0).toLongLong();
    }
    QSqlQuery q = Database::exec(
        QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = ?, tgkirim = ?, jamkirim = ? WHERE rowid = ? AND %1")
            .arg(StoredReference::Is()),
        {code, date, time, rowid, snrf});
    if (q.numRowsAffected() == 0)
        throw CommRun::UnknownReference();
    return rowid;
}

// The BAPLIE2B lines of one log, each one statement.
class BayplanStatusLines : public CommRun::LogHandler
{
public:
    void apply(const CommLogLine& l) override
    {
        // An empty reference would reach every bay plan that was never queued.
        if (l.snrf.trimmed().isEmpty())
            return;
        const QString key = StoredReference::Key(l.snrf);
        m_chosen.insert(key, moveStatus(l.snrf, l.word, l.date, l.time, m_chosen.value(key, 0)));
    }

private:
    QHash<QString, qint64> m_chosen;  // the bay plan a line of the log moved, by reference
};
}  // namespace

void BayplanQueue::UpdateBayplanStatus(const QString& snrf, const QString& word, const QString& date,
                                       const QString& time)
{
    BayplanStatusLines().apply(CommLogLine{0, snrf, kMessage, date, time, word});
}

void BayplanQueue::registerCommHandler()
{
    // A line whose status cannot be written is refused to the run, which
    // keeps and tells it and goes on with its other lines.
    CommRun::registerLogHandler(kMessage, [] { return std::make_unique<BayplanStatusLines>(); });
}

void BayplanQueue::registerQueueRecorder()
{
    QueueJournal::RegisterRecorder(QStringLiteral("BAPLIE2B"), [](const QJsonObject& job, const QStringList& logLines) {
        const TranslatorRun::QueueLog log = TranslatorRun::ParsePpkbQueueLog(logLines);
        const QString noaju = job.value(QStringLiteral("noaju")).toString();
        const QString tgaju = job.value(QStringLiteral("tgaju")).toString();
        // A bay plan changed since its message was made keeps its status.
        return log.found && QueueRows::Unchanged(job, MessageRows(noaju, tgaju)) && StoreQueued(noaju, tgaju, log, job.value(QStringLiteral("translatorFolder")).toString())
            ? log.snrf
            : QString();
    });
}
