// kav_other_copy <program folder> <action> <argument>...
// Another copy of the program, in a process of its own, run from its own
// program folder (its own settings file, lock file and translator folder)
// whose zov.mdb is the working database of the test. It makes the library
// call the windows of that copy make, then ends. Actions (direction IN or
// OUT):
//   header-save <dir> <car> <column>=<value>...
//                      the header page's "Simpan" with those boxes edited
//                      (nmangk, novoy, kade, voyflag)
//   header-delete <dir> <car>
//                      the header page's "Hapus"
//   pos-save <dir> <car> <group> <pos> <column>=<value>...
//                      the pos page's "Simpan" of that pos with those columns
//   pos-add <dir> <car> <group> <pos> <column>=<value>...
//                      the same, of a pos added ("Baru")
//   pos-delete <dir> <car> <group> <pos>
//                      the pos page's "Hapus" (the later pos numbers close up)
//   pos-split <dir> <car> <group> <pos> <subpos> <subsubpos> <n>
//                      the pos of that key split into n parts as the pos
//                      page's split does it
//   message-cancel <dir> <car> <snrf>
//                      the queued message of that reference cancelled as the
//                      status window's "&Proses" does it
//   line-save <dir> <car> <group> <pos> <kind> <key> <value>
//                      a line of the pos changed in its window: kind
//                      container (the container numbered key gets the seal
//                      value), hs (the code key gets the description value)
//                      or document (the document numbered key gets the date
//                      value)
//   line-delete <dir> <car> <group> <pos> <kind> <key>
//                      that line deleted in its window
//   hold <dir> <car> <column>=<value> [ms]
//                      a write transaction held open: the header column is
//                      written (dir ARRIVAL: the RKSP/JKSP header; dir
//                      BAYPLAN: the bay plan header, car its number), "held" is printed, and the transaction ends
//                      when a line arrives on the standard input ("commit"
//                      commits, anything else rolls back), or, with ms, is
//                      committed that many milliseconds later
//   hold-scratch <table> <column>=<value> [ms]
//                      another copy's print under way: the scratch table
//                      emptied and one row written in a write transaction
//                      held open and ended as by hold
// JKSP (a vessel document of agent AG1):
//   jksp-save <car> <column>=<value>...
//                      the JKSP window's "Simpan" of a change with those
//                      boxes edited (the rest as stored), incomplete kept
//   jksp-delete <car>  the JKSP window's "Hapus"
//   jksp-status <car> <code>
//                      the status moved on (queued, answered ...)
//   jksp-row-add <car> <novoy>
//                      the arrival rows window's "Tambah", the boxes filled,
//                      "Simpan": the row takes the counter's number
//   jksp-row-save <car> <nodatang> <novoy>
//                      a stored arrival row's voyage changed and saved
//   jksp-row-delete <car> <nodatang>
//                      the Delete key on that line of the arrival rows
//   hold-jksp <car> <column>=<value> [ms]
//                      a write transaction on the JKSP header held as by hold
//   rksp-delete <car>  the RKSP window's "Hapus": the document and its
//                      arrival rows
//   rksp-renumber <agent> <noaju> <tgaju yyyy-MM-dd> <new noaju>
//                      the agenda renumbering window's "Ubah" (the same date)
//   bayplan-delete <noaju> <tgaju>
//                      the bay plan window's "Hapus"
//   bayplan-cell-delete <noaju> <tgaju> <cell>
//                      the bay plan cargo window's "Hapus Detil" of a cell
//   bayplan-restore <path>
//                      the bay plan diskette restore's "&Restore" of that
//                      BAYPLAN.FLT
//   ppkb-hold <noaju> <column>=<value> [ms]
//                      as hold, on the PPKB header of that number
//   ppkb-delete <noaju>
//                      the PPKB window's "Hapus"
//   ppkb-status <noaju> <word> <snrf>
//                      the queue's answer recorded (the translator's word,
//                      "QUEUED", and its reference) on a READY document
//   ppkb-reset <snrf>
//                      the cancel's answer recorded: QUEUED back to READY
//   ppkb-restore <path>
//                      the PPKB transfer restore's "&Restore" of that file
// Arrival documents:
//   rksp-queue <car>   the RKSP generation window's "Proses": the message
//                      made and queued through this copy's translator
//   arrival-load <path>
//                      the RKSP/JKSP transfer restore's "&Restore" of that
//                      flat file; the loader's messages are printed, one a
//                      line, on the standard output
//   comm-run           the communication console's "Proses": the run's
//                      messages are printed, one a line, on the standard
//                      output
// Reference tables:
//   code-delete <table> <key column> <code>
//                      the code's row deleted from its reference table
// Exit 0: done; 1: the program's refusal or error (told on the error
// output); 2: wrong arguments.
#include "arrival/rksp/agendarenumber.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplantransfer.h"
#include "common/data/sessioncarryover.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/exchange/arrivalcomm.h"
#include "arrival/exchange/arrivalloader.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/responsereader.h"
#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/settings.h"
#include "common/dialogs/dialogseam.h"
#include "edi/comm/commrun.h"
#include "manifest/detail/manifestcontainers.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/detail/manifesths.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/message/manifestqueue.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestsave.h"
#include "ppkb/message/ppkbqueue.h"
#include "ppkb/message/ppkbtransfer.h"
#include "ppkb/record/ppkbdelete.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {
int refused(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

ManifestEntryMode modeOf(const QString& dir)
{
    return dir == QLatin1String("OUT") ? ManifestEntryMode::Outward : ManifestEntryMode::Inward;
}

// "column=value" arguments from index `from` on.
QVariantMap assignments(const QStringList& args, int from)
{
    QVariantMap out;
    for (int i = from; i < args.size(); ++i) {
        const qsizetype eq = args[i].indexOf(u'=');
        if (eq > 0)
            out.insert(args[i].left(eq), args[i].mid(eq + 1));
    }
    return out;
}

int headerSave(const ManifestMode& mode, const QString& car, const QVariantMap& values)
{
    ManifestSave::HeaderInput in;
    in.edited = QSet<QString>();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString v = it.value().toString();
        if (it.key() == QLatin1String("nmangk"))
            in.nmangk = v;
        else if (it.key() == QLatin1String("novoy"))
            in.novoy = v;
        else if (it.key() == QLatin1String("kade"))
            in.kade = v;
        else if (it.key() == QLatin1String("voyflag"))
            in.voyflag = v;
        else
            return 2;
        in.edited->insert(it.key());
    }
    const ManifestSave::Result r = ManifestSave::updateHeader(mode, car, in, QDate::currentDate());
    return r.saved() ? 0 : refused(r.refusal);
}

