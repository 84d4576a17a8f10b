#include "manifest/message/manifestqueue.h"

#include "common/data/documentcodes.h"
#include "common/data/documentevents.h"
#include "common/data/storedreference.h"
#include "edi/exchange/gatewayhandover.h"
#include "edi/exchange/queuefolder.h"
#include "edi/exchange/queuejournal.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestmode.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QJsonObject>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlQuery>

#include <optional>

Q_LOGGING_CATEGORY(lcManifestQueue, "kavrindolo.manifest.queue")

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kMessage = QStringLiteral("DOKMANIF");

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// The platform message box with OK and the information icon, under the
// program's title.
Notice inform(const QString& text)
{
    return Notice::msgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

// The standard error box of an error, with its own text before the error's
// description.
Notice errorBox(const KavError& e, const QString& text)
{
    Notice n = Notice::errorBox(e);
    n.text = text;
    return n;
}

Notice critical(const QString& text)
{
    return Notice::msgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
}

QString headerTable(const QString& direction)
{
    return IsInwardDirection(direction) ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
}

void notifyManifest(const QString& car)
{
    DocumentEvents::notify(QStringLiteral("manifest"), {car});
}

// The status row of a manifest's first sending among its rows of one
// direction: not a change's or a pos split's, which can stand before it
// (Get Status brings a manifest's rows in the order of their last status).
// An older row without a kind may be the first sending's.
const QString kFirstSendingRow =
    QStringLiteral("trim(ifnull(kodekirim, '')) COLLATE NOCASE NOT IN ('Perubahan', 'PecahPos')");
}

TranslatorRun::Command ManifestQueue::QueueCommand(int kind, const QString& script, const QString& folder,
                                                   const QString& partner)
{
    TranslatorRun::Command c;
    const QString description = QStringLiteral("DOKUMEN MANIFEST");
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        c.arguments = {script, QStringLiteral("-p"), QStringLiteral("ipdata/DOKMANIF.FLT"), description, kMessage};
        c.line = QStringLiteral("esp ") + script + QStringLiteral(" -p ipdata/DOKMANIF.FLT ") + quoted(description)
            + QStringLiteral("  ") + kMessage;
    } else {
        const QString flat = Paths::folderWithSlash(folder) + QStringLiteral("DOKMANIF.FLT");
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, flat, partner, description, kMessage};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + flat + u' ' + quoted(partner) + u' ' + quoted(description)
            + u' ' + kMessage;
    }
    return c;
}

TranslatorRun::Command ManifestQueue::CancelCommand(int kind, const QString& script, const QString& partner,
                                                    const QString& snrf)
{
    TranslatorRun::Command c;
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        c.arguments = {script, QStringLiteral("-p"), partner, kMessage, snrf};
        c.line = QStringLiteral("esp ") + script + QStringLiteral(" -p ") + quoted(partner) + u' ' + kMessage + u' ' + snrf;
    } else {
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, partner, kMessage, snrf};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + quoted(partner) + u' ' + kMessage + u' ' + snrf;
    }
    return c;
}

QString ManifestQueue::ReadQueueSnrf(int kind, const QStringList& lines)
{
    QString snrf;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (kind == 1) {
            const QStringList w = line.split(u' ');
            QString s = w.size() > 2 ? w[2] : QString();
            if (s.isEmpty() && w.size() > 3)
                s = w[3];
            snrf = s;
        } else {
            const QStringList f = line.split(u';');
            snrf = f.size() > 1 ? f[1] : QString();
        }
    }
    return snrf.trimmed();
}

QList<QueueRows::Rows> ManifestQueue::MessageRows(const QString& car, const QString& direction)
{
    const ManifestTables t = ManifestTables::of(IsInwardDirection(direction) ? ManifestDirection::Inward
                                                                                          : ManifestDirection::Outward);
    QList<QueueRows::Rows> rows;
    for (const QString& table : {t.tblHeader, t.tblDetil, t.tblhs, t.tblDokumen, t.tblContainer})
        rows << QueueRows::Rows{table, QStringLiteral("car = ?"), {car}};
    return rows;
}

