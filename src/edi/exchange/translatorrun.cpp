/*
 * Locates the EDI translator, builds its commands, starts it and turns the files it leaves into
 * fields, status codes and failure text. A builder such as QueueArrival makes a Command, Run
 * carries it out in the translator folder, and the lines of its Outcome have the form the log
 * parsers take; the status word they give is what StatusCode looks up. The class keeps no state: a
 * run and its result are tied together only by file names in that folder, which is why Run clears
 * the old files before it starts anything.
 */
#include "edi/exchange/translatorrun.h"

#include "common/text/regional.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "platform/safefilewrite.h"
#include "platform/runandwait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QChar kQuote = u'"';

// Serves the logged text only. The argument lists carry the bare values, since each list entry
// reaches the program as one argument, blanks included.
QString quoted(const QString& text)
{
    return kQuote + text + kQuote;
}


void appendCommandLog(const QString& logName, const QString& line, TranslatorRun::LogJoin join)
{
    // The date follows the user's regional short form, so the log's date layout can differ from
    // one machine to another.
    const QString stamp = QDateTime::currentDateTime().toString(Regional::current().shortDate + QStringLiteral(" HH:mm:ss"));
    const QString text = line + (join == TranslatorRun::LogJoin::Blank ? QStringLiteral(" ") : QString()) + stamp
        + QStringLiteral("\r\n");
    // The command log is the user's record only; nothing reads it back, so a
    // log that cannot be written does not stop the run.
    // Appended whole or not at all: no half line for the next to follow.
    SafeFileWrite::append(Paths::findNoCase(ProgramFolder::path(), logName), Ansi::encode(text));
}

// The callers pass line numbers counted from 1, as the user would count them in an editor. It
// never returns, so a parser may index its fields straight after the check.
[[noreturn]] void lacksFields(const QString& logName, int lineNo)
{
    throw TranslatorRun::UnreadableLog(9, QStringLiteral("Baris %1 pada %2 tidak lengkap.").arg(lineNo).arg(logName),
                                       QStringLiteral("TranslatorRun"));
}
}

// Only exactly 1 and 2 are kinds; a value of 1.5 gives 0. The command builders test for 1 alone,
// so a 0 handed to them takes the Trenvik form: sort it out before building a command.
int TranslatorRun::KindOf(const QString& mark004)
{
    const double v = Val(mark004);
    if (v == 1.0)
        return 1;
    if (v == 2.0)
        return 2;
    return 0;
}

int TranslatorRun::Kind(Notices& notices)
{
    return KindOf(TranslatorKindFlag(notices));
}

// A setting of " KORVU\OUT " becomes "KORVU/OUT", is joined to the program folder and ends in a
// slash. An absolute path skips the join, and a blank setting falls back to TRENVIK/.
QString TranslatorRun::FolderOf(const QString& setting13)
{
    QString folder = setting13.trimmed();
    if (folder.isEmpty())
        folder = QStringLiteral("TRENVIK/");
    folder.replace(u'\\', u'/');
    if (QDir::isRelativePath(folder))
        folder = Paths::join(ProgramFolder::path(), folder);
    return Paths::folderWithSlash(folder);
}

QString TranslatorRun::Folder()
{
    return FolderOf(ReadSetting(13));
}

QString TranslatorRun::FolderFile(const QString& name)
{
    return Paths::findNoCase(Folder(), name);
}

QString TranslatorRun::ProgramFile(const QString& relative)
{
    const QString path = Paths::findNoCase(ProgramFolder::path(), relative);
    // The lookup can return a path where nothing exists, and a folder may bear the name, so only a
    // real file is handed back.
    return QFileInfo(path).isFile() ? path : QString();
}

