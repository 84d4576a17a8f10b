#include "arrival/exchange/arrivalqueue.h"

#include "common/data/documentcodes.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/notice.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "common/data/storedreference.h"
#include "edi/exchange/gatewayhandover.h"
#include "edi/exchange/queuefolder.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"

#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString firstValue(const QString& sql, const QString& bind)
{
    QSqlQuery q = Database::exec(sql, {bind});
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

const QString kInfo = QStringLiteral("Informasi");
const QString kError = QStringLiteral("Error");

// The partner's local name, or the warning's text (told) in its place.
QString partnerOrWarning(const QString& partner, const QString& warning, Notices& notices)
{
    if (!partner.isEmpty())
        return partner;
    notices << Notice::msgBox(warning, MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
    return warning;
}

Notice queueFailure(const QString& detail)
{
    return Notice::mbox(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf + detail, MBoxIcon::Warning, kError);
}

Notice cancelFailure(const QString& detail)
{
    return Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kCrLf + detail, MBoxIcon::Warning, kError);
}

// A list shown earlier may offer a document whose stored status has moved
// on: only the stored status decides whether it may be queued (READY) or
// cancelled (QUEUED). The message names the stored status; empty when the
// action may go ahead.
QString statusRefusal(const std::optional<QString>& stored, const QString& wanted, const QString& action)
{
    if (!stored)
        return QStringLiteral("Dokumen ini sudah tidak ada lagi.") + kCrLf + action;
    if (stored->trimmed() == wanted)
        return QString();
    const QString word = RkspRecord::StatusWord(*stored);
    return QStringLiteral("Status dokumen : ") + (word.isEmpty() ? QStringLiteral("(kosong)") : word) + kCrLf
        + QStringLiteral("Dokumen ini tidak berstatus ") + RkspRecord::StatusWord(wanted) + QStringLiteral(" lagi.")
        + kCrLf + action;
}

// The translator cancelled the message but the document left QUEUED while it
// ran (another copy of the program sent, cancelled or deleted it): nothing
// was put back, and the stored status is told in place of a success.
Notice notPutBack(const QString& car, const QString& snrf)
{
    const QString action = QStringLiteral("Status dokumen tidak dikembalikan ke READY.");
    QString refusal = statusRefusal(RkspRecord::StoredStatus(car), QString(DocStatus::Queued), action);
    if (refusal.isEmpty())
        refusal = QStringLiteral("Pesan EDIFACT dengan SNRF %1 sudah tidak ada dalam antrian lagi "
                                 "(sudah dibatalkan atau dikirim).").arg(snrf.trimmed()) + kCrLf + action;
    return Notice::mbox(refusal, MBoxIcon::Warning, kInfo);
}

// The car of the queued document of a reference; empty when none. A
// document sent long ago can keep the same reference (one restored from
// another installation, whose translator numbers its own messages): the
// queued one is the one meant, before any other.
QString carOfSnrf(const QString& snrf)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE %1 "
                                                "ORDER BY ifnull(trim(status), '') = '02' DESC, rowid")
                                     .arg(StoredReference::Is()),
                                 {snrf});
    return q.next() ? q.value(0).toString() : QString();
}

// The document car while it carries the reference, else empty text.
QString carWithSnrf(const QString& car, const QString& snrf)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE car = ? AND %1").arg(StoredReference::Is()),
                                 {car, snrf});
    return q.next() ? q.value(0).toString() : QString();
}
}

QString ArrivalQueue::GetPartnerEdiNumber(const QString& car)
{
    const QString office = firstValue(QStringLiteral("SELECT kdkpbc FROM tblHeaderPKK WHERE car = ?"), car);
    if (office.isEmpty())
        return QString();
    return firstValue(QStringLiteral("SELECT edinumber FROM tblPartner WHERE kdkpbc = ?"), office);
}

QString ArrivalQueue::PartnerOfCar(const QString& car)
{
    return firstValue(QStringLiteral("SELECT b.nmlokal FROM tblHeaderPKK AS a, tblPartner AS b "
                                     "WHERE a.car = ? AND a.kdkpbc = b.kdkpbc"),
                      car);
}

QList<QueueRows::Rows> ArrivalQueue::MessageRows(const QString& car)
{
    return {{QStringLiteral("tblHeaderPKK"), QStringLiteral("car = ?"), {car}},
            {QStringLiteral("tblDetilPKK"), QStringLiteral("car = ?"), {car}}};
}

