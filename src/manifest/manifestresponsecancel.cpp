/*
 * Lists the message status rows and cancels a queued one. A cancel passes through three stages:
 * the checks, the translator run, and the removal in the database. Each stage starts only if the
 * one before succeeded, so a refused or failed translator run leaves the tables as they were. A
 * KavError raised during a cancel is shown as a message and counts as not cancelled, whereas
 * listing and direct removal let it through to the caller.
 */
#include "manifest/manifestresponsecancel.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include "common/dialogseam.h"
#include "common/regional.h"
#include "edi/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
// Pads with blanks and also cuts what is longer, so that the list columns stay aligned.
QString fit(const QString& s, int width)
{
    return s.leftJustified(width, u' ', true);
}

// "hh:mm" of a stored time: four digits "HHmm" or a text "HH:mm[:ss]".
QString hhmm(const QString& t)
{
    // "0930" becomes "09:30" and "09:30:15" is cut to "09:30"; a shorter text is padded to five
    // characters.
    const QString s = t.trimmed();
    if (s.size() == 4 && !s.contains(u':'))
        return s.left(2) + u':' + s.mid(2, 2);
    return fit(s.left(5), 5);
}

const QString kTitle = MsgTitle();

// The partner's local name for the row's office; empty with its message
// when there is no partner row.
bool partnerName(const QString& kdkpbc, QString* name)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nmlokal FROM tblPartner WHERE kdkpbc = ?"), {kdkpbc});
    if (!q.next()) {
        MsgBox(QStringLiteral("Data Nomor Edi Dokumen tidak ada"), MsgBoxFlag::AbortRetryIgnore, kTitle);
        return false;
    }
    *name = q.value(0).toString().trimmed();
    return true;
}
}  // namespace

QList<ManifestResponseCancel::StatusRow> ManifestResponseCancel::StatusRows(bool cancelMode)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT DISTINCT s.snrf, s.car, s.kodekirim, s.jndokumen, s.kdkpbc, s.tgproses, s.jamproses, "
                       "s.status, t.Uraian FROM tblStatusKom s, tblTabel t WHERE TRIM(t.KdTab) = '01' "
                       "AND TRIM(t.KdRec) = TRIM(s.status) ORDER BY s.tgproses, s.jamproses"));
    QList<StatusRow> rows;
    while (q.next()) {
        // The values fill the fields by position, so the SELECT columns, these reads and the order
        // of the StatusRow members must change together.
        StatusRow r{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                    q.value(8).toString()};
        // The comparison is untrimmed, like the status = '02' condition of RemoveQueuedStatus.
        if (cancelMode && r.status != QLatin1String("02"))
            continue;
        rows << r;
    }
    return rows;
}

QString ManifestResponseCancel::Line(const StatusRow& r)
{
    // If these eight characters are no valid date, the date part of the line comes out empty.
    const QDate d = QDate::fromString(r.car.mid(12, 8), QStringLiteral("yyyyMMdd"));
    // The first letter of jndokumen makes the direction: "IN" gives "IM " and "OUT" gives "OM ".
    return r.jndokumen.left(1) + QStringLiteral("M ") + fit(r.kodekirim, 9) + r.car.right(6) + u' '
        + d.toString(Regional::current().shortDate) + u' ' + r.kdkpbc + u' ' + fit(r.snrf, 10) + r.tgproses + u','
        + hhmm(r.jamproses) + QStringLiteral("   ") + r.uraian;
}

bool ManifestResponseCancel::CheckCancelReady(const StatusRow& row)
{
    // The checks go on after a failure, so a missing partner row and a missing script are both
    // reported in one attempt.
    bool ready = true;
    QString name;
    if (!partnerName(row.kdkpbc, &name))
        ready = false;
    const int kind = TranslatorRun::Kind();
    if (kind == 1 && TranslatorRun::ProgramFile(QStringLiteral("STDUNQ.ESP")).isEmpty()) {
        MsgBox(QStringLiteral("Tdk ada STDUnQ.ESP (File pendukung KORVU)"), MsgBoxFlag::Information, kTitle);
        ready = false;
    } else if (kind == 2 && TranslatorRun::ProgramFile(QStringLiteral("ext/STDUNQ.EXT")).isEmpty()) {
        MsgBox(QStringLiteral("Tdk ada STDUnQ.EXT (File pendukung Trenvik)"), MsgBoxFlag::Information, kTitle);
        ready = false;
    }
    // Reached with an empty name only when the partner row exists but its nmlokal is blank; a
    // missing row has already shown its own message.
    if (ready && name.isEmpty()) {
        MsgBox(QStringLiteral("Data Edinumber Trading Partner tidak ditemukan"), MsgBoxFlag::Information, kTitle);
        ready = false;
    }
    return ready;
}

