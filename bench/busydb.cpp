// Fills a program folder with a busy agent's working database, to try the
// windows by hand at that size:
//     busydb FOLDER [small]
// FOLDER is laid out by kavrindolo-setup first; its zov.mdb is replaced by
// one with 50,000 RKSPs, 30,000 JKSPs, 1,000 manifests with 100,000 pos,
// 6,000 PPKB requests and 600 bay plans of 200 cells ("small": 10,000 RKSPs
// and JKSPs, 10,000 pos, 1,000 PPKBs, 50 bay plans), made under a temporary name
// and renamed into place, so the folder never holds half a database.
#include "syntheticdb.h"

#include "platform/database.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: busydb FOLDER [small]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const bool small = argc > 2 && qstrcmp(argv[2], "small") == 0;
    ProgramFolder::setOverride(folder);
    const QString working = Database::workingFile();
    if (!QFile::exists(Database::configFileFor(working))) {
        std::fprintf(stderr, "%s is no program folder: lay it out with kavrindolo-setup first\n", argv[1]);
        return 1;
    }
    SyntheticDb::Options options = small ? SyntheticDb::Options() : SyntheticDb::Options::large();
    options.manifests = 1000;
    options.manifestPos = small ? 10000 : 100000;
    options.ppkb = small ? 1000 : 6000;
    options.bayplans = small ? 50 : 600;
    options.bayplanCells = 200;
    const QString part = working + QStringLiteral(".part");
    QFile::remove(part);
    try {
        Database::createFromSchema(part, Database::passwordFor(working));
        {
            QSqlDatabase db = Database::openFile(part, QStringLiteral("busy"), Database::passwordFor(working));
            const SyntheticDb::Summary s = SyntheticDb::fill(db, options);
            std::printf("%d RKSP, %d JKSP, %d arrival rows, %d PPKB, %d bay plans with %d cells\n", s.rksp, s.jksp,
                        s.arrivalRows, s.ppkb, s.bayplans, s.bayplanCells);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("busy"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(part);
        return 1;
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(working + QLatin1String(suffix));
    if (!QFile::rename(part, working)) {
        std::fprintf(stderr, "cannot rename %s into place\n", qPrintable(part));
        return 1;
    }
    return 0;
}