// "held" printed, then the open write transaction of q ended: committed
// ms milliseconds later, or as the line on the standard input says
// ("commit" commits, anything else rolls back).
int heldUntilTold(QSqlQuery& q, int ms)
{
    std::printf("held\n");
    std::fflush(stdout);
    if (ms > 0) {
        QThread::msleep(ms);
        return q.exec(QStringLiteral("COMMIT")) ? 0 : 1;
    }
    QTextStream in(stdin);
    const QString line = in.readLine().trimmed();
    return q.exec(line == QLatin1String("commit") ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) ? 0 : 1;
}

int hold(const QString& table, const QString& keyColumn, const QString& key, const QVariantMap& values, int ms)
{
    if (values.size() != 1)
        return 2;
    QSqlDatabase db = Database::main();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return refused(q.lastError().text());
    q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, values.firstKey(), keyColumn));
    q.addBindValue(values.first());
    q.addBindValue(key);
    if (!q.exec())
        return refused(q.lastError().text());
    return heldUntilTold(q, ms);
}

int holdScratch(const QString& table, const QVariantMap& values, int ms)
{
    if (values.size() != 1)
        return 2;
    QSqlQuery q(Database::main());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")) || !q.exec(QStringLiteral("DELETE FROM %1").arg(table)))
        return refused(q.lastError().text());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, values.firstKey()));
    q.addBindValue(values.first());
    if (!q.exec())
        return refused(q.lastError().text());
    return heldUntilTold(q, ms);
}

