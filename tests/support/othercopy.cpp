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
//   pos-delete <dir> <car> <group> <pos>
//                      the pos page's "Hapus" (the later pos numbers close up)
//   hold <dir> <car> <column>=<value> [ms]
//                      a write transaction held open: the header column is
//                      written (dir ARRIVAL: the RKSP/JKSP header), "held" is printed, and the transaction ends
//                      when a line arrives on the standard input ("commit"
//                      commits, anything else rolls back), or, with ms, is
//                      committed that many milliseconds later
// Exit 0: done; 1: the program's refusal or error (told on the error
// output); 2: wrong arguments.
#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestsave.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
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

int hold(const QString& table, const QString& car, const QVariantMap& values, int ms)
{
    if (values.size() != 1)
        return 2;
    QSqlDatabase db = Database::main();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return refused(q.lastError().text());
    q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE car = ?").arg(table, values.firstKey()));
    q.addBindValue(values.first());
    q.addBindValue(car);
    if (!q.exec())
        return refused(q.lastError().text());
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
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    ProgramFolder::setOverride(args[1]);
    // As the program at its start: one copy per program folder.
    FolderLock lock(ProgramFolder::path());
    if (lock.state() != FolderLock::State::Held)
        return refused(QStringLiteral("folder held"));
    const QString action = args[2];
    const ManifestMode mode = ManifestMode::of(modeOf(args[3]));
    const QString car = args[4];
    DialogScript script;  // nothing is shown
    try {
        Database::openMain();
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        if (action == QLatin1String("header-save"))
            return headerSave(mode, car, assignments(args, 5));
        if (action == QLatin1String("header-delete")) {
            const ManifestDelete::Result r = ManifestDelete::deleteManifest(mode.tables, car);
            return r == ManifestDelete::Result::Deleted ? 0 : refused(QStringLiteral("not deleted"));
        }
        if (action == QLatin1String("pos-save") && args.size() > 6) {
            ManifestPos::SaveRequest r;
            r.direction = mode.direction;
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
        if (action == QLatin1String("hold"))
            return hold(args[3] == QLatin1String("ARRIVAL") ? QStringLiteral("tblHeaderPKK") : mode.tables.tblHeader,
                        car, assignments(args, 5), args.size() > 6 ? args[6].toInt() : 0);
    } catch (const KavError& e) {
        return refused(e.description());
    }
    return 2;
}
