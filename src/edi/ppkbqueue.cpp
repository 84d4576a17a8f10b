/*
 * Puts a PPKB message into the translator's queue or takes it out again, and keeps the document's
 * row in step. Both ways find the script, run the translator, gather a failure text from its
 * status and log files, and touch the database only when that text is empty. QueueBerman finds the
 * row by noaju and stores the snrf from the log; Unq_BERMAN and ResetPpkbQueue later find the row
 * by that snrf.
 */
#include "edi/ppkbqueue.h"

#include "common/dialogseam.h"
#include "edi/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

void PpkbQueue::QueueBerman(const QString& noaju)
{
    const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
    if (script.isEmpty()) {
        ShowMBox(QStringLiteral("Tidak ada file pembentuk dokumen EDI.") + kCrLf
                     + QStringLiteral("Copy file pendukung lebih dulu."),
                 7, 0, 4, QStringLiteral("Informasi"));
        return;
    }
    const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::QueuePpkb(script), QStringLiteral("STDQ.STA"),
                                                          QStringLiteral("STDQ.LOG"));
    // Holds the first thing that went wrong. It stays empty only when the run succeeded, left a
    // log, and the log names the message reference, so log is filled in whenever the code below
    // uses it.
    QString failure;
    TranslatorRun::QueueLog log;
    if (!out.succeeded()) {
        failure = TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QStringLiteral("Error no: "));
    } else if (!out.hasLog) {
        failure = QStringLiteral("Translator tidak meninggalkan file STDQ.LOG.");
    } else {
        log = TranslatorRun::ParsePpkbQueueLog(out.lines);
        if (!log.found)
            failure = QStringLiteral("File STDQ.LOG tidak menyebut nomor referensi pesan.");
    }
    if (!failure.isEmpty()) {
        ShowMBox(QStringLiteral("Bentuk EDIFACT gagal.") + kCrLf + failure, 7, 0, 4, QStringLiteral("Error"));
        return;
    }
    // The message is in the translator's queue by now, so a status that was not stored gets its
    // own text with the reference, not the one for a failed run.
    if (UpdateStatusPPKB(noaju, log.word, log.snrf))
        ShowMBox(QStringLiteral("Bentuk EDIFACT sukses."), 7, 0, 2, QStringLiteral("Informasi"));
    else
        ShowMBox(QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1 (%2),").arg(log.snrf, log.word)
                     + kCrLf + QStringLiteral("tetapi status dokumen tidak tercatat."),
                 7, 0, 4, QStringLiteral("Error"));
}

bool PpkbQueue::UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf)
{
    // A word without a status code ends here, before the row is touched.
    const QString code = TranslatorRun::StatusCode(word, false);
    if (code.isEmpty())
        return false;
    QSqlQuery q = Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = ?, snrf = ? WHERE noaju = ?"),
                                 {code, snrf, noaju});
    // An update that matches no row is no database error: an unknown noaju changes 0 rows and
    // gives false.
    return q.numRowsAffected() > 0;
}

void PpkbQueue::Unq_BERMAN(const QString& snrf)
{
    // An empty reference would reach every document that was never queued.
    if (snrf.trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Dokumen ini tidak mempunyai nomor referensi (snrf).") + kCrLf
                     + QStringLiteral("Pembatalan dokumen EDIFACT tidak dapat diproses."),
                 7, 0, 4, QStringLiteral("Informasi"));
        return;
    }
    const QString script = TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP"));
    if (script.isEmpty()) {
        ShowMBox(QStringLiteral("Tidak ditemukan file pendukung batal EDIFACT."), 7, 0, 4, QStringLiteral("Informasi"));
        return;
    }
    const TranslatorRun::Outcome out = TranslatorRun::Run(TranslatorRun::CancelPpkb(script, snrf),
                                                          QStringLiteral("STDUNQ.STA"), QStringLiteral("STDUNQ.LOG"));
    // A missing log counts as a failure even after a successful run, since the log is what tells
    // which message was cancelled.
    QString failure;
    if (!out.succeeded())
        failure = TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no.: "));
    else if (!out.hasLog)
        failure = QStringLiteral("Translator tidak meninggalkan file STDUNQ.LOG.");
    if (!failure.isEmpty()) {
        ShowMBox(QStringLiteral("Pembatalan dokumen EDIFACT gagal.") + kCrLf + failure, 7, 0, 4, QStringLiteral("Error"));
        return;
    }
    // The translator cancelled another message: this one stays queued.
    if (TranslatorRun::ParseCancelLog(out.lines) != snrf)
        return;
    // Reached only when the log names exactly this reference; otherwise the row keeps its status
    // and snrf, and no message is shown.
    ResetPpkbQueue(snrf);
    ShowMBox(QStringLiteral("Pembatalan dokumen EDIFACT sukses."), 7, 0, 2, QStringLiteral("Informasi"));
}

void PpkbQueue::ResetPpkbQueue(const QString& snrf)
{
    // Checked here too, because this method can be called without Unq_BERMAN. Cancelled rows hold
    // an empty snrf themselves, so an empty key would match them all.
    if (snrf.trimmed().isEmpty())
        throw KavError(5, QStringLiteral("Nomor referensi (snrf) kosong."), QStringLiteral("ResetPpkbQueue"));
    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET snrf = '', status = '01' WHERE snrf = ?"), {snrf});
}
