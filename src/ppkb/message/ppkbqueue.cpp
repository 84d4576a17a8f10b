#include "ppkb/message/ppkbqueue.h"

#include "common/data/documentcodes.h"
#include "common/data/notice.h"
#include "common/data/documentevents.h"
#include "common/data/storedreference.h"
#include "edi/exchange/queuefolder.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/message/ppkbmessagelist.h"

#include <QJsonObject>
#include <QSqlQuery>

#include <optional>

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

const QString kInfo = QStringLiteral("Informasi");

Notice queueFailed(const QString& detail)
{
    return Notice::mbox(QStringLiteral("Bentuk EDIFACT gagal.") + kLineBreak + detail, MBoxIcon::Warning, QStringLiteral("Error"));
}

Notice cancelFailed(const QString& detail)
{
    return Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kLineBreak + detail, MBoxIcon::Warning, QStringLiteral("Error"));
}

}

const QString& PpkbQueue::Family()
{
    static const QString family = QStringLiteral("ppkb");
    return family;
}

Notice PpkbQueue::NotInStatus(const QString& stored, const QString& wanted, const QString& action)
{
    if (stored.isEmpty())
        return Notice::mbox(QStringLiteral("Data sudah tidak ada di Database."), MBoxIcon::Warning, kInfo);
    const QString word = PpkbMessageList::GetStatusText(stored);
    return Notice::mbox(QStringLiteral("Status dokumen : ") + (word.isEmpty() ? stored : word) + kLineBreak
                            + QStringLiteral("Dokumen ini tidak berstatus ") + PpkbMessageList::GetStatusText(wanted)
                            + QStringLiteral(" lagi.") + kLineBreak + action,
                        MBoxIcon::Warning, kInfo);
}

QList<QueueRows::Rows> PpkbQueue::MessageRows(const QString& noaju)
{
    return {{QStringLiteral("tblHeaderPPKB"), QStringLiteral("noaju = ?"), {noaju}},
            {QStringLiteral("tblDetilPPKB"), QStringLiteral("noaju = ?"), {noaju}}};
}

Notices PpkbQueue::QueueBerman(const QString& noaju, const QString& builtFrom, const TranslatorRun::WriteInput& writeInput)
{
    try {
        const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
        if (script.isEmpty())
            return {Notice::mbox(QStringLiteral("Tidak ada file pembentuk dokumen EDI.") + kLineBreak
                                     + QStringLiteral("Copy file pendukung lebih dulu."),
                                 MBoxIcon::Warning, kInfo)};
        // STDQ.STA and STDQ.LOG are removed first: a result left by an
        // earlier run is never read as this one's.
        const QString rows = builtFrom.isEmpty() ? QueueRows::Fingerprint(MessageRows(noaju)) : builtFrom;
        QueueJournal::Job job(QStringLiteral("BERMAN"),
                              QJsonObject{{QStringLiteral("noaju"), noaju}, {QLatin1String(QueueRows::kKey), rows}});
        // The database's write lock from before the translator takes the
        // message until its status is stored: another copy of the program
        // holding a write now is waited for a moment and otherwise refused
        // here, with nothing queued; none can take the lock while the
        // translator runs and leave the message queued without its status.
        std::optional<Transaction> writing;
        writing.emplace();
        // The rows the message was made of, read again under the lock: a
        // save by another copy of the program that landed while the message
        // was made is not sent as the earlier data.
        if (!QueueRows::Unchanged(rows, MessageRows(noaju)))
            return {Notice::mbox(QueueRows::ChangedBeforeQueue(), MBoxIcon::Warning, QStringLiteral("Error"))};
        // The file is written only now, under the lock, right before the
        // translator reads it: another copy of the program sharing the
        // translator folder cannot put its own message in it meanwhile.
        if (writeInput)
            if (const Notices failed = writeInput(); !failed.isEmpty())
                return failed;
        const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::QueuePpkb(script), QStringLiteral("STDQ.STA"),
                                                              QStringLiteral("STDQ.LOG"));
        if (!out.succeeded())
            return {queueFailed(TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QStringLiteral("Error no: ")))};
        if (!out.hasLog)
            return {queueFailed(QStringLiteral("Translator tidak meninggalkan file STDQ.LOG."))};
        const auto parse = [&] { return TranslatorRun::ParsePpkbQueueLog(out.lines); };
        TranslatorRun::QueueLog log;
        try {
            log = parse();
        } catch (const TranslatorRun::UnreadableLog&) {
            // The log is set aside in transactions of its own that must
            // last: the lock (nothing written under it) goes first.
            writing.reset();
            log = job.readLog(parse);
        }
        if (!log.found)
            return {queueFailed(QStringLiteral("File STDQ.LOG tidak menyebut nomor referensi pesan."))};
        if (TranslatorRun::StatusCode(log.word, false).isEmpty())
            return {queueFailed(QStringLiteral("Status translator \"%1\" tidak dikenal (nomor referensi %2).").arg(log.word, log.snrf)
                                + kLineBreak + QStringLiteral("Status dokumen tidak diubah."))};
        bool stored = false;
        bool changed = false;
        {
            Transaction t;
            changed = !QueueRows::Unchanged(rows, MessageRows(noaju));
            stored = !changed && UpdateStatusPPKB(noaju, log.word, log.snrf);
            QueueJournal::Done();
            t.commit();
            writing->commit();
            job.recorded();
        }
        DocumentEvents::notify(Family(), {noaju});
        if (changed)
            return {Notice::mbox(QueueRows::ChangedMeanwhile(log.snrf), MBoxIcon::Warning, QStringLiteral("Error"))};
        if (stored)
            return {Notice::mbox(QStringLiteral("Bentuk EDIFACT sukses."), MBoxIcon::Information, kInfo)};
        return {Notice::mbox(QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1 (%2),").arg(log.snrf, log.word)
                                 + kLineBreak + QStringLiteral("tetapi status dokumen tidak tercatat: dokumen tidak berstatus READY lagi."),
                             MBoxIcon::Warning, QStringLiteral("Error"))};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
}

