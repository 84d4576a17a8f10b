// kav_crash_helper <program folder> <fault point> <n> <action> [argument]
// Runs one writing action of the program in the folder and kills itself
// (SIGKILL: no destructor, no rollback, no flush) at the n-th time the
// action reaches the named fault point. The fault tests start it, then look
// at what the crash left. Actions:
//   compact            the database compaction
//   response <path>    the arrival response reader on a file
//   commrun            the communication run (translator of the folder)
#include "common/dialogseam.h"
#include "edi/commrun.h"
#include "edi/responsereader.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
const char* g_point = nullptr;
int g_remaining = 0;

void killAtPoint(const char* name)
{
    if (std::strcmp(name, g_point) == 0 && --g_remaining == 0)
        ::kill(::getpid(), SIGKILL);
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
    DialogScript script;  // nothing is shown
    try {
        Database::openMain();
        if (action == QLatin1String("compact"))
            Database::compactMain();
        else if (action == QLatin1String("response") && argc > 5)
            ResponseReader::ReadFile(QString::fromLocal8Bit(argv[5]), true);
        else if (action == QLatin1String("commrun"))
            CommRun::RunCommunication();
        else
            return 2;
    } catch (const KavError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    // The point was not reached.
    return 3;
}