bool ManifestResponseCancel::CancelMessage(const StatusRow& row)
{
    try {
        if (!CheckCancelReady(row))
            return false;
        QString partner;
        // Read again because CheckCancelReady returns only its verdict, not the name.
        partnerName(row.kdkpbc, &partner);
        const QString snrf = row.snrf.trimmed();
        const int kind = TranslatorRun::Kind();
        // With any other translator kind there is no run, and the cancel consists of the removal
        // alone.
        if (kind == 1 || kind == 2) {
            const QString script = TranslatorRun::ProgramFile(kind == 1 ? QStringLiteral("STDUNQ.ESP")
                                                                        : QStringLiteral("ext/STDUNQ.EXT"));
            TranslatorRun::Command c;
            // The quotes go only into the command text; the argument list carries the partner as
            // one separate element without them.
            const QString quoted = u'"' + partner + u'"';
            if (kind == 1) {
                c.program = QStringLiteral("esp");
                c.arguments = {script, QStringLiteral("-p"), partner, QStringLiteral("DOKMANIF"), snrf};
                c.line = QStringLiteral("esp ") + script + QStringLiteral(" -p ") + quoted + QStringLiteral(" DOKMANIF ") + snrf;
            } else {
                c.program = QStringLiteral("Trenvik");
                c.arguments = {script, partner, QStringLiteral("DOKMANIF"), snrf};
                c.line = QStringLiteral("Trenvik ") + script + u' ' + quoted + QStringLiteral(" DOKMANIF ") + snrf;
            }
            const TranslatorRun::Outcome out =
                TranslatorRun::Run(c, QStringLiteral("STDUNQ.STA"), QString(), QStringLiteral("DOKMANIF_unq.log"));
            // Returning here keeps the row queued, so the cancel can be tried again. A missing
            // status file gets its own message ahead of the general one.
            if (!out.succeeded()) {
                if (!out.hasStatus)
                    MsgBox(QStringLiteral("Tidak ada file ") + TranslatorRun::FolderFile(QStringLiteral("STDUNQ.STA")),
                           MsgBoxFlag::Information, kTitle);
                MsgBox(QStringLiteral("Proses pembatalan Edifact gagal. (Cek ") + TranslatorRun::Folder()
                           + QStringLiteral("STDUNQ.STA)"),
                       MsgBoxFlag::Critical, kTitle);
                return false;
            }
        }
        const int removed = RemoveQueuedStatus(row);
        // Nothing was deleted, for instance because the row left "02" after the list was read;
        // this ends without a message.
        if (removed == 0)
            return false;
        MsgBox(QStringLiteral("Pembatalan Status Queued berhasil"), MsgBoxFlag::Information, kTitle);
        return true;
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
        return false;
    }
}

int ManifestResponseCancel::RemoveQueuedStatus(const StatusRow& row)
{
    Transaction t;
    // The status is tested again in the database, since the row passed in may be older than what
    // is stored.
    QSqlQuery q = Database::exec(QStringLiteral("DELETE FROM tblStatusKom WHERE snrf = ? AND status = '02'"), {row.snrf});
    const int removed = q.numRowsAffected();
    // The delete and the header reset share one transaction. With two or more rows deleted the
    // header is left alone, because the reference then does not point to a single manifest.
    if (removed == 1) {
        const QString table = row.jndokumen.trimmed() == QLatin1String("IN") ? QStringLiteral("tblInManHeader")
                                                                              : QStringLiteral("tblOutManHeader");
        Database::exec(QStringLiteral("UPDATE %1 SET status = '01' WHERE car = ? AND status = '02'").arg(table),
                       {row.car.trimmed()});
    }
    t.commit();
    return removed;
}
