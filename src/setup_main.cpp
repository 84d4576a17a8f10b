// kavrindolo-setup: lays out a program folder with a fresh delivered database.
//   kavrindolo-setup <folder>      creates <folder>/zov.mdb, zov.ini, errlog/
// An existing zov.mdb is left as it is.
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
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
    const QString db = Database::workingFile();
    const QString ini = Database::configFileFor(db);
    if (!QFile::exists(ini)) {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly)) {
            err << "cannot write " << ini << "\n";
            return 1;
        }
        // The design's values, kept out of the code: change them here.
        f.write("[database]\npassword=kte4816r7p1\n\n[firstuser]\npassword=KELOMBIT\n");
    }
    QDir(folder).mkpath(QStringLiteral("errlog"));
    if (QFile::exists(db)) {
        out << "kept existing " << db << "\n";
        return 0;
    }
    try {
        Database::createFromSchema(db, Database::passwordFor(db));
    } catch (const KavError& e) {
        err << "cannot create " << db << ": " << e.description() << "\n";
        return 1;
    }
    out << "created " << db << "\n";
    return 0;
}
