#include "ppkb/message/ppkbqueue.h"

#include "common/data/documentcodes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/message/ppkbmessagelist.h"

#include <QJsonObject>
#include <QSqlQuery>

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

void queueFailed(const QString& detail)
{
    ShowMBox(QStringLiteral("Bentuk EDIFACT gagal.") + kLineBreak + detail, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Error"));
}

void cancelFailed(const QString& detail)
{
    ShowMBox(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kLineBreak + detail, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Error"));
}

}

const QString& PpkbQueue::Family()
{
    static const QString family = QStringLiteral("ppkb");
    return family;
}

void PpkbQueue::ShowNotInStatus(const QString& stored, const QString& wanted, const QString& action)
{
    if (stored.isEmpty()) {
        ShowMBox(QStringLiteral("Data sudah tidak ada di Database."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        return;
    }
    const QString word = PpkbMessageList::GetStatusText(stored);
    ShowMBox(QStringLiteral("Status dokumen : ") + (word.isEmpty() ? stored : word) + kLineBreak
                 + QStringLiteral("Dokumen ini tidak berstatus ") + PpkbMessageList::GetStatusText(wanted) + QStringLiteral(" lagi.") + kLineBreak
                 + action,
             MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}

void PpkbQueue::QueueBerman(const QString& noaju)
{
    try {
        const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
        if (script.isEmpty()) {
            ShowMBox(QStringLiteral("Tidak ada file pembentuk dokumen EDI.") + kLineBreak
                         + QStringLiteral("Copy file pendukung lebih dulu."),
                     MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
        // STDQ.STA and STDQ.LOG are removed first: a result left by an
        // earlier run is never read as this one's.
        QueueJournal::Job job(QStringLiteral("BERMAN"), QJsonObject{{QStringLiteral("noaju"), noaju}});
        const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::QueuePpkb(script), QStringLiteral("STDQ.STA"),
                                                              QStringLiteral("STDQ.LOG"));
        if (!out.succeeded()) {
            queueFailed(TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QStringLiteral("Error no: ")));
            return;
        }
        if (!out.hasLog) {
            queueFailed(QStringLiteral("Translator tidak meninggalkan file STDQ.LOG."));
            return;
        }
        const TranslatorRun::QueueLog log = TranslatorRun::ParsePpkbQueueLog(out.lines);
        if (!log.found) {
            queueFailed(QStringLiteral("File STDQ.LOG tidak menyebut nomor referensi pesan."));
            return;
        }
        if (TranslatorRun::StatusCode(log.word, false).isEmpty()) {
            queueFailed(QStringLiteral("Status translator \"%1\" tidak dikenal (nomor referensi %2).").arg(log.word, log.snrf)
                        + kLineBreak + QStringLiteral("Status dokumen tidak diubah."));
            return;
        }
        bool stored = false;
        {
            Transaction t;
            stored = UpdateStatusPPKB(noaju, log.word, log.snrf);
            QueueJournal::Done();
            t.commit();
            job.recorded();
        }
        DocumentEvents::notify(Family(), {noaju});
        if (stored)
            ShowMBox(QStringLiteral("Bentuk EDIFACT sukses."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        else
            ShowMBox(QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1 (%2),").arg(log.snrf, log.word)
                         + kLineBreak + QStringLiteral("tetapi status dokumen tidak tercatat: dokumen tidak berstatus READY lagi."),
                     MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Error"));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

bool PpkbQueue::UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf)
{
    const QString code = TranslatorRun::StatusCode(word, false);
    if (code.isEmpty())
        return false;
    // Only a READY document takes the queue's answer: one queued, sent or
    // decided meanwhile keeps what it has.
    QSqlQuery q = Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = ?, snrf = ? WHERE noaju = ? AND status = '01'"),
                                 {code, snrf, noaju});
    return q.numRowsAffected() > 0;
}

void PpkbQueue::Unq_BERMAN(const QString& snrf)
{
    // An empty reference would reach every document that was never queued.
    if (snrf.trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Dokumen ini tidak mempunyai nomor referensi (snrf).") + kLineBreak
                     + QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        return;
    }
    try {
        // What a queue run cut short left is recorded before the status is read.
        QueueJournal::RecordLeftover();
        QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, ifnull(status, '') FROM tblHeaderPPKB WHERE snrf = ? "
                                                    "ORDER BY status = '02' DESC"),
                                     {snrf});
        QStringList queued;
        QString other;
        while (q.next()) {
            if (q.value(1).toString() == DocStatus::Queued)
                queued << q.value(0).toString();
            else if (other.isEmpty())
                other = q.value(1).toString();
        }
        if (queued.isEmpty()) {
            ShowNotInStatus(other, QString(DocStatus::Queued), QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."));
            DocumentEvents::notify(Family());
            return;
        }
        const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP"));
        if (script.isEmpty()) {
            ShowMBox(QStringLiteral("Tidak ditemukan file pendukung batal EDIFACT."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
            return;
        }
        const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::CancelPpkb(script, snrf),
                                                              QStringLiteral("STDUNQ.STA"), QStringLiteral("STDUNQ.LOG"));
        if (!out.succeeded()) {
            cancelFailed(TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: ")));
            return;
        }
        if (!out.hasLog) {
            cancelFailed(QStringLiteral("Translator tidak meninggalkan file STDUNQ.LOG."));
            return;
        }
        // The translator cancelled another message: this one stays queued.
        const QString cancelled = TranslatorRun::ParseCancelLog(out.lines);
        if (cancelled != snrf) {
            cancelFailed(QStringLiteral("Translator membatalkan pesan dengan nomor referensi lain (%1).").arg(cancelled));
            return;
        }
        ResetPpkbQueue(snrf);
        DocumentEvents::notify(Family(), queued);
        ShowMBox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void PpkbQueue::ResetPpkbQueue(const QString& snrf)
{
    if (snrf.trimmed().isEmpty())
        throw KavError(5, QStringLiteral("Nomor referensi (snrf) kosong."), QStringLiteral("ResetPpkbQueue"));
    // Only documents still queued go back to READY.
    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET snrf = '', status = '01' WHERE snrf = ? AND status = '02'"),
                   {snrf});
}

void PpkbQueue::registerQueueRecorder()
{
    QueueJournal::RegisterRecorder(QStringLiteral("BERMAN"), [](const QJsonObject& job, const QStringList& logLines) {
        const TranslatorRun::QueueLog log = TranslatorRun::ParsePpkbQueueLog(logLines);
        return log.found && UpdateStatusPPKB(job.value(QStringLiteral("noaju")).toString(), log.word, log.snrf)
            ? log.snrf
            : QString();
    });
}