Notices ArrivalQueue::QueueRksp(const QString& car, const ArrivalQueueRun& run, const QString& builtFrom,
                                const TranslatorRun::WriteInput& writeInput)
{
    Notices notices;
    try {
        // A run killed after the translator took its message left the answer
        // unrecorded: recorded now, the document is no longer READY below.
        QueueJournal::RecordLeftover();
        const QString refusal =
            statusRefusal(RkspRecord::StoredStatus(car), QString(DocStatus::Ready), QStringLiteral("Bentuk EDIFACT dibatalkan."));
        if (!refusal.isEmpty()) {
            if (!run.silent)
                notices << Notice::mbox(refusal, MBoxIcon::Warning, kInfo);
            DocumentEvents::notify(DocumentEvents::arrival(), {car});
            return notices;
        }
        // Handed to the gateway and still in its outbox: the gateway queues
        // and sends what it takes, so this translator's message would reach
        // customs beside it.
        const auto atGateway = [&] {
            if (!RkspRecord::WaitingAtGateway(car)) {
                // Handed over before and taken by the gateway since: it
                // stays READY here until "Get Status", and the gateway sends it.
                if (!GatewayHandOver::Blocks(car, GatewayHandOver::Kind::Rksp, run.passedHandOver))
                    return false;
                if (!run.silent)
                    notices << Notice::mbox(GatewayHandOver::Refusal(GatewayHandOver::Kind::Rksp,
                                                                     QStringLiteral("Bentuk EDIFACT dibatalkan.")),
                                            MBoxIcon::Warning, kInfo);
                return true;
            }
            if (!run.silent)
                notices << Notice::mbox(QStringLiteral("RKSP ini sudah dikirim ke Gateway dan masih menunggu di outbox Gateway,")
                                            + kCrLf + QStringLiteral("atau outbox Gateway tidak bisa dibaca. Gateway yang "
                                                                     "membentuk dan mengirim EDIFACT-nya.")
                                            + kCrLf + QStringLiteral("Bentuk EDIFACT dibatalkan."),
                                        MBoxIcon::Warning, kInfo);
            return true;
        };
        if (atGateway())
            return notices;
        const int kind = TranslatorRun::Kind(notices);
        TranslatorRun::Outcome out;
        std::optional<QueueJournal::Job> job;
        // The database's write lock from before the translator takes the
        // message until its status is stored: another copy of the program
        // holding a write now is waited for a moment and otherwise refused
        // here, with nothing queued; none can take the lock while the
        // translator runs and leave the message queued without its status.
        std::optional<Transaction> writing;
        const QString rows = builtFrom.isEmpty() ? QueueRows::Fingerprint(MessageRows(car)) : builtFrom;
        // The rows the message was made of, read again under the lock: a save
        // by another copy of the program that landed while the message was
        // made is not sent as the earlier data. The file is written only
        // then, under the lock, right before the translator reads it: another
        // copy of the program sharing the translator folder cannot put its
        // own message in it meanwhile. True: nothing is queued.
        const auto stopsBeforeQueue = [&] {
            // Looked for again under the lock, which a send to the gateway by
            // another copy holds while it writes its file.
            if (atGateway())
                return true;
            if (!QueueRows::Unchanged(rows, MessageRows(car))) {
                if (!run.silent)
                    notices << Notice::mbox(QueueRows::ChangedBeforeQueue(), MBoxIcon::Warning, kError);
                return true;
            }
            if (!writeInput)
                return false;
            const Notices failed = writeInput();
            notices << failed;
            return !failed.isEmpty();
        };
        if (kind == 1) {
            const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
            if (script.isEmpty()) {
                if (!run.silent)
                    notices << Notice::mbox(QStringLiteral("Tidak ada file pembentuk dokumen EDI") + kCrLf
                                                + QStringLiteral("Copy file pendukung lebih dulu."),
                                            MBoxIcon::Warning, kInfo);
                return notices;
            }
            job.emplace(QStringLiteral("DOKRKSP"), QJsonObject{{QStringLiteral("car"), car}, {QStringLiteral("kind"), 1}, {QLatin1String(QueueRows::kKey), rows}});
            writing.emplace();
            if (stopsBeforeQueue())
                return notices;
            out = TranslatorRun::Run(TranslatorRun::QueueArrival(1, script, TranslatorRun::Folder(), QString()),
                                     QStringLiteral("STDQ.STA"), QStringLiteral("STDQ.LOG"),
                                     QStringLiteral("DOKRKSP_q.log"), TranslatorRun::LogJoin::Blank);
        } else if (kind == 2) {
            const QString script = TranslatorRun::ProgramFile(QStringLiteral("ext/STDQ.EXT"));
            if (script.isEmpty()) {
                notices << Notice::mbox(QStringLiteral("Tidak ditemukan file pendukung komunikasi."), MBoxIcon::Warning, kInfo);
                return notices;
            }
            const QString partner =
                partnerOrWarning(PartnerOfCar(car), QStringLiteral("Unknown Business Partner"), notices);
            job.emplace(QStringLiteral("DOKRKSP"), QJsonObject{{QStringLiteral("car"), car}, {QStringLiteral("kind"), 2}, {QLatin1String(QueueRows::kKey), rows}});
            writing.emplace();
            if (stopsBeforeQueue())
                return notices;
            out = TranslatorRun::Run(TranslatorRun::QueueArrival(2, script, TranslatorRun::Folder(), partner),
                                     QStringLiteral("STDQ.STA"), QStringLiteral("STDQ.LOG"),
                                     QStringLiteral("DOKRKSP_q.log"), TranslatorRun::LogJoin::Direct);
        } else {
            return notices;
        }

        if (!out.succeeded()) {
            if (!run.silent)
                notices << queueFailure(TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QStringLiteral("Error no: ")));
            return notices;
        }
        // "0" alone does not say which message was queued: without the log
        // nothing of this run can be recorded.
        if (!out.hasLog) {
            if (!run.silent)
                notices << queueFailure(QStringLiteral("Translator tidak meninggalkan file STDQ.LOG."));
            return notices;
        }
        if (kind == 1) {
            const QString partner = PartnerOfCar(car);
            for (const QString& line : out.lines) {
                if (partner.isEmpty() && line.split(u' ', Qt::SkipEmptyParts).size() > 1)
                    partnerOrWarning(partner, QStringLiteral("Unknown Business Partner"), notices);
            }
        }
        // A log that cannot be read is set aside and the note dropped: it
        // would stop every later run.
        const auto parse = [&] { return TranslatorRun::ParseArrivalQueueLog(kind, out.lines, QStringLiteral("STDQ.LOG")); };
        TranslatorRun::QueueLog log;
        try {
            log = parse();
        } catch (const TranslatorRun::UnreadableLog&) {
            // The log is set aside in transactions of its own that must
            // last: the lock (nothing written under it) goes first.
            writing.reset();
            log = job->readLog(parse);
        }
        if (!log.found) {
            if (!run.silent)
                notices << queueFailure(QStringLiteral("File STDQ.LOG tidak menyebut nomor referensi pesan."));
            return notices;
        }
        bool stored = false;
        bool changed = false;
        {
            // The answer and the end of the job together.
            Transaction t;
            changed = !QueueRows::Unchanged(rows, MessageRows(car));
            stored = !changed && UpdateStatus(car, log.word, log.snrf, log.date, log.time, &notices);
            // Sent from here past its hand-over, as the clerk chose: the
            // stored status guards it from now on.
            if (stored && run.passedHandOver)
                GatewayHandOver::Forget(car, GatewayHandOver::Kind::Rksp);
            if (run.handedOn)
                *run.handedOn = stored;
            QueueJournal::Done();
            t.commit();
            writing->commit();
            job->recorded();
        }
        DocumentEvents::notify(DocumentEvents::arrival(), {car});
        if (changed) {
            // The gateway's silent cycle finds the document still READY and
            // says so in its run's result.
            if (!run.silent)
                notices << Notice::mbox(QueueRows::ChangedMeanwhile(log.snrf), MBoxIcon::Warning, kError);
        } else if (stored) {
            if (!run.silent)
                notices << Notice::mbox(QStringLiteral("Bentuk EDIFACT sukses."), MBoxIcon::Information, kInfo);
        } else if (!run.silent) {
            notices << Notice::mbox(QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1 (%2),").arg(log.snrf, log.word)
                                        + kCrLf + QStringLiteral("tetapi status dokumen tidak tercatat."),
                                    MBoxIcon::Warning, kError);
        }
    } catch (const KavError& e) {
        notices << Notice::msgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
    return notices;
}

