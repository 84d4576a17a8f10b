#include "platform/safefilewrite.h"
#include "gateway/gatewayrun.h"

#include "common/data/documentevents.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QSaveFile>
#include <QSqlQuery>

#include <optional>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/shownotice.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/rksp/rksprecord.h"
#include "edi/exchange/queuejournal.h"
#include "edi/comm/commrun.h"
#include "gateway/dropbox.h"
#include "gateway/statusfile.h"
#include "manifest/message/manifestmessage.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {

QStringList cars(const QString& sql)
{
    QStringList out;
    QSqlQuery q = Database::exec(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// What the notices of a document that was not handed on say, on one line.
QString reasons(const Notices& notices)
{
    QStringList out;
    for (const Notice& n : notices) {
        QString t = n.text.simplified();
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out.join(QStringLiteral("; "));
}

// Why a document whose entry is open in a window was not queued.
QString EnteredReason() { return QStringLiteral("Dokumen sedang diisi atau diubah."); }

void sendManifests(bool inward, QStringList* sent, GatewayRun::Result* r)
{
    for (const QString& car : GatewayRun::ReadyManifests(inward)) {
        ManifestMessage::Result built;
        // A manifest whose entry is open in a window of this program waits
        // for the next run: the message would go without what is typed there.
        const bool entered = DocumentWatch::editingWindow(QStringLiteral("manifest"), car);
        if (!entered) {
            // The gateway sends original messages on the EDI channel, never of group 09I.
            const ManifestMessageMode mode{inward ? ManifestDirection::Inward : ManifestDirection::Outward,
                                           ManifestMessageChannel::Edi, ManifestMessageKind::Original, false};
            ManifestMessage::Request request = ManifestMessage::Request::For(car, mode);
            request.unattended = true;
            request.progress = &LetEventsThrough;
            built = ManifestMessage::Build(request);
            ShowNotices(built.notices);
        }
        if (built.handedOn) {
            *sent << car;
        } else {
            const QString why = entered ? EnteredReason() : reasons(built.notices);
            r->notes << QStringLiteral("Manifest %1 tidak masuk antrian translator%2").arg(car, why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
            r->unsent << GatewayStatus::Unsent{car, QStringLiteral("Manifest tidak dapat dikirim oleh gateway")
                                                        + (why.isEmpty() ? QString() : QStringLiteral(": ") + why)};
        }
    }
}

}  // namespace

namespace GatewayRun {

QStringList ReadyRksp()
{
    return cars(QStringLiteral("SELECT DISTINCT car FROM RKSP WHERE trim(status) = '01' ORDER BY car"));
}

QStringList ReadyManifests(bool inward)
{
    const QString header = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    const QString direction = inward ? QStringLiteral("IN") : QStringLiteral("OUT");
    return cars(QStringLiteral(
                    "SELECT a.car FROM %1 AS a WHERE coalesce("
                    " (SELECT t.Uraian FROM tblStatusKom AS s, tblTabel AS t WHERE s.car = a.car"
                    "  AND trim(s.jndokumen) = '%2' COLLATE NOCASE AND trim(s.kodekirim) = 'Original' COLLATE NOCASE"
                    "  AND trim(t.KdTab) || trim(t.KdRec) = '01' || trim(s.status) ORDER BY s.rowid LIMIT 1),"
                    " CASE WHEN ifnull(a.lengkap, 0) <> 0 THEN 'READY' ELSE 'EDIT' END) = 'READY'"
                    " ORDER BY a.car")
                    .arg(header, direction));
}

void ClearStatusFiles(const QString& outbox)
{
    for (const QString& name : QDir(outbox).entryList({QStringLiteral("*rps")}, QDir::Files))
        if (!QFile::remove(outbox + name))
            throw KavError::runtime(75, outbox + name, QStringLiteral("ClearStatusFiles"));
}

QStringList Communicate(const QString& outbox)
{
    ShowNotices(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    // Statuses and responses may have changed under any open window or list
    // of this installation, as after a communication run by hand.
    DocumentEvents::notify(DocumentEvents::all());
    // Each status file is replaced whole by this run's; a file of the last
    // run goes only once the new ones are in place, so a run that fails on
    // the way leaves the clients the statuses they had.
    QStringList written = GatewayStatus::WriteManifestStatusFile(outbox, true);
    written << GatewayStatus::WriteRkspStatusFile(outbox, true);
    for (const QString& name : QDir(outbox).entryList({QStringLiteral("*rps")}, QDir::Files))
        if (!written.contains(name) && !QFile::remove(outbox + name))
            throw KavError::runtime(75, outbox + name, QStringLiteral("Communicate"));
    return written;
}

QString LogFile()
{
    return ProgramFolder::file(QStringLiteral("gatewayrun.log"));
}

QString Summary(const Result& r)
{
    if (!r.ran)
        return QStringLiteral("Tidak dijalankan: menunggu flag client %1 di outbox (client sedang menyerahkan file). "
                              "Bila tidak ada client yang sedang mengirim, flag itu tertinggal dari pengiriman yang "
                              "terhenti: hapus file itu dari folder outbox gateway, lalu jalankan lagi.")
            .arg(r.flags.isEmpty() ? QStringLiteral("*.cln.flg") : r.flags.join(QStringLiteral(", ")));
    QStringList parts;
    for (const ClientImport::Outcome& o : r.manifestFiles + r.rkspFiles)
        if (!o.imported)
            parts << o.name + QStringLiteral(" : ") + o.reason;
    parts << r.notes;
    if (!r.error.isEmpty())
        parts << QStringLiteral("GAGAL: ") + r.error;
    const QString counts = QStringLiteral("%1 RKSP, %2 manifest dikirim, %3 file status")
                               .arg(r.rkspSent.size())
                               .arg(r.manifestsSent.size())
                               .arg(r.statusFiles.size());
    return (r.error.isEmpty() ? QStringLiteral("Selesai: ") : QString()) + counts
        + (parts.isEmpty() ? QString() : QStringLiteral(". ") + parts.join(QStringLiteral("; ")));
}

void AppendLog(const QDateTime& when, bool automatic, const QString& text)
{
    QByteArray bytes;
    {
        QFile f(LogFile());
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    // The last lines are enough to follow the runs; the file does not grow
    // without end.
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    while (lines.size() >= kLogLines)
        lines.removeFirst();
    QString line = when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + (automatic ? QStringLiteral(" otomatis ") : QStringLiteral(" manual "))
        + text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    lines << line.toUtf8();
    SafeFileWrite f(LogFile());
    if (!f.writeWhole(lines.join("\r\n") + "\r\n"))
        throw f.openFailed() ? KavError::runtime(75, LogFile(), QStringLiteral("GatewayLog"))
                             : f.diskFull(QStringLiteral("GatewayLog"));
}

QStringList LogLines()
{
    QFile f(LogFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty())
            out << QString::fromUtf8(l).trimmed();
    return out;
}

Result FullRun(const QString& outbox, bool automatic)
{
    Result r;
    // The timed run shows nothing: what any step of it would have shown
    // goes into the run's result and so into its log line.
    std::optional<UnattendedRun> unattended;
    if (automatic)
        unattended.emplace();
    BusyMarker marker(outbox);
    try {
        if (!marker.acquire()) {
            // A client raised its flag: nothing of the run starts, and its
            // log line names the flag.
            r.flags = DropBox::HandOverFlags(outbox);
            try {
                AppendLog(QDateTime::currentDateTime(), automatic, Summary(r));
            } catch (const KavError& e) {
                r.error = e.description();
            }
            return r;
        }
        r.ran = true;
        // What a queue run cut short left is recorded before the ready
        // documents are listed and the translator's logs are read.
        QueueJournal::RecordLeftover();
        r.manifestFiles = ClientImport::ImportManifestFiles(outbox);
        r.rkspFiles = ClientImport::ImportRkspFiles(outbox);
        // A file set aside (its document here already, a value refused, a
        // file cut short) leaves its client's document unsent too: its car
        // leads the file's name.
        for (const ClientImport::Outcome& o : r.manifestFiles + r.rkspFiles)
            if (!o.imported && !o.kept)
                r.unsent << GatewayStatus::Unsent{o.name.section(u'.', 0, 0),
                                                  QStringLiteral("File kiriman tidak diterima gateway: ") + o.reason};
        const QStringList ready = ReadyRksp();
        QHash<QString, QString> why;
        // What this run's own queue took: one another copy of the program
        // queued meanwhile is no longer READY either, but not sent by it.
        QSet<QString> queued;
        for (const QString& car : ready) {
            // An RKSP whose entry is open in a window of this program waits
            // for the next run, as a manifest does.
            if (DocumentWatch::editingWindow(DocumentEvents::arrival(), car)) {
                why.insert(car, EnteredReason());
                continue;
            }
            bool handedOn = false;
            const Notices notices = ArrivalMessage::Gen_Rksp(
                car, ArrivalQueueRun{.silent = true, .unattended = automatic, .progress = &LetEventsThrough, .handedOn = &handedOn});
            if (handedOn)
                queued << car;
            why.insert(car, reasons(notices));
            ShowNotices(notices);
        }
        // What the silent queue did not take is said in the run's result.
        const QStringList still = ReadyRksp();
        for (const QString& car : ready) {
            // Deleted or given a new agenda number since it was listed (by
            // another copy of the program on this database): not queued,
            // though it is no longer READY either.
            const bool gone = !still.contains(car) && !RkspRecord::StoredStatus(car);
            if (gone && why.value(car).isEmpty())
                why.insert(car, QStringLiteral("Dokumen ini sudah tidak ada lagi (dihapus atau diberi nomor agenda baru)."));
            if (gone || still.contains(car)) {
                const QString w = why.value(car);
                r.notes << QStringLiteral("RKSP %1 tidak masuk antrian translator%2").arg(car, w.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + w);
                r.unsent << GatewayStatus::Unsent{car, QStringLiteral("RKSP tidak dapat dikirim oleh gateway")
                                                           + (w.isEmpty() ? QStringLiteral(" (lihat log gateway)") : QStringLiteral(": ") + w)};
            } else if (queued.contains(car)) {
                r.rkspSent << car;
            } else {
                // Queued (or moved on) by another copy of the program: not
                // unsent, and not this run's.
                r.notes << QStringLiteral("RKSP %1 tidak dibentuk gateway: statusnya sudah diubah di tempat lain.").arg(car);
            }
        }
        sendManifests(true, &r.manifestsSent, &r);
        sendManifests(false, &r.manifestsSent, &r);
        r.statusFiles = Communicate(outbox);
        // Last, beside the status files: what could not be sent, for the
        // clients' "Get Status", in place of the last run's notes.
        GatewayStatus::WriteUnsentFile(outbox, r.unsent);
    } catch (const KavError& e) {
        // Also an outbox the marker cannot be written into: the run is
        // over, and its log line says why.
        r.ran = true;
        r.error = e.description();
    }
    if (unattended)
        r.notes << unattended->messages();
    try {
        AppendLog(QDateTime::currentDateTime(), automatic, Summary(r));
    } catch (const KavError& e) {
        r.error += (r.error.isEmpty() ? QString() : QStringLiteral("; ")) + e.description();
    }
    return r;
}

QDateTime NextTime(const QDateTime& now, const QTime& interval)
{
    const QDateTime base(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    QDateTime next = base.addSecs(interval.isValid() ? interval.msecsSinceStartOfDay() / 1000 : 0);
    next.setTime(QTime(next.time().hour(), next.time().minute(), 0));
    // A time already passed (an interval under a minute, or none) is not
    // shown again until the clock comes round to it: the next day.
    if (next <= now)
        next = next.addDays(1);
    return next;
}

bool Due(const QDateTime& previousTick, const QDateTime& now, const QDateTime& next)
{
    return next.isValid() && next > previousTick && next <= now;
}

QDateTime MovedOn(const QDateTime& next, const QDateTime& previousTick)
{
    if (!next.isValid() || !previousTick.isValid() || next > previousTick)
        return next;
    QDateTime moved = next.addDays(next.daysTo(previousTick));  // the same time on the tick's day
    if (moved <= previousTick)
        moved = moved.addDays(1);
    return moved;
}

}  // namespace GatewayRun
