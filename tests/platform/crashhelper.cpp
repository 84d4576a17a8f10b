// kav_crash_helper <program folder> <fault point> <n> <action> [argument]
// Runs one writing action of the program in the folder and kills itself
// (SIGKILL: no destructor, no rollback, no flush) at the n-th time the
// action reaches the named fault point. The fault tests start it, then look
// at what the crash left. Actions:
//   compact            the database compaction
//   response <path>    the arrival response reader on a file
//   commrun            the communication run (translator of the folder)
//   rksp-backup | rksp-restore
//                      every RKSP of the working (backup) database backed up
//                      (restored), deleted from the source afterwards
//   manifest-backup | manifest-restore <IN|OUT>
//                      every manifest of the direction, the same way
//   queue-rksp <car>   "Bentuk EDIFACT" of one RKSP (flat file and queue)
//   queue-manifest <IN|OUT> <car>
//                      "Bentuk EDIFACT" of one manifest, first sending
//   queue-ppkb <noaju> "Bentuk EDIFACT" of one PPKB
//   queue-bayplan <noaju> <tgaju>
//                      "Bentuk EDIFACT" of one bay plan
//   bayplan-transfer   the transfer file TEMP.FLT and its cover rows, of
//                      every bay plan
// A point ending in '*' stands for every point it begins: "db.*" is every
// statement and commit of the working database.
#include "bayplan/record/bayplanqueue.h"
#include "bayplan/record/bayplantransfer.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivalmessage.h"
#include "edi/comm/commrun.h"
#include "arrival/exchange/responsereader.h"
#include "manifest/message/manifestmessage.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "ppkb/message/ppkbmessage.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/manifestbackup.h"
#include "transfer/backup/rkspbackup.h"
#include "ppkb/message/ppkbqueue.h"
#include "manifest/message/manifestqueue.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/exchange/arrivalcomm.h"
#include "ppkb/message/ppkbcomm.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
const char* g_point = nullptr;
int g_remaining = 0;

bool matches(const char* name)
{
    const size_t n = std::strlen(g_point);
    if (n > 0 && g_point[n - 1] == '*')
        return std::strncmp(name, g_point, n - 1) == 0;
    return std::strcmp(name, g_point) == 0;
}

void killAtPoint(const char* name)
{
    if (matches(name) && --g_remaining == 0)
        ::kill(::getpid(), SIGKILL);
}

QList<RkspChoice> rksps(const QString& file)
{
    // Read before the move attaches the backup: a connection of its own.
    QList<RkspChoice> out;
    const QString conn = QStringLiteral("crash_list");
    {
        QSqlDatabase db = Database::openFile(file, conn);
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT h.car, d.nodatang FROM tblHeaderPKK AS h JOIN tblDetilPKK AS d ON d.car = h.car "
                              "WHERE h.kddok = '781' ORDER BY h.car"));
        while (q.next())
            out << RkspChoice{q.value(0).toString(), q.value(1).toString()};
    }
    QSqlDatabase::removeDatabase(conn);
    return out;
}

QStringList manifests(const QString& file, const QString& direction)
{
    QStringList out;
    const QString conn = QStringLiteral("crash_list");
    {
        QSqlDatabase db = Database::openFile(file, conn);
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT car FROM %1 ORDER BY car").arg(ManifestBackup::tables(direction).header));
        while (q.next())
            out << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(conn);
    return out;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: kav_crash_helper <folder> <point> <n> <action> [argument]\n");
        return 2;
    }
    ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    g_point = argv[2];
    g_remaining = std::atoi(argv[3]);
    const QString action = QString::fromLatin1(argv[4]);
    FaultPoint::install(killAtPoint);
    // The families' part of the exchange, as the program's start-up installs it.
    ArrivalComm::registerCommHandler();
    PpkbComm::registerCommHandler();
    ArrivalQueue::registerQueueRecorder();
    ManifestQueue::registerQueueRecorder();
    PpkbQueue::registerQueueRecorder();
    BayplanQueue::registerQueueRecorder();
    ResponseReader::registerWithCommRun();
    DialogScript script;  // nothing is shown
    try {
        Database::openMain();
        if (action == QLatin1String("compact"))
            Database::compactMain();
        else if (action == QLatin1String("response") && argc > 5)
            ResponseReader::ReadFile(QString::fromLocal8Bit(argv[5]), true);
        else if (action == QLatin1String("commrun"))
            (void)CommRun::RunCommunication();
        else if (action == QLatin1String("queue-rksp") && argc > 5) {
            LoadConfigMarks();
            ShowNotices(ArrivalMessage::Gen_Rksp(QString::fromLatin1(argv[5])));
        } else if (action == QLatin1String("queue-manifest") && argc > 6) {
            LoadConfigMarks();
            ManifestMessage::Request r;
            r.direction = QString::fromLatin1(argv[5]);
            r.car = QString::fromLatin1(argv[6]);
            r.kind = QStringLiteral("Original");
            ManifestMessage::Build(r);
        } else if (action == QLatin1String("queue-ppkb") && argc > 5) {
            LoadConfigMarks();
            ShowNotices(PpkbMessage::MakePpkbFlatFile(QString::fromLatin1(argv[5])));
        } else if (action == QLatin1String("queue-bayplan") && argc > 6) {
            LoadConfigMarks();
            ShowNotices(BayplanQueue::Gen_Bayplan(QString::fromLatin1(argv[5]), QString::fromLatin1(argv[6])));
        } else if (action == QLatin1String("bayplan-transfer")) {
            QList<QPair<QString, QString>> plans;
            QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, tgaju FROM tblHeaderBayplanBkr ORDER BY noaju"));
            while (q.next())
                plans << qMakePair(q.value(0).toString(), q.value(1).toString());
            q.finish();
            BayplanTransfer::Write(plans);
        } else if (action == QLatin1String("rksp-backup"))
            RkspBackup::backup(rksps(Database::workingFile()), true);
        else if (action == QLatin1String("rksp-restore"))
            RkspBackup::restore(rksps(BackupDatabase::file()), true);
        else if (action == QLatin1String("manifest-backup") && argc > 5)
            ManifestBackup::backup(QString::fromLatin1(argv[5]),
                                   manifests(Database::workingFile(), QString::fromLatin1(argv[5])), true);
        else if (action == QLatin1String("manifest-restore") && argc > 5)
            ManifestBackup::restore(QString::fromLatin1(argv[5]),
                                    manifests(BackupDatabase::file(), QString::fromLatin1(argv[5])), true);
        else
            return 2;
    } catch (const KavError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    // The point was not reached.
    return 3;
}