bool PpkbQueue::UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf, const QString& folder)
{
    const QString code = TranslatorRun::StatusCode(word, false);
    if (code.isEmpty())
        return false;
    // Only a READY document takes the queue's answer: one queued, sent or
    // decided meanwhile keeps what it has.
    QSqlQuery q = Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = ?, snrf = ? WHERE noaju = ? AND trim(status) = '01'"),
                                 {code, snrf, noaju});
    if (q.numRowsAffected() <= 0)
        return false;
    // The translator that holds the message, for its cancel and its status
    // lines: another copy's translator may give another PPKB this reference.
    QueueFolder::Record(QueueFolder::kPpkb, noaju, snrf, folder);
    return true;
}

Notices PpkbQueue::Unq_BERMAN(const QString& shownSnrf, const QString& chosenNoaju)
{
    // The translator's reference: blanks an older database stored around it
    // are no part of it, and name no other message.
    const QString snrf = shownSnrf.trimmed();
    // An empty reference would reach every document that was never queued.
    if (snrf.isEmpty())
        return {Notice::mbox(QStringLiteral("Dokumen ini tidak mempunyai nomor referensi (snrf).") + kLineBreak
                                 + QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                             MBoxIcon::Warning, kInfo)};
    try {
        // What a queue run cut short left is recorded before the status is read.
        QueueJournal::RecordLeftover();
        // The database's write lock from the status's reading until the
        // document is put back: another copy of the program holding a write
        // now is waited for a moment and otherwise refused here, before the
        // translator takes the message out of its queue; none can take the
        // lock meanwhile and leave the document QUEUED for a message no
        // longer queued.
        Transaction t;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, ifnull(trim(status), '') FROM tblHeaderPPKB "
                                                    "WHERE %1 ORDER BY trim(status) = '02' DESC").arg(StoredReference::Is()),
                                     {snrf});
        QStringList queued;
        QString other;
        bool held = false;
        while (q.next()) {
            // Only the document chosen: another one under the same reference
            // is another translator's message.
            if (!chosenNoaju.isEmpty()
                && q.value(0).toString().trimmed().compare(chosenNoaju.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            held = true;
            if (q.value(1).toString() == DocStatus::Queued)
                queued << q.value(0).toString();
            else if (other.isEmpty())
                other = q.value(1).toString();
        }
        if (queued.isEmpty()) {
            DocumentEvents::notify(Family());
            // No document carries the reference any more: its message left
            // the queue meanwhile (cancelled, the document perhaps queued
            // again under another reference); the document itself may well
            // still be stored.
            if (!held)
                return {Notice::mbox(QStringLiteral("Pesan EDIFACT dengan SNRF %1 sudah tidak ada dalam antrian lagi "
                                                    "(sudah dibatalkan atau dikirim).")
                                         .arg(snrf)
                                         + kLineBreak + QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                                     MBoxIcon::Warning, kInfo)};
            return {NotInStatus(other, QString(DocStatus::Queued), QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."))};
        }
        // A message another copy's translator queued is not in this
        // translator's queue: this one would take its own message of that
        // reference out instead, another document's.
        QStringList own;
        QString elsewhere;
        for (const QString& n : std::as_const(queued)) {
            if (const std::optional<QString> folder = QueueFolder::Elsewhere(QueueFolder::kPpkb, n, snrf))
                elsewhere = elsewhere.isEmpty() ? *folder : elsewhere;
            else
                own << n;
        }
        if (own.isEmpty())
            return {Notice::mbox(QueueFolder::CancelRefusal(elsewhere, QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses.")),
                                 MBoxIcon::Warning, kInfo)};
        const bool mixed = own.size() != queued.size();
        queued = own;
        const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP"));
        if (script.isEmpty())
            return {Notice::mbox(QStringLiteral("Tidak ditemukan file pendukung batal EDIFACT."), MBoxIcon::Warning, kInfo)};
        const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::CancelPpkb(script, snrf),
                                                              QStringLiteral("STDUNQ.STA"), QStringLiteral("STDUNQ.LOG"));
        if (!out.succeeded())
            return {cancelFailed(TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: ")))};
        if (!out.hasLog)
            return {cancelFailed(QStringLiteral("Translator tidak meninggalkan file STDUNQ.LOG."))};
        // The translator cancelled another message: this one stays queued.
        const QString cancelled = TranslatorRun::ParseCancelLog(out.lines);
        if (StoredReference::Key(cancelled) != StoredReference::Key(snrf))
            return {cancelFailed(QStringLiteral("Translator membatalkan pesan dengan nomor referensi lain (%1).").arg(cancelled))};
        const bool putBack = ResetPpkbQueue(snrf, chosenNoaju.isEmpty() && !mixed ? QString() : queued.first()) > 0;
        t.commit();
        DocumentEvents::notify(Family(), queued);
        if (!putBack) {
            // The document left QUEUED while the translator ran (another copy
            // of the program sent, cancelled or deleted it): its stored
            // status is told, not a success.
            QSqlQuery now = Database::exec(QStringLiteral("SELECT ifnull(trim(status), '') FROM tblHeaderPPKB WHERE noaju = ?"),
                                           {queued.first()});
            return {NotInStatus(now.next() ? now.value(0).toString() : QString(), QString(DocStatus::Queued),
                                QStringLiteral("Status dokumen tidak dikembalikan ke READY."))};
        }
        return {Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), MBoxIcon::Information, kInfo)};
    } catch (const KavError& e) {
        return {Notice::errorBox(e)};
    }
}

int PpkbQueue::ResetPpkbQueue(const QString& snrf, const QString& noaju)
{
    if (snrf.trimmed().isEmpty())
        throw KavError(5, QStringLiteral("Nomor referensi (snrf) kosong."), QStringLiteral("ResetPpkbQueue"));
    // Only documents still queued go back to READY.
    // The header rows still queued under the reference, with or without
    // blanks an older database stored around it; of the one document when
    // it is named.
    if (!noaju.isEmpty()) {
        const int putBack = Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET snrf = '', status = '01' "
                                                          "WHERE noaju = ? AND %1 AND trim(status) = '02'")
                                               .arg(StoredReference::Is()),
                                           {noaju, snrf})
                                .numRowsAffected();
        if (putBack > 0)
            QueueFolder::Forget(QueueFolder::kPpkb, noaju);
        return putBack;
    }
    // Every header row still queued under the reference. (The translators
    // recorded for them stay: a record names its reference, which the
    // documents no longer carry.)
    return Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET snrf = '', status = '01' "
                                         "WHERE %1 AND trim(status) = '02'").arg(StoredReference::Is()),
                          {snrf})
        .numRowsAffected();
}

void PpkbQueue::registerQueueRecorder()
{
    QueueJournal::RegisterRecorder(QStringLiteral("BERMAN"), [](const QJsonObject& job, const QStringList& logLines) {
        const TranslatorRun::QueueLog log = TranslatorRun::ParsePpkbQueueLog(logLines);
        const QString noaju = job.value(QStringLiteral("noaju")).toString();
        // A document changed since its message was made keeps its status.
        return log.found && QueueRows::Unchanged(job, MessageRows(noaju)) && UpdateStatusPPKB(noaju, log.word, log.snrf, job.value(QStringLiteral("translatorFolder")).toString())
            ? log.snrf
            : QString();
    });
}