bool ArrivalQueue::UpdateStatus(const QString& car, const QString& word, const QString& snrf, const QString& tgkirim,
                                const QString& jamkirim, Notices* notices, const QString& folder)
{
    const QString code = TranslatorRun::StatusCode(word, false);
    if (code.isEmpty())
        return false;
    // Only a READY document takes the queue's status: one queued, sent or
    // answered meanwhile keeps what it has.
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET status = ?, snrf = ?, tgkirim = ?, jamkirim = ? "
                             "WHERE car = ? AND trim(status) = '01'"));
    q.addBindValue(code);
    q.addBindValue(snrf);
    q.addBindValue(tgkirim);
    q.addBindValue(jamkirim);
    q.addBindValue(car);
    if (!q.exec()) {
        const QString where = QStringLiteral("ModKorvu at UpdateStatus");
        if (notices)
            *notices << Notice::errMsg(q.lastError().nativeErrorCode().toInt(), FailureText::ofDatabase(q.lastError()), where);
        else
            LogError(where, KavError(q.lastError().nativeErrorCode().toInt(), q.lastError().text(), where));
        return false;
    }
    if (q.numRowsAffected() <= 0)
        return false;
    // The translator that holds the message, for its cancel and its status
    // lines: another copy's translator may give another document this
    // reference.
    QueueFolder::Record(QueueFolder::kArrival, car, snrf, folder);
    return true;
}