// Each branch writes the command twice, as arguments and as log text. Only the arguments are run,
// so a change to one must be made in the other or the log will tell of a different command. Kind 1
// uses neither folder nor partner.
TranslatorRun::Command TranslatorRun::QueueArrival(int kind, const QString& script, const QString& folder,
                                                   const QString& partner)
{
    Command c;
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        // The flat file's path is relative and holds because Run starts the program with the
        // translator folder as its working directory.
        c.arguments = {script, QStringLiteral("-p"), QStringLiteral("ipdata/DOKRKSP.FLT"),
                       QStringLiteral("DOKUMEN RKSP/JKSP"), QStringLiteral("DOKRKSP")};
        c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p ipdata/DOKRKSP.FLT ")
            + quoted(QStringLiteral("DOKUMEN RKSP/JKSP")) + QStringLiteral(" DOKRKSP");
    } else {
        // The slash is added only for the join, so the folder may be passed with or without one.
        const QString flat = Paths::folderWithSlash(folder) + QStringLiteral("DOKRKSP.FLT");
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, flat, partner, QStringLiteral("DOKUMEN RKSP"), QStringLiteral("DOKRKSP")};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + flat + u' ' + quoted(partner) + u' '
            + quoted(QStringLiteral("DOKUMEN RKSP")) + QStringLiteral(" DOKRKSP");
    }
    return c;
}

TranslatorRun::Command TranslatorRun::CancelArrival(int kind, const QString& script, const QString& partner,
                                                    const QString& snrf)
{
    Command c;
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        c.arguments = {script, QStringLiteral("-p"), partner, QStringLiteral("DOKRKSP"), snrf};
        c.line = QStringLiteral("esp ") + script + QStringLiteral(" -p ") + quoted(partner) + QStringLiteral(" DOKRKSP ")
            + snrf;
    } else {
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, partner, QStringLiteral("DOKRKSP"), snrf};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + quoted(partner) + QStringLiteral(" DOKRKSP ") + snrf;
    }
    return c;
}

// The flat file is named without a folder, so it too leans on the working directory that Run sets.
TranslatorRun::Command TranslatorRun::QueuePpkb(const QString& script)
{
    Command c;
    c.program = QStringLiteral("esp");
    c.arguments = {script, QStringLiteral("-p"), QStringLiteral("BRMAN98B.FLT"), QStringLiteral("Berth Management"),
                   QStringLiteral("BERMAN")};
    c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p BRMAN98B.FLT ")
        + quoted(QStringLiteral("Berth Management")) + QStringLiteral(" BERMAN");
    return c;
}

// Takes no partner: the fixed EDIGATEWAY stands where CancelArrival puts the partner's name.
TranslatorRun::Command TranslatorRun::CancelPpkb(const QString& script, const QString& snrf)
{
    Command c;
    c.program = QStringLiteral("esp");
    c.arguments = {script, QStringLiteral("-p"), QStringLiteral("EDIGATEWAY"), QStringLiteral("BERMAN"), snrf};
    c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p EDIGATEWAY BERMAN ") + snrf;
    return c;
}

// The network is a single argument for both kinds, even with blanks in it; the quotes of the
// second form appear in the log line only.
TranslatorRun::Command TranslatorRun::Connect(int kind, const QString& script, const QString& network)
{
    Command c;
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        c.arguments = {script, QStringLiteral("-p"), network};
        c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p ") + network;
    } else {
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, network};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + quoted(network);
    }
    return c;
}

// Kind 1 uses network and ignores partner, kind 2 the reverse. With partner left at its default,
// kind 2 still passes an empty last argument, so the number of arguments stays the same.
TranslatorRun::Command TranslatorRun::Extract(int kind, const QString& script, const QString& network,
                                              const QString& file, const QString& name, const QString& partner)
{
    Command c;
    if (kind == 1) {
        c.program = QStringLiteral("esp");
        c.arguments = {script, QStringLiteral("-p"), network, file, name};
        c.line = QStringLiteral("esp ") + quoted(script) + QStringLiteral(" -p ") + network + u' ' + file + u' ' + name;
    } else {
        c.program = QStringLiteral("Trenvik");
        c.arguments = {script, file, name, partner};
        c.line = QStringLiteral("Trenvik ") + script + u' ' + file + u' ' + name + u' ' + quoted(partner);
    }
    return c;
}