// The JKSP window's view of a stored vessel document, with the given boxes
// edited.
JkspForm jkspForm(const QString& car, const QVariantMap& values)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"), {car});
    JkspForm f;
    if (!q.next())
        return f;
    const QSqlRecord r = q.record();
    const auto text = [&](const char* c) {
        const QString name = QString::fromLatin1(c);
        return values.contains(name) ? values.value(name).toString() : r.value(name).toString();
    };
    for (int i = 0; i < r.count(); ++i)
        f.shown.insert(r.fieldName(i), r.value(i));
    for (auto it = values.begin(); it != values.end(); ++it)
        f.edited.insert(it.key());
    f.storedCar = car;
    f.noaju = r.value(QStringLiteral("noaju")).toString();
    f.kdkpbc = text("kdkpbc");
    f.lblDesKPBC = JkspRecord::DescribeCode(QStringLiteral("Partner"), f.kdkpbc);
    f.modaText = QStringLiteral("1 - Vessel");
    f.kode = text("kdagen");
    f.shipPanel = true;
    f.shipText = text("nmkapal");
    f.regkapal = text("regkapal");
    f.grt = text("grtkapal");
    f.loa = text("loakapal");
    f.haluan = text("haluan");
    f.buritan = text("buritan");
    f.nmnahkoda = text("nmnahkoda");
    f.flagvoy = text("flagvoy");
    f.lblCountry = JkspRecord::DescribeCode(QStringLiteral("Country"), f.flagvoy);
    f.pelasal = text("pelasal");
    f.pelakhir = text("pelakhir");
    f.pelbkr = text("pelbkr");
    f.lblPelbkr = JkspRecord::DescribeCode(QStringLiteral("Port"), f.pelbkr);
    f.pelnext = text("pelnext");
    return f;
}

