// The stand-in for the external EDI translator. Started as `esp` with a
// script and "-p", or as `Trenvik` with a command file, in the translator
// folder; `Trenvik --install <program folder>` lays it out.
#include "installer.h"
#include "messagestore.h"
#include "translatorrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {
const char* kUsage =
    "Trenvik, the stand-in EDI translator.\n"
    "  esp <script.ESP> -p <arguments>     run a script (translator kind 1)\n"
    "  Trenvik <command file.EXT> <args>    run a command file (translator kind 2)\n"
    "  Trenvik --install <program folder> [translator folder]\n"
    "                                       install as esp and Trenvik (default TRENVIK/)\n"
    "  Trenvik                              list the queue of the current folder\n"
    "Runs take place in the current folder, the translator folder; see README.md.\n";

// Only reads: a folder without a queue shows 0 messages and nothing is created in it.
int listQueue(const QString& folder)
{
    QTextStream out(stdout);
    const QList<QueuedMessage> queued = MessageStore(folder).allQueued();
    out << "Trenvik queue in " << QDir::toNativeSeparators(folder) << ": " << queued.size() << " message(s) waiting\n";
    // A width of 9 leaves at least one blank after the accepted message names, the longest of
    // which have 8 characters.
    for (const QueuedMessage& m : queued)
        out << "  " << m.snrf << "  " << m.message.leftJustified(9) << m.document << "  " << m.queued.toString(Qt::ISODate) << '\n';
    return 0;
}
}

int main(int argc, char* argv[])
{
    // Has to exist before the installer runs, which asks it for the path of the executable to
    // copy.
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString program = args.takeFirst();

    // value() gives an empty string for an argument left out: without a program folder install()
    // returns 2, without a translator folder it uses its default.
    if (!args.isEmpty() && args.first() == QLatin1String("--install"))
        return Installer::install(args.value(1), args.value(2));
    if (!args.isEmpty() && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    // Must come before the run below, as a start without arguments means listing the queue.
    if (args.isEmpty())
        return listQueue(QDir::currentPath());
    return TranslatorRun(QDir::currentPath(), program, args).exec();
}