Notices ArrivalQueue::Unq_VESREP(const QString& snrf, const QString& chosenCar)
{
    Notices notices;
    // An empty reference would reach every document that was never queued.
    if (snrf.trimmed().isEmpty()) {
        notices << Notice::mbox(QStringLiteral("Dokumen ini tidak mempunyai nomor referensi (snrf).") + kCrLf
                                    + QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                                MBoxIcon::Warning, kInfo);
        return notices;
    }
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
        // The document chosen, while it still carries the reference: one
        // queued again meanwhile under another reference is not cancelled
        // under this one.
        const QString car = chosenCar.isEmpty() ? carOfSnrf(snrf) : carWithSnrf(chosenCar, snrf);
        // The translator's own reference: the reference without the blanks
        // an older database stored around it, given to the translator as it
        // answers it.
        const QString ref = snrf.trimmed();
        const QString action = QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses.");
        // No document carries the reference any more: its message left the
        // queue meanwhile (cancelled or sent elsewhere); the document itself
        // may well still be stored.
        // The document chosen deleted meanwhile is told as gone: its message
        // may well still wait in the queue.
        const bool chosenGone = car.isEmpty() && !chosenCar.isEmpty() && !RkspRecord::StoredStatus(chosenCar);
        const QString refusal = chosenGone ? statusRefusal(std::nullopt, QString(DocStatus::Queued), action)
            : car.isEmpty()
            ? QStringLiteral("Pesan EDIFACT dengan SNRF %1 sudah tidak ada dalam antrian lagi "
                             "(sudah dibatalkan atau dikirim).").arg(snrf.trimmed()) + kCrLf + action
            : statusRefusal(RkspRecord::StoredStatus(car), QString(DocStatus::Queued), action);
        if (!refusal.isEmpty()) {
            notices << Notice::mbox(refusal, MBoxIcon::Warning, kInfo);
            DocumentEvents::notify(DocumentEvents::arrival(), car.isEmpty() ? QStringList{} : QStringList{car});
            return notices;
        }
        // A message another copy's translator queued is not in this
        // translator's queue: this one would take its own message of that
        // reference out instead, another document's.
        if (const std::optional<QString> elsewhere = QueueFolder::Elsewhere(QueueFolder::kArrival, car, snrf)) {
            notices << Notice::mbox(QueueFolder::CancelRefusal(*elsewhere, action), MBoxIcon::Warning, kInfo);
            return notices;
        }
        // The partner of the document the message carries.
        const QString partner = partnerOrWarning(PartnerOfCar(car), QStringLiteral("Unkown Business Partner"), notices);
        const int kind = TranslatorRun::Kind(notices);
        if (kind == 1) {
            const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP"));
            if (script.isEmpty()) {
                notices << Notice::mbox(QStringLiteral("Tidak ditemukan file pendukung batal EDIFACT."), MBoxIcon::Warning, kInfo);
                return notices;
            }
            const TranslatorRun::Outcome out =
                TranslatorRun::Run(TranslatorRun::CancelArrival(1, script, partner, ref), QStringLiteral("STDUNQ.STA"),
                                   QStringLiteral("STDUNQ.LOG"), QStringLiteral("DOKRKSP_unq.log"));
            if (!out.succeeded()) {
                notices << cancelFailure(TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: ")));
                return notices;
            }
            if (!out.hasLog) {
                notices << cancelFailure(QStringLiteral("Translator tidak meninggalkan file STDUNQ.LOG."));
                return notices;
            }
            // The translator cancelled another message: this one stays queued.
            if (StoredReference::Key(TranslatorRun::ParseCancelLog(out.lines)) != StoredReference::Key(ref))
                return notices;
            const bool putBack = ResetRkspQueue(snrf, car) > 0;
            t.commit();
            DocumentEvents::notify(DocumentEvents::arrival(), {car});
            notices << (putBack ? Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), MBoxIcon::Information, kInfo)
                                : notPutBack(car, snrf));
        } else if (kind == 2) {
            const QString script = TranslatorRun::ProgramFile(QStringLiteral("ext/STDUNQ.EXT"));
            if (script.isEmpty()) {
                notices << Notice::msgBox(QStringLiteral("Tidak ditemukan file pendukung komunikasi."),
                                          MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
                return notices;
            }
            const TranslatorRun::Outcome out =
                TranslatorRun::Run(TranslatorRun::CancelArrival(2, script, partner, ref), QStringLiteral("STDUNQ.STA"),
                                   QStringLiteral("STDUNQ.LOG"), QStringLiteral("DOKMANIF_unq.log"));
            if (!out.succeeded()) {
                notices << cancelFailure(TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: ")));
                return notices;
            }
            const bool putBack = ResetRkspQueue(snrf, car) > 0;
            t.commit();
            DocumentEvents::notify(DocumentEvents::arrival(), {car});
            notices << (putBack ? Notice::mbox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), MBoxIcon::Information, MsgTitle())
                                : notPutBack(car, snrf));
        }
    } catch (const KavError& e) {
        notices << Notice::errMsg(e.number(), e.description(), QStringLiteral("modKorvu at Unq_VESREP"));
    }
    return notices;
}