// A file that cannot be opened and an empty one both return no lines; only ok tells them apart.
QStringList TranslatorRun::ReadLines(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    QString text = Ansi::decode(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // The split leaves an empty piece after the final line break: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last is dropped. An empty file gives one empty piece and so ends as no lines.
    // Blank lines further up stay, which keeps line numbers true for error messages.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Catches a carriage return the replacement left behind, as in "a\r\r\n" or a last line that
    // ends in "\r" alone.
    for (QString& l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return lines;
}

// A file that is not there counts as removed. The error pointer is written without a check, so it
// must not be null; it is left untouched on success.
bool TranslatorRun::RemoveStale(const QString& path, QString* error)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (f.remove())
        return true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString why = f.error() == QFileDevice::PermissionsError
        ? QStringLiteral("tidak ada izin menghapusnya")
        : QStringLiteral("file sedang dipakai atau tidak dapat diubah");
    *error = QStringLiteral("File hasil lama di folder translator %1 tidak dapat dihapus: %2 (%3).\r\n"
                            "Pastikan folder itu boleh ditulis dan tidak ada translator lain yang memakainya, atau "
                            "betulkan Direktori Korvu di Setting Aplikasi, lalu ulangi.")
                 .arg(folder, QDir::toNativeSeparators(path), why);
    return false;
}

// Each early return leaves started false and startError filled, so a caller can tell these cases
// from a translator that ran and reported a failure.
TranslatorRun::Outcome TranslatorRun::Run(const Command& command, const QString& statusFile, const QString& logFile,
                                          const QString& commandLog, LogJoin join)
{
    Outcome out;
    const QString folder = Folder();
    const QString statusPath = statusFile.isEmpty() ? QString() : Paths::findNoCase(folder, statusFile);
    const QString logPath = logFile.isEmpty() ? QString() : Paths::findNoCase(folder, logFile);
    // Must come before the start: a translator that ends without writing would otherwise seem to
    // have given the previous run's answer. If the status file cannot be removed, the log file is
    // not tried.
    if ((!statusPath.isEmpty() && !RemoveStale(statusPath, &out.startError))
        || (!logPath.isEmpty() && !RemoveStale(logPath, &out.startError)))
        return out;
    // A missing folder passes the removal above, since no file exists in it, and gets its own
    // message here.
    if (!QFileInfo(folder).isDir()) {
        out.startError = QStringLiteral("Folder translator %1 tidak ada.\r\nBetulkan Direktori Korvu di Setting Aplikasi "
                                        "atau pasang translator di folder itu, lalu ulangi.")
                             .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
        return out;
    }
    // Written before the start, so the command log also shows commands that then failed to start.
    if (!commandLog.isEmpty())
        appendCommandLog(commandLog, command.line, join);
    out.started = RunAndWait(command.program, command.arguments, folder);
    if (!out.started) {
        out.startError = QStringLiteral("%1 tidak ada atau tidak boleh dijalankan di folder translator %2.\r\n"
                                        "Pasang translator di folder itu atau betulkan Direktori Korvu di Setting "
                                        "Aplikasi, lalu ulangi.")
                             .arg(command.program, QDir::toNativeSeparators(QDir::cleanPath(folder)));
        return out;
    }
    if (!statusFile.isEmpty()) {
        bool ok = false;
        // Looked up again instead of using statusPath: the old file is gone, and the translator
        // may have written the new one with other upper and lower case.
        const QStringList status = ReadLines(Paths::findNoCase(folder, statusFile), &ok);
        // An empty status file still counts as present. Its status is then an empty text, which
        // succeeded() does not accept.
        out.hasStatus = ok;
        out.status = status.isEmpty() ? QString() : status.first();
    }
    if (!logFile.isEmpty()) {
        bool ok = false;
        out.lines = ReadLines(Paths::findNoCase(folder, logFile), &ok);
        out.hasLog = ok;
    }
    return out;
}

// DELIVERED and SENT share the code "03", but SENT is skipped unless communication is true and
// then gives an empty text, just as "queued" in small letters does.
QString TranslatorRun::StatusCode(const QString& word, bool communication)
{
    static const struct
    {
        const char* word;
        const char* code;
    } kTable[] = {
        {"EDIT", "00"},      {"READY", "01"},     {"QUEUED", "02"}, {"DELIVERED", "03"}, {"SENT", "03"},
        {"COMPLETED", "04"}, {"BC 1.0", "05"},    {"TRANSLATED", "06"}, {"ERRORS", "99"},
    };
    for (const auto& row : kTable) {
        if (!communication && qstrcmp(row.word, "SENT") == 0)
            continue;
        if (word == QLatin1String(row.word))
            return QString::fromLatin1(row.code);
    }
    return QString();
}

// The order of the tests matters: a run that never started has no status file either, and must be
// reported as not started.
QString TranslatorRun::FailureDetail(const Outcome& out, const QString& statusFile, const QString& errorNo)
{
    // The messages Run writes already end in a full stop, so one is added only where it is
    // missing.
    if (!out.started)
        return QStringLiteral("Translator tidak dapat dijalankan: %1").arg(out.startError)
            + (out.startError.endsWith(u'.') ? QString() : QStringLiteral("."));
    if (!out.hasStatus)
        return QStringLiteral("Translator tidak meninggalkan file %1.").arg(statusFile);
    return errorNo + out.status.trimmed() + u'.';
}

// Every line that is not passed over is checked for its fields, so one short line throws even when
// an earlier line held a good reference.
TranslatorRun::QueueLog TranslatorRun::ParseArrivalQueueLog(int kind, const QStringList& lines, const QString& logName)
{
    QueueLog log;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        QueueLog l;
        if (kind == 1) {
            // Empty pieces are kept, so two blanks in a row make an empty field and move all later
            // ones up by one.
            const QStringList f = line.split(u' ');
            if (f.size() < 6)
                lacksFields(logName, i + 1);
            l.date = f[0];
            l.time = f[1];
            l.snrf = f[2];
            l.word = f[5];
        } else {
            if (!line.contains(u';'))
                continue;
            const QStringList f = line.split(u';');
            if (f.size() < 6)
                lacksFields(logName, i + 1);
            l.snrf = f[1];
            l.word = f[3];
            l.date = f[4];
            // From "12 14:35:00" this takes "14:35". A shorter field gives a shorter or empty
            // time, not an error.
            l.time = f[5].mid(3, 5);
        }
        // A line without a reference names no message: it cannot stand for
        // this document.
        if (l.snrf.trimmed().isEmpty())
            continue;
        l.found = true;
        // Replaces the whole record, so no field of an earlier line mixes with this one. A later
        // line without a reference leaves it standing.
        log = l;
    }
    return log;
}

