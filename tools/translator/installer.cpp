/*
 * Lays out the translator in a program folder: it makes the folders, copies the running executable
 * under two names, generates one small script per entry of kScripts and adds a default
 * authorities.ini if none is found. A bad program folder, folders that cannot be made or an
 * unreadable executable end the run at once. After that a failure is only remembered, so the
 * remaining files are still laid and the exit code becomes 1.
 */
#include "installer.h"

#include "ansifile.h"
#include "authorities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
struct Script
{
    const char* file;   // relative to the program folder
    const char* action; // the RUN line
    const char* usage;
};

const Script kScripts[] = {
    {"STDQ.ESP", "QUEUE", "esp \"STDQ.ESP\" -p <flat file> \"<description>\" <message name>"},
    {"STDUNQ.ESP", "UNQUEUE", "esp STDUNQ.ESP -p \"<partner>\" <message name> <snrf>"},
    {"CONNECT.ESP", "CONNECT", "esp \"CONNECT.ESP\" -p <network>"},
    {"STDXTRAC.ESP", "EXTRACT", "esp \"STDXTRAC.ESP\" -p <network> <response file> <response name>"},
    {"ext/STDQ.EXT", "QUEUE", "Trenvik STDQ.EXT <flat file> \"<partner>\" \"<description>\" <message name>"},
    {"ext/STDUNQ.EXT", "UNQUEUE", "Trenvik STDUNQ.EXT \"<partner>\" <message name> <snrf>"},
    {"ext/STDCOM.EXT", "CONNECT", "Trenvik STDCOM.EXT \"<connection>\""},
    {"ext/STDXtrac.EXT", "EXTRACT", "Trenvik STDXtrac.EXT <response file> <response name> \"<partner>\""},
};

// One stream shared by all messages. A '\n' does not flush it, so text may reach stderr only when
// the static is destroyed at normal exit.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// An unreadable file and an empty one both give an empty array, so callers must tell them apart
// where it matters.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file when it is missing or holds something else; the existing
// name is kept when it differs only in letter case.
bool layFile(const QString& folder, const QString& name, const QByteArray& bytes, bool executable)
{
    QString path = AnsiFile::findNoCase(folder, name);
    if (path.isEmpty())
        path = QDir(folder).filePath(name);
    // Existence is tested separately because readAll() returns the same empty array for a missing
    // file as for an empty one.
    const bool same = QFileInfo::exists(path) && readAll(path) == bytes;
    QString error;
    if (!same && !AnsiFile::writeAtomic(path, bytes, &error)) {
        err() << "Trenvik: " << error << '\n';
        return false;
    }
    // Done even when the contents were already right, so a copy that lost its execute bits gets
    // them back. The present permissions are kept and only added to.
    if (executable) {
        const QFile::Permissions exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadOwner
            | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner;
        if ((QFile::permissions(path) & exec) != exec && !QFile::setPermissions(path, QFile::permissions(path) | exec)) {
            err() << "Trenvik: cannot make " << path << " executable\n";
            return false;
        }
    }
    return true;
}
}

int Installer::install(const QString& programFolder, const QString& translatorFolder)
{
    const QDir program(programFolder);
    // An empty name has to be caught by itself, since QDir would take it as the current folder.
    if (programFolder.isEmpty() || !program.exists()) {
        err() << "Trenvik: the program folder \"" << programFolder << "\" does not exist\n";
        return 2;
    }
    const QString folder = translatorFolder.isEmpty() ? program.filePath(QStringLiteral("TRENVIK"))
                                                      : AnsiFile::resolveNoCase(program.path(), translatorFolder);
    // Looked up without regard to letter case, so an existing "EXT" is used and no second folder
    // appears beside it.
    const bool extThere = !AnsiFile::findNoCase(program.path(), QStringLiteral("ext")).isEmpty();
    // The order matters: the translator folder must exist before ipdata is looked for and made
    // inside it.
    if (!QDir().mkpath(folder) || (AnsiFile::findNoCase(folder, QStringLiteral("ipdata")).isEmpty() && !QDir(folder).mkpath(QStringLiteral("ipdata")))
        || (!extThere && !program.mkpath(QStringLiteral("ext")))) {
        err() << "Trenvik: cannot make the folders in " << programFolder << '\n';
        return 1;
    }

    bool ok = true;
    const QByteArray self = readAll(QCoreApplication::applicationFilePath());
    if (self.isEmpty()) {
        err() << "Trenvik: cannot read " << QCoreApplication::applicationFilePath() << '\n';
        return 1;
    }
    // layFile() stands before "&& ok" so that it is called even after an earlier failure; swapped,
    // the first failure would skip all later files.
    for (const QString& name : {QStringLiteral("esp"), QStringLiteral("Trenvik")})
        ok = layFile(folder, name, self, true) && ok;

    for (const Script& s : kScripts) {
        const QString file = QString::fromLatin1(s.file);
        const QStringList text{
            QStringLiteral("; Trenvik script %1: what the translator does when started with it.").arg(QFileInfo(file).fileName()),
            QStringLiteral("; Started as: %1").arg(QString::fromLatin1(s.usage)),
            QStringLiteral("RUN %1").arg(QString::fromLatin1(s.action)),
        };
        // A file without a folder gives ".", while "ext/STDQ.EXT" gives "ext", which is then
        // matched to the folder's actual spelling.
        const QString sub = QFileInfo(file).path();
        const QString dir = sub == QLatin1String(".") ? program.path() : AnsiFile::resolveNoCase(program.path(), sub);
        ok = layFile(dir, QFileInfo(file).fileName(), AnsiFile::lines(text), false) && ok;
    }

    if (AnsiFile::findNoCase(folder, QStringLiteral("authorities.ini")).isEmpty()) {
        QString error;
        // Splitting "a\nb\n" leaves an empty piece after the last newline, and mid() below drops
        // it. The default text must therefore end in a newline, or its last line would be lost.
        const QStringList lines = Authorities::defaultFileText().split(QLatin1Char('\n'));
        if (!AnsiFile::writeAtomic(QDir(folder).filePath(QStringLiteral("authorities.ini")),
                                   AnsiFile::lines(lines.mid(0, lines.size() - 1)), &error)) {
            err() << "Trenvik: " << error << '\n';
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