int jksp(const QString& action, const QStringList& args)
{
    const QString car = args.value(3);
    if (action == QLatin1String("jksp-save")) {
        const JkspRecord::SaveOutcome out
            = JkspRecord::SaveDocument(jkspForm(car, assignments(args, 4)), JkspRecord::Incomplete::Keep);
        return out.stored ? 0 : refused(out.stale.refused() ? out.stale.message : QStringLiteral("not saved"));
    }
    if (action == QLatin1String("jksp-delete")) {
        const std::optional<QString> stored = RkspRecord::StoredStatus(car);
        if (!stored)
            return refused(QStringLiteral("gone"));
        const JkspRecord::Refusal r = JkspRecord::DeleteDocument(car, JkspRecord::StatusWord(*stored));
        return r.refused() ? refused(r.message) : 0;
    }
    if (action == QLatin1String("jksp-status") && args.size() > 4) {
        JkspRecord::SetStatus(car, args[4]);
        return 0;
    }
    if (action == QLatin1String("jksp-row-add") && args.size() > 4) {
        JkspDetailRecord::Row row;
        row.car = car;
        row.nodatang = ReadSetting(10);
        row.tgdatang = row.tgvoy = row.tgtiba = row.tgjalan = QDate::currentDate();
        row.novoy = args[4];
        row.jamtiba = QStringLiteral("06:00");
        row.jamjalan = QStringLiteral("18:00");
        return JkspDetailRecord::SaveRow(row, true) == JkspDetailRecord::SaveResult::Stored ? 0 : refused(QStringLiteral("not stored"));
    }
    if (action == QLatin1String("jksp-row-save") && args.size() > 5) {
        const std::optional<QSqlRecord> stored = JkspDetailRecord::ReadRow(car, args[4]);
        if (!stored)
            return refused(QStringLiteral("gone"));
        JkspDetailRecord::Row row;
        row.car = car;
        row.nodatang = args[4];
        row.novoy = args[5];
        for (const char* c : {"tgdatang", "tgvoy", "tgtiba", "jamtiba", "tgjalan", "jamjalan"})
            row.stored.insert(QString::fromLatin1(c), stored->value(QString::fromLatin1(c)));
        row.shown.insert(QStringLiteral("novoy"), stored->value(QStringLiteral("novoy")));
        return JkspDetailRecord::SaveRow(row, false) == JkspDetailRecord::SaveResult::Stored ? 0 : refused(QStringLiteral("not stored"));
    }
    if (action == QLatin1String("jksp-row-delete") && args.size() > 4)
        return JkspDetailRecord::DeleteRow(car, args[4]) ? 0 : refused(QStringLiteral("not deleted"));
    if (action == QLatin1String("hold-jksp")) {
        const QVariantMap values = assignments(args, 4);
        if (values.size() != 1)
            return 2;
        QSqlQuery q(Database::main());
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return refused(q.lastError().text());
        q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET %1 = ? WHERE car = ?").arg(values.firstKey()));
        q.addBindValue(values.first());
        q.addBindValue(car);
        if (!q.exec())
            return refused(q.lastError().text());
        std::printf("held\n");
        std::fflush(stdout);
        const int ms = args.size() > 5 ? args[5].toInt() : 0;
        if (ms > 0) {
            QThread::msleep(ms);
            return q.exec(QStringLiteral("COMMIT")) ? 0 : 1;
        }
        QTextStream in(stdin);
        const QString line = in.readLine().trimmed();
        return q.exec(line == QLatin1String("commit") ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) ? 0 : 1;
    }
    return 2;
}
}