// Only the first line counts. No lines at all give found false, but a first line that is empty
// throws, as it has no blanks.
TranslatorRun::QueueLog TranslatorRun::ParsePpkbQueueLog(const QStringList& lines)
{
    QueueLog log;
    if (lines.isEmpty())
        return log;
    const QString& line = lines.first();
    QList<qsizetype> blanks;
    // Stops at the fourth blank, so later blanks belong to the status word. "D T R x W Z" has its
    // blanks at 1, 3, 5 and 7, giving date "D", time "T", reference "R" and word "W Z". A word
    // such as "BC 1.0" thus stays whole for StatusCode.
    for (qsizetype i = 0; i < line.size() && blanks.size() < 4; ++i) {
        if (line[i] == u' ')
            blanks << i;
    }
    if (blanks.size() < 4)
        lacksFields(QStringLiteral("STDQ.LOG"), 1);
    log.date = line.left(blanks[0]).trimmed();
    log.time = line.mid(blanks[0] + 1, blanks[1] - blanks[0] - 1).trimmed();
    log.snrf = line.mid(blanks[1] + 1, blanks[2] - blanks[1] - 1).trimmed();
    log.word = line.mid(blanks[3] + 1).trimmed();
    // Two blanks in a row can leave the reference empty. The other fields are then still filled,
    // so test found before using them.
    log.found = !log.snrf.isEmpty();
    return log;
}

// In "A 123 B" the blanks are at 1 and 5, so three characters from position 2 give "123". Without
// a second blank the rest of the line is taken. Unlike the queue parsers it does not throw: no
// lines or no blank give an empty text.
QString TranslatorRun::ParseCancelLog(const QStringList& lines)
{
    if (lines.isEmpty())
        return QString();
    const QString& line = lines.first();
    const qsizetype first = line.indexOf(u' ');
    if (first < 0)
        return QString();
    const qsizetype second = line.indexOf(u' ', first + 1);
    return (second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1)).trimmed();
}