ManifestQueue::Outcome ManifestQueue::QueueManifestMessage(const Message& built, const TranslatorRun::WriteInput& writeInput)
{
    Message m = built;
    Outcome outcome;
    Notices& told = outcome.notices;
    const bool attended = !m.unattended;
    const int kind = TranslatorRun::Kind(told);
    if (kind != 1 && kind != 2)
        return outcome;
    const QString folder = TranslatorRun::Folder();
    QString script;
    if (kind == 1) {
        script = TranslatorRun::ProgramFile(QStringLiteral("STDQ.ESP"));
        bool ready = true;
        if (script.isEmpty()) {
            told << inform(QStringLiteral("Tdk ada STDQ.ESP (File pendukung KORVU)"));
            ready = false;
        }
        // A file to be written under the lock is not looked for.
        if (!writeInput
            && !QFileInfo(Paths::findNoCase(Paths::findNoCase(folder, QStringLiteral("ipdata")), QStringLiteral("DOKMANIF.FLT")))
                    .isFile()) {
            told << inform(QStringLiteral("Tdk ada Flatfile Manifest (DOKMANIF.flt)"));
            ready = false;
        }
        if (!ready && attended) {
            told << inform(QStringLiteral("Tidak siap untuk Pembentukan EDIFACT"));
            return outcome;
        }
        // Without the script there is nothing to start.
        if (script.isEmpty())
            return outcome;
    } else {
        script = TranslatorRun::ProgramFile(QStringLiteral("ext/STDQ.EXT"));
        if (script.isEmpty()) {
            told << inform(QStringLiteral("Tdk ada STDQ.EXT (File pendukung Trenvik)"));
            return outcome;
        }
    }

    const QString failure = QStringLiteral("Proses pembentukan format Edifact gagal. (Cek ") + folder + QStringLiteral("STDQ.STA)");
    std::optional<QueueJournal::Job> job;
    try {
        if (m.rows.isEmpty())
            m.rows = QueueRows::Fingerprint(MessageRows(m.car, m.direction));
        job.emplace(kMessage, QJsonObject{{QStringLiteral("kind"), kind},
                                       {QLatin1String(QueueRows::kKey), m.rows},
                                       {QStringLiteral("car"), m.car},
                                       {QStringLiteral("kdkpbc"), m.kdkpbc},
                                       {QStringLiteral("date"), m.date},
                                       {QStringLiteral("time"), m.time},
                                       {QStringLiteral("direction"), m.direction},
                                       {QStringLiteral("manifestKind"), m.kind},
                                       {QStringLiteral("messagePart"), m.part},
                                       {QStringLiteral("group09i"), m.group09i}});
    } catch (const KavError& e) {
        qCWarning(lcManifestQueue) << "queue not started:" << e.description();
        if (attended)
            told << Notice::errorBox(e);
        return outcome;
    }
    // The database's write lock from before the translator takes the message
    // until its status row is stored: another copy of the program holding a
    // write now is waited for a moment and otherwise refused here, with
    // nothing queued; none can take the lock while the translator runs and
    // leave a message in its queue without the row that records it.
    std::optional<Transaction> writing;
    try {
        writing.emplace();
    } catch (const KavError& e) {
        qCWarning(lcManifestQueue) << "queue not started:" << e.description();
        if (attended)
            told << Notice::errorBox(e);
        return outcome;
    }
    // The rows the message was made of, read again under the lock: a save
    // by another copy of the program that landed while the message was
    // made is not sent as the earlier data.
    try {
        if (!QueueRows::Unchanged(m.rows, MessageRows(m.car, m.direction))) {
            if (attended)
                told << critical(QueueRows::ChangedBeforeQueue());
            return outcome;
        }
    } catch (const KavError& e) {
        if (attended)
            told << Notice::errorBox(e);
        return outcome;
    }
    // Handed to the gateway since the message was made: looked for again
    // under the lock, which a send to the gateway by another copy of the
    // program holds while it writes its file. The gateway sends what it
    // takes, and this message would reach customs beside it.
    const bool inward = m.direction.trimmed().compare(QLatin1String("OUT"), Qt::CaseInsensitive) != 0;
    if (ManifestChange::WaitingAtGateway(m.car.trimmed(), inward)) {
        if (attended)
            told << inform(ManifestChange::AtGatewayRefusal(QStringLiteral("Bentuk EDIFACT dibatalkan.")));
        return outcome;
    }
    // Its original handed over and taken by the gateway since (the send
    // records it under this lock).
    if (m.kind == QLatin1String("Original")
        && GatewayHandOver::Blocks(m.car, inward ? GatewayHandOver::Kind::InwardManifest : GatewayHandOver::Kind::OutwardManifest,
                                   m.passedHandOver)) {
        if (attended)
            told << inform(GatewayHandOver::Refusal(GatewayHandOver::Kind::InwardManifest,
                                                    QStringLiteral("Bentuk EDIFACT dibatalkan.")));
        return outcome;
    }
    // The file is written only now, under the lock, right before the
    // translator reads it: another copy of the program sharing the
    // translator folder cannot put its own message in it meanwhile.
    if (writeInput)
        if (const Notices failed = writeInput(); !failed.isEmpty()) {
            told << failed;
            return outcome;
        }
    const TranslatorRun::Outcome out =
        TranslatorRun::Run(QueueCommand(kind, script, folder, m.partnerName), QStringLiteral("STDQ.STA"),
                           QStringLiteral("StdQ.Log"), QStringLiteral("DOKMANIF_q.log"), TranslatorRun::LogJoin::Blank);
    if (!out.started) {
        qCWarning(lcManifestQueue) << "queue not started:" << out.startError;
        if (attended)
            told << inform(failure + kCrLf + TranslatorRun::FailureDetail(out, QStringLiteral("STDQ.STA"), QString()));
        return outcome;
    }
    if (!out.hasStatus)
        told << inform(QStringLiteral("Tidak ada file ") + Paths::findNoCase(folder, QStringLiteral("STDQ.STA")));
    if (!out.succeeded() && attended) {
        told << inform(out.hasStatus ? failure + kCrLf + QStringLiteral("Error no: ") + out.status.trimmed() : failure);
        return outcome;
    }
    const QString snrf = out.hasLog ? ReadQueueSnrf(kind, out.lines) : QString();
    if (snrf.isEmpty()) {
        // "0" alone does not say which message was queued: nothing of this
        // run can be recorded.
        qCWarning(lcManifestQueue) << "queue log names no reference";
        if (attended)
            told << inform(failure + kCrLf + QStringLiteral("File StdQ.Log tidak menyebut nomor referensi pesan."));
        return outcome;
    }
    Outcome recorded = RecordQueuedManifest(m, snrf);
    try {
        writing->commit();
    } catch (const KavError& e) {
        recorded.done = false;
        recorded.notices = {errorBox(e, QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1,")
                                            .arg(snrf)
                                        + kCrLf + QStringLiteral("tetapi status manifest tidak tercatat."))};
    }
    // Recorded, the note went with it; not recorded for a database failure,
    // the note stays and the next queue run records the translator's answer.
    job->recorded();
    outcome.done = recorded.done;
    told << recorded.notices;
    return outcome;
}

