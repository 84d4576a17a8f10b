// A translator for the benchmarks of the communication run: installed as
// "Trenvik" and "esp" in a translator folder, it answers every run with the
// files laid out beforehand in bench-answers/<command>/ of its current
// folder (the run's log, status and response files), copied into place. A
// command with no such folder gets status "0" and an empty log. So a
// benchmark can hand the program a communication log of any size without
// queueing that many messages first.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The command (script or command file) is the first argument.
    const QString command = args.size() > 1 ? QFileInfo(args[1]).baseName().toUpper() : QStringLiteral("NONE");
    const QDir here = QDir::current();
    const QDir answers(here.filePath(QStringLiteral("bench-answers/") + command));
    if (!answers.exists()) {
        for (const char* ext : {".LOG", ".STA"}) {
            QFile f(here.filePath(command + QLatin1String(ext)));
            if (f.open(QIODevice::WriteOnly))
                f.write(qstrcmp(ext, ".STA") == 0 ? "0\r\n" : "");
        }
        return 0;
    }
    for (const QFileInfo& fi : answers.entryInfoList(QDir::Files)) {
        const QString target = here.filePath(fi.fileName());
        QFile::remove(target);
        if (!QFile::copy(fi.filePath(), target))
            return 1;
    }
    return 0;
}