int ArrivalQueue::ResetRkspQueue(const QString& snrf, const QString& car)
{
    if (snrf.trimmed().isEmpty())
        throw KavError(5, QStringLiteral("Nomor referensi (snrf) kosong."), QStringLiteral("ResetRkspQueue"));
    // Only the document cancelled, while it is still queued under the
    // reference, goes back to READY: another document queued under the
    // same reference (another translator's message) stays queued.
    const int putBack = Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET snrf = '', tgkirim = '', jamkirim = '', "
                                                      "status = '01' WHERE car = ? AND %1 AND trim(status) = '02'")
                                           .arg(StoredReference::Is()),
                                       {car, snrf})
                             .numRowsAffected();
    if (putBack > 0)
        QueueFolder::Forget(QueueFolder::kArrival, car);
    return putBack;
}

void ArrivalQueue::registerQueueRecorder()
{
    // No window waits for this answer: a status that cannot be stored goes
    // to the error log.
    QueueJournal::RegisterRecorder(QStringLiteral("DOKRKSP"), [](const QJsonObject& job, const QStringList& logLines) {
        const TranslatorRun::QueueLog log = TranslatorRun::ParseArrivalQueueLog(
            job.value(QStringLiteral("kind")).toInt(), logLines, QString::fromLatin1(QueueJournal::kLogFile));
        const QString car = job.value(QStringLiteral("car")).toString();
        // A document changed since its message was made keeps its status.
        return log.found && QueueRows::Unchanged(job, MessageRows(car))
                && UpdateStatus(car, log.word, log.snrf, log.date, log.time, nullptr,
                                job.value(QStringLiteral("translatorFolder")).toString())
            ? log.snrf
            : QString();
    });
}