QString ManifestQueue::QueuedOriginal(const QString& car, const QString& direction)
{
    // A row brought from another installation can keep its direction in
    // small letters or between blanks. trim() gives text without the
    // column's collation: the comparison names NOCASE again.
    QSqlQuery row = Database::exec(QStringLiteral("SELECT status, snrf FROM tblStatusKom WHERE trim(jndokumen) = ? COLLATE NOCASE "
                                                  "AND car = ? AND %1 ORDER BY rowid LIMIT 1").arg(kFirstSendingRow),
                                   {direction.trimmed(), car});
    if (row.next())
        return row.value(0).toString().trimmed() == DocStatus::Queued ? row.value(1).toString().trimmed() : QString();
    row.finish();
    // The header by its CAR as stored, as the message was made of it: one
    // another installation stored with blanks around it is this manifest.
    QSqlQuery header = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(headerTable(direction)),
                                      {car});
    return header.next() && header.value(0).toString().trimmed() == DocStatus::Queued ? QStringLiteral("") : QString();
}

QString ManifestQueue::SentOriginal(const QString& car, const QString& direction)
{
    QSqlQuery row = Database::exec(
        QStringLiteral("SELECT trim(ifnull(s.status, '')), (SELECT trim(t.Uraian) FROM tblTabel t WHERE trim(t.KdTab) = '01' "
                       "AND trim(t.KdRec) = trim(s.status) COLLATE NOCASE) FROM tblStatusKom s WHERE trim(s.jndokumen) = ? COLLATE NOCASE AND s.car = ? "
                       "AND %1 ORDER BY s.rowid LIMIT 1").arg(kFirstSendingRow),
        {direction.trimmed(), car});
    if (!row.next())
        return QString();
    const QString status = row.value(0).toString();
    if (status == DocStatus::ManifestRejected || status == DocStatus::Ready || status == DocStatus::Queued)
        return QString();
    const QString word = row.value(1).toString();
    return word.isEmpty() ? status : status + u' ' + word;
}