// A line of a pos's containers, HS codes or documents window, changed
// (value given) or deleted, as that window does it: by the line as listed.
int lineAction(const ManifestMode& mode, const ManifestPosKey& pos, const QString& kind, const QString& key,
               const std::optional<QString>& value)
{
    const ManifestTables& t = mode.tables;
    if (kind == QLatin1String("container")) {
        for (const ContainerRow& row : ManifestContainers::ofPos(t, pos))
            if (row.nocont == key) {
                ContainerRow now = row;
                if (value)
                    now.sealnum = *value;
                if (value)
                    ManifestContainers::change(t, pos, row, now, mode.inward(), QStringLiteral("AG1"), QDate::currentDate());
                else
                    ManifestContainers::remove(t, pos, row, QStringLiteral("AG1"), QDate::currentDate());
                return 0;
            }
    } else if (kind == QLatin1String("hs")) {
        for (const HsLine& line : ManifestHs::posList(t, pos))
            if (line.hs == key) {
                if (value)
                    return ManifestHs::changeShown(t, pos, line, *value) == ManifestHs::ChangeOutcome::Changed
                               ? 0
                               : refused(QStringLiteral("not changed"));
                return ManifestHs::removeRow(t, pos, line) == BoundRowResult::Written ? 0 : refused(QStringLiteral("not deleted"));
            }
    } else if (kind == QLatin1String("document")) {
        const std::optional<QString> bl = ManifestDocuments::storedBl(t, pos);
        for (const ManifestDocument& d : ManifestDocuments::list(t, pos))
            if (d.dokno == key) {
                ManifestDocument now = d;
                if (value)
                    now.doktg = *value;
                const BoundRowResult r = value ? ManifestDocuments::change(t, pos, bl.value_or(QString()), {}, d, now)
                                               : ManifestDocuments::remove(t, pos, bl.value_or(QString()), {}, d);
                return r == BoundRowResult::Written ? 0 : refused(QStringLiteral("not written"));
            }
    }
    return refused(QStringLiteral("no such line"));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 && !(args.size() == 3 && args[2] == QLatin1String("comm-run")))
        return 2;
    ProgramFolder::setOverride(args[1]);
    // As the program at its start: one copy per program folder.
    FolderLock lock(ProgramFolder::path());
    if (lock.state() != FolderLock::State::Held)
        return refused(QStringLiteral("folder held"));
    const QString action = args[2];
    DialogScript quiet;  // nothing is shown
    if (action == QLatin1String("hold-scratch")) {
        try {
            Database::openMain();
            return holdScratch(args[3], assignments(args, 4), args.size() > 5 ? args[5].toInt() : 0);
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("arrival-load")) {
        try {
            Database::openMain();
            const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(args[3]);
            for (const Notice& n : r.notices)
                std::printf("%s\n", qPrintable(QString(n.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
            return r.failed ? 1 : 0;
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("rksp-queue")) {
        try {
            Database::openMain();
            ArrivalQueue::registerQueueRecorder();
            bool queued = false;
            for (const Notice& n : ArrivalMessage::Gen_Rksp(args[3])) {
                std::printf("%s\n", qPrintable(QString(n.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
                queued = queued || n.text == QLatin1String("Bentuk EDIFACT sukses.");
            }
            return queued ? 0 : refused(QStringLiteral("not queued"));
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("comm-run")) {
        try {
            Database::openMain();
            ArrivalComm::registerCommHandler();
            ResponseReader::registerWithCommRun();
            for (const Notice& n : CommRun::RunCommunication())
                std::printf("%s\n", qPrintable(QString(n.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
            return 0;
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action.startsWith(QLatin1String("jksp-")) || action == QLatin1String("hold-jksp")) {
        try {
            Database::openMain();
            SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
            return jksp(action, args);
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("bayplan-restore")) {
        try {
            Database::openMain();
            return BayplanTransfer::Restore(args[3]) > 0 ? 0 : refused(QStringLiteral("nothing restored"));
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("rksp-delete")) {
        try {
            Database::openMain();
            RkspRecord::DeleteRksp(args[3]);
            return 0;
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action == QLatin1String("code-delete") && args.size() > 5) {
        try {
            Database::openMain();
            Transaction t;
            // The rows of that code (one in a reference table keyed by it).
            Database::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(args[3], args[4]), {args[5]});
            t.commit();
            return 0;
        } catch (const KavError& e) {
            return refused(e.description());
        }
    }
    if (action.startsWith(QLatin1String("ppkb-"))) {
        try {
            Database::openMain();
            SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
            const QString noaju = args[3];
            if (action == QLatin1String("ppkb-hold"))
                return hold(QStringLiteral("tblHeaderPPKB"), QStringLiteral("noaju"), noaju, assignments(args, 4),
                            args.size() > 5 ? args[5].toInt() : 0);
            if (action == QLatin1String("ppkb-delete")) {
                const PpkbDelete::Result r = PpkbDelete::DeletePPKB(noaju);
                return r.deleted ? 0 : refused(r.refusal);
            }
            if (action == QLatin1String("ppkb-status") && args.size() > 5)
                return PpkbQueue::UpdateStatusPPKB(noaju, args[4], args[5]) ? 0 : refused(QStringLiteral("not queued"));
            if (action == QLatin1String("ppkb-reset"))
                return PpkbQueue::ResetPpkbQueue(args[3]) > 0 ? 0 : refused(QStringLiteral("not reset"));
            if (action == QLatin1String("ppkb-restore"))
                return PpkbTransfer::Restore(args[3]).restored > 0 ? 0 : refused(QStringLiteral("not restored"));
        } catch (const KavError& e) {
            return refused(e.description());
        }
        return 2;
    }
    const ManifestMode mode = ManifestMode::of(modeOf(args[3]));
    if (args.size() < 5)
        return 2;
    const QString car = args[4];
    try {
        Database::openMain();
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        if (action == QLatin1String("header-save"))
            return headerSave(mode, car, assignments(args, 5));
        if (action == QLatin1String("header-delete")) {
            const ManifestDelete::Result r = ManifestDelete::deleteManifest(mode.tables, car);
            return r == ManifestDelete::Result::Deleted ? 0 : refused(QStringLiteral("not deleted"));
        }
        if ((action == QLatin1String("pos-save") || action == QLatin1String("pos-add")) && args.size() > 6) {
            ManifestPos::SaveRequest r;
            r.direction = mode.direction;
            r.adding = action == QLatin1String("pos-add");
            r.key = ManifestPosKey{car, args[5], args[6], QString(), QString()};
            r.columns = assignments(args, 7);
            r.user = QStringLiteral("AG1");
            r.today = QDate::currentDate();
            const QString refusal = ManifestPos::SavePos(r);
            return refusal.isEmpty() ? 0 : refused(refusal);
        }
        if (action == QLatin1String("pos-delete") && args.size() > 6) {
            const ManifestPos::DeleteResult r =
                ManifestPos::DelPos(mode.tables, ManifestPosKey{car, args[5], args[6], QString(), QString()});
            return r == ManifestPos::DeleteResult::Deleted ? 0 : refused(QStringLiteral("not deleted"));
        }
        if (action == QLatin1String("pos-split") && args.size() > 9) {
            const ManifestSplit::Outcome r = ManifestSplit::split(
                mode.tables, ManifestPosKey{car, args[5], args[6], args[7], args[8]}, args[9].toInt());
            return r == ManifestSplit::Outcome::Done ? 0 : refused(ManifestSplit::message(r));
        }
        if (action == QLatin1String("message-cancel") && args.size() > 5) {
            LoadConfigMarks();
            const ManifestQueue::Outcome r = ManifestQueue::CancelManifest(args[5], car, args[3], {});
            return r.done ? 0 : refused(r.notices.isEmpty() ? QStringLiteral("not cancelled") : r.notices.first().text);
        }
        if (action == QLatin1String("rksp-renumber") && args.size() > 6) {
            const QDate date = QDate::fromString(args[5], QStringLiteral("yyyy-MM-dd"));  // form: yyyy-MM-dd, the test's own
            const AgendaRenumber::Outcome r = AgendaRenumber::Renumber(args[3], args[4], date, args[6], date);
            return r.renumbered ? 0 : refused(r.notices.isEmpty() ? QStringLiteral("not renumbered") : r.notices.first().text);
        }
        if (action == QLatin1String("bayplan-delete")) {
            const BayplanRecord::Guarded g = BayplanRecord::DeleteIfDeletable(args[3], args[4]);
            return g.done ? 0 : refused(QStringLiteral("not deleted"));
        }
        if (action == QLatin1String("bayplan-cell-delete") && args.size() > 5) {
            BayplanRecord::DeleteCell(args[3], args[4], args[5]);
            return 0;
        }
        if ((action == QLatin1String("line-save") && args.size() > 9)
            || (action == QLatin1String("line-delete") && args.size() > 8)) {
            const ManifestPosKey pos{car, args[5], args[6], QString(), QString()};
            return lineAction(mode, pos, args[7], args[8],
                              action == QLatin1String("line-save") ? std::optional<QString>(args[9]) : std::nullopt);
        }
        if (action == QLatin1String("hold")) {
            const bool bayplan = args[3] == QLatin1String("BAYPLAN");
            return hold(bayplan                                ? QStringLiteral("tblHeaderBayplanBkr")
                            : args[3] == QLatin1String("ARRIVAL") ? QStringLiteral("tblHeaderPKK")
                                                                  : mode.tables.tblHeader,
                        bayplan ? QStringLiteral("noaju") : QStringLiteral("car"), car, assignments(args, 5),
                        args.size() > 6 ? args[6].toInt() : 0);
        }
    } catch (const KavError& e) {
        return refused(e.description());
    }
    return 2;
}
