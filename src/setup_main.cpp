// kavrindolo-setup: lays out a program folder with a fresh delivered database.
//   kavrindolo-setup <folder>      creates <folder>/zov.mdb, zov.ini, the working
//                                  folders errlog/, outbox/, respon/, diskette/
//                                  and the upload rules database validate.mdb
// A database is created only in a folder that has never held one: an existing
// zov.mdb is kept as it is, and a folder with a compaction leftover or a
// zov.ini but no zov.mdb gets its database back from the leftover or nothing
// at all, never an empty database in its place. A folder the program is
// running on (its lock file kavrindolo.lock held) is left alone.
#include "manifest/upload/uploadrules.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

// The upload rules database beside the working one, laid out from its own
// scripts when it is missing; an existing one keeps the installation's rules.
static bool layOutRules(const QString& folder, QTextStream& out, QTextStream& err)
{
    const QString rules = folder + QStringLiteral("/validate.mdb");
    if (QFile::exists(rules))
        return true;
    try {
        UploadRules::create(rules);
    } catch (const KavError& e) {
        err << "cannot create " << rules << ": " << e.description() << "\n";
        return false;
    }
    out << "created " << rules << "\n";
    return true;
}

int main(int argc, char** argv)
{
    ProgramFolder::fixAtStart();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: kavrindolo-setup <program folder>\n";
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath();
    QDir().mkpath(folder);
    ProgramFolder::setOverride(folder);
    // The program folder is the program's while it runs: nothing is laid
    // out or recovered under a running copy, which holds the folder's lock.
    const FolderLock lock(folder);
    if (lock.state() == FolderLock::State::HeldElsewhere) {
        const QString file = QDir::toNativeSeparators(lock.file());
        if (lock.holderUnknown()) {
            err << "not laying out " << folder << ": a copy of Zezaz Kavrindolo or of this tool has just begun on this "
                << "folder (the lock file " << file << " names no process yet). Wait a few seconds and try again; if "
                << "it is still refused and nothing runs on this folder, delete " << file << ".\n";
            return 1;
        }
        err << "not laying out " << folder << ": Zezaz Kavrindolo is running on this folder (process "
            << lock.holderPid() << (lock.holderProgram().isEmpty() ? QString() : ", " + lock.holderProgram())
            << (lock.heldFromAnotherHost() ? " on " + lock.holderHost() : QString()) << ", lock file " << file
            << "). Close it first; if no such process runs, delete " << file << ".\n";
        return 1;
    }
    if (lock.state() == FolderLock::State::Failed) {
        err << "cannot create the lock file " << lock.file() << ": the folder cannot be written.\n";
        return 1;
    }
    const QString db = Database::workingFile();
    const QString ini = Database::configFileFor(db);

    // The first user logs in with this password: an empty one would let
    // anybody in as MASTER.
    if (QFile::exists(ini)
        && Database::configValue(db, QStringLiteral("firstuser/password"), QStringLiteral("KELOMBIT")).isEmpty()) {
        err << ini << ": the first user's password ([firstuser] password=) is empty; write one there.\n";
        return 1;
    }
    if (QFile::exists(db)) {
        ProgramFolder::makeWorkFolders();
        out << "kept existing " << db << "\n";
        return layOutRules(folder, out, err) ? 0 : 1;
    }
    const QStringList leftovers = Database::compactionLeftovers(folder);
    if (!leftovers.isEmpty()) {
        // A compaction was cut short: the database is under another name.
        try {
            const QString from = Database::recoverWorkingFile();
            out << "recovered " << db << " from " << from << " (left by a compaction that was cut short)\n";
            ProgramFolder::makeWorkFolders();
            return layOutRules(folder, out, err) ? 0 : 1;
        } catch (const KavError& e) {
            err << "not creating a database in " << folder << ": zov.mdb is missing beside "
                << leftovers.join(QStringLiteral(", ")) << ", left by a compaction that was cut short, and "
                << "no leftover can stand in for it (" << e.description() << ").\n"
                << "A new, empty database would hide the documents; restore zov.mdb from a backup, "
                << "or move the leftovers away if this folder is to start afresh.\n";
            return 1;
        }
    }
    if (QFile::exists(ini)) {
        err << "not creating a database in " << folder << ": zov.ini is there but zov.mdb is missing, so this "
            << "folder has held a database. Restore zov.mdb from a backup, or remove zov.ini if this folder is to "
            << "start afresh.\n";
        return 1;
    }
    try {
        // The delivered passwords, kept out of the code: change them here.
        Database::createConfigFile(ini, "[database]\npassword=kte4816r7p1\n\n[firstuser]\npassword=KELOMBIT\n");
        Database::createFromSchema(db, Database::passwordFor(db));
    } catch (const KavError& e) {
        // Nothing of the new folder stays, so the next attempt starts afresh.
        if (!QFile::exists(db))
            QFile::remove(ini);
        err << "cannot create " << db << ": " << e.description() << "\n";
        return 1;
    }
    ProgramFolder::makeWorkFolders();
    out << "created " << db << " and " << ini << " (readable by its owner only) in a new program folder\n";
    return layOutRules(folder, out, err) ? 0 : 1;
}