ManifestQueue::Stored ManifestQueue::StoreQueuedManifest(const Message& m, const QString& snrf, const QString& folder)
{
    // Read before it writes: the write lock from the start.
    Transaction t;
    // Recorded already (a run's answer read again): nothing twice.
    if (Database::exec(QStringLiteral("SELECT 1 FROM tblStatusKom WHERE %1 AND car = ?").arg(StoredReference::Is()), {snrf, m.car}).next())
        return Stored::AlreadyRecorded;
    const bool original = m.kind == QLatin1String("Original");
    const QVariantList values{m.group09i ? QStringLiteral("09I") : QStringLiteral(""), QStringLiteral("0000"),
                              QStringLiteral(""), QStringLiteral(""),
                              QString(DocStatus::Queued), snrf, m.date, m.time, m.kdkpbc, m.direction, m.kind};
    qint64 rowid = -1;
    if (original) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT rowid, status FROM tblStatusKom WHERE trim(jndokumen) = ? COLLATE NOCASE "
                                                    "AND car = ? AND %1 ORDER BY rowid LIMIT 1").arg(kFirstSendingRow),
                                     {m.direction.trimmed(), m.car});
        if (q.next()) {
            // The stored status, read where the answer is written: a message
            // queued meanwhile keeps its row and its reference.
            if (q.value(1).toString().trimmed() == DocStatus::Queued)
                return Stored::StillQueued;
            rowid = q.value(0).toLongLong();
        }
    }
    if (rowid >= 0) {
        QVariantList binds = values;
        binds << rowid;
        Database::exec(QStringLiteral("UPDATE tblStatusKom SET kdgrup = ?, nopos = ?, subpos = ?, subsubpos = ?, "
                                      "status = ?, snrf = ?, tgproses = ?, jamproses = ?, kdkpbc = ?, jndokumen = ?, "
                                      "kodekirim = ? WHERE rowid = ?"),
                       binds);
    } else {
        QVariantList binds{m.car};
        binds << values;
        Database::exec(QStringLiteral("INSERT INTO tblStatusKom (car, kdgrup, nopos, subpos, subsubpos, status, snrf, "
                                      "tgproses, jamproses, kdkpbc, jndokumen, kodekirim) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       binds);
    }
    // The header the message was made of, by its CAR as stored (with the
    // blanks another installation left around it too): never a status row
    // QUEUED beside a header left READY.
    Database::exec(QStringLiteral("UPDATE %1 SET status = '02' WHERE car = ?").arg(headerTable(m.direction)),
                   {m.car});
    // Sent from here past its hand-over, as the clerk chose: the stored
    // status guards it from now on.
    if (original && m.passedHandOver)
        GatewayHandOver::Forget(m.car, m.direction.trimmed().compare(QLatin1String("OUT"), Qt::CaseInsensitive) == 0
                                           ? GatewayHandOver::Kind::OutwardManifest
                                           : GatewayHandOver::Kind::InwardManifest);
    // The translator that holds the message, for its cancel and its status
    // lines: another copy's translator may give another manifest message
    // this reference.
    QueueFolder::Record(QueueFolder::kManifest, QueueFolder::ManifestMessageKey(m.direction, m.car, snrf), snrf, folder);
    t.commit();
    return Stored::Recorded;
}

ManifestQueue::Outcome ManifestQueue::RecordQueuedManifest(const Message& m, const QString& snrf)
{
    Outcome outcome;
    const bool original = m.kind == QLatin1String("Original");
    if (!original && m.kind != QLatin1String("Perubahan") && m.kind != QLatin1String("PecahPos")) {
        outcome.notices << critical(QStringLiteral("Kode Pengiriman tidak dikenal. Tidak bisa Update Status"));
        return outcome;
    }
    Stored stored = Stored::Recorded;
    bool changed = false;
    try {
        // The answer and the end of the queue job together.
        Transaction t;
        changed = !QueueRows::Unchanged(m.rows, MessageRows(m.car, m.direction));
        if (!changed)
            stored = StoreQueuedManifest(m, snrf);
        QueueJournal::Done();
        t.commit();
    } catch (const KavError& e) {
        outcome.notices << errorBox(e, QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1,").arg(snrf)
                                         + kCrLf + QStringLiteral("tetapi status manifest tidak tercatat."));
        return outcome;
    }
    notifyManifest(m.car);
    if (changed) {
        if (!m.unattended)
            outcome.notices << critical(QueueRows::ChangedMeanwhile(snrf));
        return outcome;
    }
    if (stored == Stored::StillQueued) {
        if (!m.unattended)
            outcome.notices << critical(QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1,").arg(snrf)
                                        + kCrLf
                                        + QStringLiteral("tetapi status manifest tidak tercatat: manifest ini sudah berstatus "
                                                         "QUEUED dengan nomor referensi lain."));
        return outcome;
    }
    if (!m.unattended)
        outcome.notices << inform(QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    outcome.done = true;
    return outcome;
}

bool ManifestQueue::CheckCancelReady(const QString& kdkpbc, QString* partner, QString* script, Notices& notices)
{
    bool ready = true;
    partner->clear();
    script->clear();
    QSqlQuery p = Database::exec(QStringLiteral("SELECT nmlokal FROM tblPartner WHERE kdkpbc = ?"), {kdkpbc});
    if (p.next()) {
        *partner = p.value(0).toString().trimmed();
    } else {
        notices << Notice::msgBox(QStringLiteral("Data Nomor Edi Dokumen tidak ada"),
                                  MsgBoxFlag::AbortRetryIgnore | MsgBoxFlag::DefaultButton1, MsgTitle());
        ready = false;
    }
    p.finish();
    // The translator folder must be set: the cancel never falls back to a
    // default folder whose queue may not hold the message.
    QSqlQuery settings = Database::exec(QStringLiteral("SELECT korvudir FROM tblSetting"));
    if (!settings.next()) {
        notices << inform(QStringLiteral("Seting Aplikasi belum ada"));
        ready = false;
    } else if (settings.value(0).toString().trimmed().isEmpty()) {
        notices << inform(QStringLiteral("Seting direktory KORVU tidak benar"));
        ready = false;
    }
    settings.finish();
    const int kind = TranslatorRun::Kind(notices);
    if (kind == 1 || kind == 2) {
        *script = TranslatorRun::ProgramFile(kind == 1 ? QStringLiteral("STDUNQ.ESP") : QStringLiteral("ext/STDUNQ.EXT"));
        if (script->isEmpty()) {
            notices << inform(kind == 1 ? QStringLiteral("Tdk ada STDUnQ.ESP (File pendukung KORVU)")
                                        : QStringLiteral("Tdk ada STDUnQ.EXT (File pendukung Trenvik)"));
            ready = false;
        }
    }
    if (partner->isEmpty()) {
        notices << inform(QStringLiteral("Data Edinumber Trading Partner tidak ditemukan"));
        ready = false;
    }
    return ready;
}

ManifestQueue::Outcome ManifestQueue::CancelManifest(const QString& snrf, const QString& chosenCar,
                                                    const QString& chosenDirection, const std::function<void()>& beforeRun,
                                                    const QVariant& chosenRow)
{
    Outcome outcome;
    Notices& told = outcome.notices;
    const QString ref = snrf.trimmed();
    if (ref.isEmpty()) {
        told << inform(QStringLiteral("Pesan ini tidak mempunyai nomor referensi (snrf).") + kCrLf
                       + QStringLiteral("Pembatalan Edifact tidak dapat diproses."));
        return outcome;
    }
    try {
        // What a queue run cut short left is recorded before the row is read.
        QueueJournal::RecordLeftover();
        // The row chosen: the reference with its manifest and direction, and
        // when the list named it, the row itself and those alike it in every
        // column its line shows (the list shows them as one line).
        const bool byRow = chosenRow.isValid() && !chosenRow.isNull();
        QVariantList chosen{ref, chosenCar, chosenDirection.trimmed()};
        if (byRow)
            chosen << chosenRow;
        // The database's write lock from the row's reading until its delete:
        // another copy holding a write now is waited for a moment and
        // otherwise refused here, before the translator takes the message out
        // of its queue; none can take the lock meanwhile and leave the row
        // QUEUED for a message no longer queued (no later cancel could take
        // it out).
        Transaction t;
        const QString lineRows =
            byRow ? QStringLiteral(" AND rowid IN (SELECT x.rowid FROM tblStatusKom x, tblStatusKom c WHERE c.rowid = ? "
                                   "AND x.snrf IS c.snrf AND x.car IS c.car AND x.kodekirim IS c.kodekirim "
                                   "AND x.jndokumen IS c.jndokumen AND x.kdkpbc IS c.kdkpbc AND x.tgproses IS c.tgproses "
                                   "AND x.jamproses IS c.jamproses AND x.status IS c.status)")
                  : QString();
        QSqlQuery row = Database::exec(
            QStringLiteral("SELECT car, jndokumen, kdkpbc, status FROM tblStatusKom WHERE %1 AND car = ? "
                           "AND trim(jndokumen) = ? COLLATE NOCASE%2 ORDER BY rowid LIMIT 1").arg(StoredReference::Is(), lineRows),
            chosen);
        if (!row.next()) {
            told << inform(QStringLiteral("Pesan dengan nomor referensi %1 tidak ada lagi.").arg(ref));
            return outcome;
        }
        const QString car = row.value(0).toString();
        const QString direction = row.value(1).toString();
        // Only a message still queued can be taken out of the queue: one the
        // communication run has sent meanwhile stays as it is.
        if (row.value(3).toString().trimmed() != DocStatus::Queued) {
            told << inform(QStringLiteral("Pesan dengan nomor referensi %1 tidak berstatus QUEUED lagi.").arg(ref) + kCrLf
                           + QStringLiteral("Pembatalan Edifact tidak dapat diproses."));
            return outcome;
        }
        const QString office = row.value(2).toString();
        row.finish();
        // A message another copy's translator queued is not in this
        // translator's queue: this one would take its own message of that
        // reference out instead, another manifest's.
        if (const std::optional<QString> elsewhere = QueueFolder::Elsewhere(
                QueueFolder::kManifest, QueueFolder::ManifestMessageKey(direction, car, ref), ref)) {
            told << inform(QueueFolder::CancelRefusal(*elsewhere, QStringLiteral("Pembatalan Edifact tidak dapat diproses.")));
            return outcome;
        }
        QString partner, script;
        if (!CheckCancelReady(office, &partner, &script, told))
            return outcome;
        // Without a translator of kind 1 or 2 there is no queue to take the
        // message out of: only its status row goes.
        const int kind = TranslatorRun::Kind(told);
        if (kind == 1 || kind == 2) {
            if (beforeRun)
                beforeRun();
            const TranslatorRun::Outcome out =
                TranslatorRun::Run(CancelCommand(kind, script, partner, ref), QStringLiteral("STDUNQ.STA"),
                                   QStringLiteral("STDUNQ.LOG"), QStringLiteral("DOKMANIF_unq.log"));
            if (!out.succeeded()) {
                if (!out.hasStatus && out.started)
                    told << inform(QStringLiteral("Tidak ada file ")
                                   + TranslatorRun::FolderFile(QStringLiteral("STDUNQ.STA")));
                told << critical(QStringLiteral("Proses pembatalan Edifact gagal. (Cek ") + TranslatorRun::Folder()
                                 + QStringLiteral("STDUNQ.STA)") + kCrLf
                                 + TranslatorRun::FailureDetail(out, QStringLiteral("STDUNQ.STA"), QStringLiteral("Error no: ")));
                return outcome;
            }
        }
        // Read again after the run: a row the communication run moved on
        // meanwhile stays.
        const int removed =
            Database::exec(QStringLiteral("DELETE FROM tblStatusKom WHERE %1 AND car = ? AND trim(jndokumen) = ? COLLATE NOCASE%2 "
                                          "AND trim(status) = '02'").arg(StoredReference::Is(), lineRows),
                           chosen)
                .numRowsAffected();
        if (removed > 0)
            QueueFolder::Forget(QueueFolder::kManifest, QueueFolder::ManifestMessageKey(direction, car, ref));
        if (removed == 0) {
            t.commit();
            told << inform(QStringLiteral("Pesan dengan nomor referensi %1 tidak berstatus QUEUED lagi.").arg(ref) + kCrLf
                           + QStringLiteral("Pembatalan Edifact tidak dapat diproses."));
            return outcome;
        }
        // The header goes back from QUEUED only: a header that has moved on
        // (sent, answered) keeps its status, and so does one whose manifest
        // has another message still in the queue (a second change message):
        // its rows stay as that message was built from them. A manifest with
        // its BC 1.1 number (a change or pos split was cancelled) goes back
        // to the BC 1.1 status its answer gave it, not to READY: it stays
        // registered, its later changes kept in its history.
        const QString registered = IsInwardDirection(direction) ? QString(DocStatus::ManifestBc11)
                                                                              : QString(DocStatus::ManifestBc11Later);
        Database::exec(QStringLiteral("UPDATE %1 SET status = CASE WHEN trim(ifnull(nobc11, '')) <> '' THEN ? ELSE '01' "
                                      "END WHERE car = ? AND trim(status) = '02' AND NOT EXISTS "
                                      "(SELECT 1 FROM tblStatusKom s WHERE s.car = ? AND trim(s.jndokumen) = ? COLLATE NOCASE "
                                      "AND trim(s.status) = '02')")
                           .arg(headerTable(direction)),
                       {registered, car, car, direction.trimmed()});
        t.commit();
        notifyManifest(car);
    } catch (const KavError& e) {
        told << Notice::errorBox(e);
        return outcome;
    }
    told << inform(QStringLiteral("Pembatalan Status Queued berhasil"));
    outcome.done = true;
    return outcome;
}

void ManifestQueue::registerQueueRecorder()
{
    QueueJournal::RegisterRecorder(QStringLiteral("DOKMANIF"), [](const QJsonObject& job, const QStringList& logLines) {
        const QString snrf = ReadQueueSnrf(job.value(QStringLiteral("kind")).toInt(), logLines);
        if (snrf.isEmpty())
            return QString();
        Message m;
        m.car = job.value(QStringLiteral("car")).toString();
        m.kdkpbc = job.value(QStringLiteral("kdkpbc")).toString();
        m.date = job.value(QStringLiteral("date")).toString();
        m.time = job.value(QStringLiteral("time")).toString();
        m.direction = job.value(QStringLiteral("direction")).toString();
        m.kind = job.value(QStringLiteral("manifestKind")).toString();
        m.group09i = job.value(QStringLiteral("group09i")).toBool();
        // A manifest changed since its message was made is not recorded
        // under it.
        if (!QueueRows::Unchanged(job, MessageRows(m.car, m.direction)))
            return QString();
        return StoreQueuedManifest(m, snrf, job.value(QStringLiteral("translatorFolder")).toString()) == Stored::Recorded
            ? snrf
            : QString();
    });
}
