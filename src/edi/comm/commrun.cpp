#include "edi/comm/commrun.h"

#include "common/data/documentcodes.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "common/data/notice.h"
#include "common/data/errorlog.h"
#include "common/data/settings.h"
#include "edi/comm/komlog.h"
#include "edi/comm/responsefile.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/ansi.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/leftovertemporaries.h"
#include "platform/programfolder.h"
#include "platform/safefilewrite.h"

Q_LOGGING_CATEGORY(lcCommRun, "kavrindolo.edi.commrun")

namespace {
const QString kTitle = QStringLiteral("Komunikasi");
const QString kCrLf = QStringLiteral("\r\n");
// In the translator folder while a communication run works there.
constexpr const char* kCommLockFile = "kavrindolo-komunikasi.lock";

QHash<QString, CommRun::Handler>& handlers()
{
    static QHash<QString, CommRun::Handler> h;
    return h;
}

QHash<QString, CommRun::LogHandlerMaker>& logHandlerMakers()
{
    static QHash<QString, CommRun::LogHandlerMaker> m;
    return m;
}

CommRun::ResponseHandler& manifestReader()
{
    static CommRun::ResponseHandler r;
    return r;
}

CommRun::ArrivalResponseHandler& arrivalReader()
{
    static CommRun::ArrivalResponseHandler r;
    return r;
}


// A notice of the run: its box titled "Komunikasi" with one button.
void inform(Notices& out, const QString& text, int icon)
{
    out << Notice::mbox(text, icon, kTitle);
}

// The log handlers of the families for one log (or one line handled
// alone): one of each registered kind, each given its lines of the log
// before they are applied.
class LogHandlers
{
public:
    LogHandlers()
    {
        const QHash<QString, CommRun::LogHandlerMaker>& makers = logHandlerMakers();
        for (auto it = makers.constBegin(); it != makers.constEnd(); ++it)
            m_handlers.emplace(it.key(), it.value()());
    }

    void readAhead(const QList<CommLogLine>& lines)
    {
        QHash<QString, QList<CommLogLine>> byMessage;
        for (const CommLogLine& l : lines)
            if (m_handlers.find(l.message) != m_handlers.end())
                byMessage[l.message].append(l);
        for (auto it = byMessage.constBegin(); it != byMessage.constEnd(); ++it) {
            try {
                m_handlers.at(it.key())->readAhead(it.value());
            } catch (const KavError& e) {
                // Each line then looks its document up itself.
                qCWarning(lcCommRun) << "documents of the log," << it.key() << ":" << e.description();
            }
        }
    }

    // The handler of a message; none when it has no log handler.
    CommRun::LogHandler* of(const QString& message) const
    {
        const auto it = m_handlers.find(message);
        return it == m_handlers.end() ? nullptr : it->second.get();
    }

private:
    std::unordered_map<QString, std::unique_ptr<CommRun::LogHandler>> m_handlers;
};

// What became of one log line.
enum class LineOutcome {
    Applied,     // applied, or not for this program
    Refused,     // its document's row refused the write: tried again
    NoDocument,  // no document carries its reference yet: tried again
    Unreadable,  // cannot be read: kept, never tried again
    UnknownWord, // its word is none the family knows: kept, never tried again
};

struct LineResult
{
    LineOutcome outcome = LineOutcome::Applied;
    QString why;  // for the error log
};

// Handles one line by its message name (a bad line's statement is then
// undone alone).
LineResult handleLine(const CommLogLine& line, const LogHandlers& logHandlers)
{
    try {
        if (CommRun::LogHandler* h = logHandlers.of(line.message)) {
            h->apply(line);
            return {};
        }
        const auto it = handlers().constFind(line.message);
        if (it == handlers().constEnd()) {
            qCInfo(lcCommRun) << "no handler for message" << line.message << "snrf" << line.snrf << "word" << line.word;
            return {};
        }
        it.value()(line);
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "log line" << line.lineNo << line.message << line.snrf << ":" << e.description();
        return {LineOutcome::Refused, e.description()};
    } catch (const CommRun::UnknownReference&) {
        return {LineOutcome::NoDocument,
                QStringLiteral("tidak ada dokumen %1 dengan referensi %2").arg(line.message, line.snrf)};
    } catch (const CommRun::UnknownWord&) {
        return {LineOutcome::UnknownWord, QStringLiteral("kata status \"%1\" tidak dikenal").arg(line.word)};
    }
    return {};
}

// A date of a log line as the run stores it ("dd/MM/yy", kind 1 also
// "dd/MM/yyyy"): whether it is a day of the calendar.
bool isLogDate(const QString& text)
{
    const QStringList p = text.split(u'/');
    if (p.size() != 3 || p[0].size() != 2 || p[1].size() != 2 || (p[2].size() != 2 && p[2].size() != 4))
        return false;
    bool d = false, m = false, y = false;
    const int day = p[0].toInt(&d), month = p[1].toInt(&m);
    int year = p[2].toInt(&y);
    if (p[2].size() == 2)
        year += 2000;
    return d && m && y && QDate(year, month, day).isValid();
}

// A time of a log line: "HH:mm:ss" or "HH:mm", a time of the day.
bool isLogTime(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HH:mm:ss")).isValid()
        || QTime::fromString(text, QStringLiteral("HH:mm")).isValid();
}

// Why a non-blank line of a log cannot be read; empty when it can, and
// `parsed` then holds it.
QString unreadable(int kind, const QString& text, int lineNo, std::optional<CommLogLine>& parsed)
{
    parsed = CommRun::ParseLogLine(kind, text, lineNo);
    if (!parsed)
        return QStringLiteral("baris tidak lengkap (tanpa referensi atau kurang kolom)");
    if (!isLogDate(parsed->date))
        return QStringLiteral("tanggal \"%1\" tidak sah").arg(parsed->date);
    if (!isLogTime(parsed->time))
        return QStringLiteral("jam \"%1\" tidak sah").arg(parsed->time);
    return QString();
}

// Hands an arrival response file to the arrival family's reader; without
// one the file stays for a later run.
CommRun::ArrivalResponses readArrivalResponses(const QString& path, Notices& out)
{
    if (!arrivalReader()) {
        qCInfo(lcCommRun) << "no arrival response reader; left in place:" << path;
        return {};
    }
    CommRun::ArrivalResponses r = arrivalReader()(path);
    out << r.notices;
    return r;
}

// Hands a manifest response file to the manifest family's reader; without
// one the file stays for a later run.
void readManifestResponses(const QString& path, const QString& receivedText, bool quiet, Notices& out)
{
    if (!manifestReader()) {
        qCInfo(lcCommRun) << "no manifest response reader; left in place:" << path;
        return;
    }
    CommRun::ManifestResponses read;
    try {
        read = manifestReader()(path, out);
    } catch (const KavError& e) {
        // Told, also in the quiet run: the file stays for the next run.
        qCWarning(lcCommRun) << "manifest response reader:" << e.description();
        out << Notice::errorBox(e);
        return;
    }
    // A file refused whole brought no response: its refusal is told instead.
    if (!quiet && !read.refusedWhole)
        inform(out, receivedText, MBoxIcon::Information);
    if (read.consumed)
        QFile::remove(path);
}

void runExtract(const TranslatorRun::Command& command)
{
    const TranslatorRun::Outcome out = TranslatorRun::Run(command, QString(), QString());
    if (!out.started)
        qCWarning(lcCommRun) << "extract not started:" << command.line << out.startError;
}

QStringList partnerNames()
{
    QStringList names;
    try {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT DISTINCT nmlokal FROM tblPartner"));
        while (q.next())
            names << q.value(0).toString().trimmed();
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "partners:" << e.description();
    }
    return names;
}

void extractKind1(const QString& script, const QString& network, bool quiet, Notices& out)
{
    runExtract(TranslatorRun::Extract(1, script, network, QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP")));
    runExtract(TranslatorRun::Extract(1, script, network, QStringLiteral("RESMANIF.FLT"), QStringLiteral("RESMANIF")));
    const QString arrival = TranslatorRun::FolderFile(QStringLiteral("RESRKSP.FLT"));
    if (QFileInfo(arrival).isFile()) {
        // A file refused whole brought no response: its refusal is told instead.
        const CommRun::ArrivalResponses r = readArrivalResponses(arrival, out);
        if (r.read && !r.refusedWhole && !quiet)
            inform(out, QStringLiteral("Ada respon RKSP/JKSP diterima."), MBoxIcon::Information);
    }
    const QString manifest = TranslatorRun::FolderFile(QStringLiteral("RESMANIF.FLT"));
    if (QFileInfo(manifest).isFile())
        readManifestResponses(manifest, QStringLiteral("Ada respon manifes diterima."), quiet, out);
}

void extractKind2(const QString& script, bool quiet, Notices& out)
{
    for (const QString& partner : partnerNames()) {
        runExtract(TranslatorRun::Extract(2, script, QString(), QStringLiteral("RESRKSP.DAT"), QStringLiteral("RESRKSP"),
                                          partner));
        const QString arrival = TranslatorRun::FolderFile(QStringLiteral("RESRKSP.DAT"));
        if (QFileInfo(arrival).isFile()) {
            const CommRun::ArrivalResponses r = readArrivalResponses(arrival, out);
            if (!quiet && r.responses > 0)
                inform(out, QStringLiteral("Ada respon RKSP/JKSP diterima."), MBoxIcon::Information);
        }
    }
    for (const QString& partner : partnerNames()) {
        runExtract(TranslatorRun::Extract(2, script, QString(), QStringLiteral("RESMANIF.DAT"),
                                          QStringLiteral("RESMANIF"), partner));
        const QString manifest = TranslatorRun::FolderFile(QStringLiteral("RESMANIF.DAT"));
        if (!QFileInfo(manifest).isFile())
            continue;
        // A file whose first line is blank holds no answer yet; it stays.
        const QStringList lines = TranslatorRun::ReadLines(manifest);
        if (!lines.isEmpty() && !lines.first().trimmed().isEmpty())
            readManifestResponses(manifest, QStringLiteral("Ada respon MANIFES diterima."), quiet, out);
    }
}

// The translator reports a message's status once. A log that a run read but
// did not finish applying (the program killed, the machine down) would be
// deleted unread by the next run's start, leaving its documents QUEUED for
// good; so the fingerprint of the last log applied is kept in the database,
// in the transaction that applies it, and a log left behind with another
// fingerprint is applied before the next run starts the translator.
//
// A line that could not be applied but may apply later (its document's row
// refused the write, no document carries its reference yet) is kept in the
// database in that same transaction, shown in errlog/ as
// "<log>-tertunda.<ext>", and tried again at the start of every run until it
// applies. (Earlier the mark was "<fingerprint>:<line numbers>" and those
// lines were tried again only while the log was still there: such a mark is
// still honoured.)
// The mark is the translator folder's own: another copy of the program on
// the same database (its own program and translator folder) keeps its own
// log and mark, and this one's log, applied, is never applied again after
// that copy's run. A mark an older program kept for the whole database is
// read where this folder has none.
// The kept lines are the folder's own too: a reference is its translator's,
// and another copy's translator (another folder) may give the same one to
// another document, which a line of this translator must never move. The
// lines an older program kept for the whole database are read where this
// folder keeps none, and become this folder's when it next keeps its own.
const QString kAppliedLogKey = QStringLiteral("commrun.applied-log");
const QString kKeptLinesKey = QStringLiteral("commrun.kept-lines");

QString appliedLogKey()
{
    return kAppliedLogKey + u':' + QDir::cleanPath(TranslatorRun::Folder());
}

QString keptLinesKey()
{
    return kKeptLinesKey + u':' + QDir::cleanPath(TranslatorRun::Folder());
}

QString appliedLogMark()
{
    const QString own = Database::metaValue(appliedLogKey());
    return own.isEmpty() ? Database::metaValue(kAppliedLogKey) : own;
}

QString logFingerprint(const QStringList& lines)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The lines of a log that were not applied, as the run tells them at its end.
struct UnappliedLines
{
    int count = 0;
    int retried = 0;             // of them, kept to be tried again
    bool wordsUnknown = false;   // a line of an unknown word may have written its status
    QStringList keptAs;  // the files in errlog/ that hold them
    QStringList notKept;  // why a copy in errlog/ could not be written
    bool reasonsLogged = true;  // false when the error log could not be written

    void add(const UnappliedLines& other)
    {
        count += other.count;
        retried += other.retried;
        wordsUnknown = wordsUnknown || other.wordsUnknown;
        for (const QString& f : other.keptAs)
            if (!keptAs.contains(f))
                keptAs << f;
        notKept += other.notKept;
        reasonsLogged = reasonsLogged && other.reasonsLogged;
    }
};

// A line kept to be tried again: the kind of log it came from and the line
// as the log has it.
struct KeptLine
{
    int kind = 0;
    QString text;
    bool operator==(const KeptLine& o) const { return kind == o.kind && text == o.text; }
};

QList<KeptLine> keptLines()
{
    QList<KeptLine> out;
    QString stored = Database::metaValue(keptLinesKey());
    if (stored.isEmpty())
        stored = Database::metaValue(kKeptLinesKey);
    for (const QString& entry : stored.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = entry.indexOf(u'\t');
        if (tab > 0)
            out.append({entry.left(tab).toInt(), entry.mid(tab + 1)});
    }
    return out;
}

void setKeptLines(const QList<KeptLine>& lines)
{
    QStringList entries;
    for (const KeptLine& l : lines)
        entries << QString::number(l.kind) + u'\t' + l.text;
    Database::setMetaValue(keptLinesKey(), entries.join(u'\n'));
    if (!Database::metaValue(kKeptLinesKey).isEmpty())
        Database::setMetaValue(kKeptLinesKey, QString());
}

QString logNameOf(int kind)
{
    return kind == 1 ? QStringLiteral("CONNECT.LOG") : QStringLiteral("STDCOM.LOG");
}

// errlog/<log>-tertunda.<ext>: the lines of that kind waiting to be tried again.
QString keptFileOf(int kind)
{
    const QFileInfo log(logNameOf(kind));
    return ProgramFolder::file(QStringLiteral("errlog/") + log.completeBaseName() + QStringLiteral("-tertunda.")
                               + log.suffix());
}

// Shows the kept lines in errlog/, one file per kind of log (none when it
// has none). Returns the files that hold lines; a file that cannot be
// written is left out, with why in `notShown` (the lines stay kept in the
// database all the same, and the file that was there stays as it was).
QStringList showKeptLines(const QList<KeptLine>& lines, QStringList* notShown = nullptr)
{
    QStringList shown;
    for (int kind : {1, 2}) {
        QByteArray bytes;
        for (const KeptLine& l : lines)
            if (l.kind == kind)
                bytes += Ansi::encode(l.text) + "\r\n";
        const QString file = keptFileOf(kind);
        if (bytes.isEmpty()) {
            QFile::remove(file);
            continue;
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        LeftoverTemporaries::Clear(file);
        SafeFileWrite f(file);
        if (f.writeWhole(bytes)) {
            shown << file;
            continue;
        }
        qCWarning(lcCommRun) << "kept lines not written:" << file << f.reason();
        if (notShown)
            *notShown << (f.openFailed() ? QStringLiteral("File %1 tidak dapat ditulis: %2")
                                               .arg(QDir::toNativeSeparators(file), f.reason())
                                         : f.diskFullText());
    }
    return shown;
}

QString appliedMark(const QString& fingerprint, const QList<int>& failed)
{
    QStringList numbers;
    for (int n : failed)
        numbers << QString::number(n);
    return failed.isEmpty() ? fingerprint : fingerprint + u':' + numbers.join(u',');
}

// A line not applied, with its number in the log and why.
struct Failure
{
    int lineNo = 0;
    QString text;
    LineOutcome outcome = LineOutcome::Refused;
    QString why;
    // Whether it may apply later, and is kept to be tried again.
    bool retried() const { return outcome == LineOutcome::Refused || outcome == LineOutcome::NoDocument; }
};

// Keeps the lines that cannot be read in a copy of their own in errlog/ and
// writes the reasons of every line not applied into the program's error
// log, naming the file that holds the line.
UnappliedLines keepUnapplied(int kind, const QString& logName, const QList<Failure>& failures,
                             const QStringList& keptNow, const QStringList& notShown = {})
{
    UnappliedLines out;
    out.count = int(failures.size());
    if (failures.isEmpty())
        return out;
    QByteArray unreadableBytes;
    for (const Failure& f : failures) {
        if (!f.retried())
            unreadableBytes += Ansi::encode(f.text) + "\r\n";
        else
            ++out.retried;
        if (f.outcome == LineOutcome::UnknownWord)
            out.wordsUnknown = true;
    }
    QString notKept;
    const QString copy = unreadableBytes.isEmpty()
        ? QString()
        : ResponseFile::WriteToErrlog(TranslatorRun::FolderFile(logName), unreadableBytes, &notKept);
    const QString kept = keptNow.contains(keptFileOf(kind)) ? keptFileOf(kind) : QString();
    if (!copy.isEmpty())
        out.keptAs << copy;
    else if (!notKept.isEmpty())
        out.notKept << notKept;
    if (out.retried > 0 && !kept.isEmpty())
        out.keptAs << kept;
    else if (out.retried > 0)
        out.notKept << notShown;
    for (const Failure& f : failures) {
        const QString where = f.retried() ? kept : copy;
        out.reasonsLogged &= LogError(QStringLiteral("Komunikasi"),
                 KavError(0, logName + QStringLiteral(", baris ") + QString::number(f.lineNo) + QStringLiteral(" (")
                                 + f.text.trimmed() + QStringLiteral(") tidak dapat diproses: ") + f.why
                                 + (where.isEmpty() ? QString() : QStringLiteral("; disimpan di ") + where)
                                 + (f.retried() ? QStringLiteral("; dicoba lagi pada proses komunikasi berikutnya")
                                                : QString()),
                          QStringLiteral("Komunikasi")));
    }
    return out;
}

// Applies the given lines of a log (each with its number) with one handler
// of each family; returns those not applied.
QList<Failure> applyLines(int kind, const QList<std::pair<int, QString>>& lines)
{
    QList<Failure> failures;
    QList<CommLogLine> parsed;
    parsed.reserve(lines.size());
    QHash<int, QString> textOf;
    for (const auto& [lineNo, text] : lines) {
        if (text.trimmed().isEmpty())
            continue;
        std::optional<CommLogLine> line;
        const QString why = unreadable(kind, text, lineNo, line);
        if (!why.isEmpty()) {
            failures.append({lineNo, text, LineOutcome::Unreadable, why});
            continue;
        }
        parsed << *line;
        textOf.insert(lineNo, text);
    }
    LogHandlers logHandlers;
    logHandlers.readAhead(parsed);
    for (const CommLogLine& line : std::as_const(parsed)) {
        const LineResult r = handleLine(line, logHandlers);
        if (r.outcome != LineOutcome::Applied)
            failures.append({line.lineNo, textOf.value(line.lineNo), r.outcome, r.why});
    }
    std::sort(failures.begin(), failures.end(),
              [](const Failure& a, const Failure& b) { return a.lineNo < b.lineNo; });
    return failures;
}

// Applies the lines of one log in one transaction: the run's entry of the
// communication log first when `header` is valid, then every line (a bad
// line is undone alone), then the log's mark and the lines kept to be tried
// again. With `only`, just the lines of those numbers (a log's lines that
// could not be applied before).
UnappliedLines applyLog(int kind, const QString& logName, const QStringList& lines, const QDateTime& header,
                        const QSet<int>* only = nullptr)
{
    Transaction all;
    if (header.isValid()) {
        try {
            KomLog::AddKomHeader(header.date(), header.time());
        } catch (const KavError& e) {
            qCWarning(lcCommRun) << "communication log entry:" << e.description();
        }
    }
    const BulkStatements::LargerPageCache cache;
    QList<std::pair<int, QString>> numbered;
    numbered.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        if (!only || only->contains(i + 1))
            numbered.append({i + 1, lines[i]});
    const QList<Failure> failures = applyLines(kind, numbered);
    QList<KeptLine> kept = keptLines();
    const qsizetype before = kept.size();
    for (const Failure& f : failures) {
        const KeptLine k{kind, f.text};
        if (f.retried() && !kept.contains(k))
            kept.append(k);
    }
    if (kept.size() != before)
        setKeptLines(kept);
    Database::setMetaValue(appliedLogKey(), appliedMark(logFingerprint(lines), {}));
    all.commit();
    FaultPoint::hit("commrun.applied");
    QStringList notShown;
    const QStringList shown = kept.size() != before             ? showKeptLines(kept, &notShown)
        : QFileInfo::exists(keptFileOf(kind)) ? QStringList{keptFileOf(kind)}
                                              : QStringList();
    return keepUnapplied(kind, logName, failures, shown, notShown);
}

// Tries the kept lines again, each with the kind of log it came from; those
// that apply leave the kept lines (and their file in errlog/). A line that
// still cannot apply stays, and is not told again.
void retryKeptLines()
{
    const QList<KeptLine> kept = keptLines();
    if (kept.isEmpty())
        return;
    Transaction t;
    QList<KeptLine> still;
    for (int kind : {1, 2}) {
        QList<std::pair<int, QString>> lines;
        for (int i = 0; i < kept.size(); ++i)
            if (kept[i].kind == kind)
                lines.append({i + 1, kept[i].text});
        if (lines.isEmpty())
            continue;
        for (const Failure& f : applyLines(kind, lines))
            if (f.retried())
                still.append({kind, f.text});
    }
    if (still.size() != kept.size()) {
        setKeptLines(still);
        t.commit();
        qCInfo(lcCommRun) << kept.size() - still.size() << "kept status lines applied," << still.size() << "still kept";
    }
    // (Nothing applied: the transaction undoes the attempt.) The files in
    // errlog/ show what is kept, also when a run ended before writing them.
    showKeptLines(still.size() != kept.size() ? still : kept);
}

// Applies a log left by a run that did not finish, before it is deleted, or
// the lines of the last log that could not be applied then. A log whose
// status file says the communication failed was not to be applied and is
// left to the run as before.
UnappliedLines applyLeftoverLog(int kind, const QString& statusName, const QString& logName)
{
    const QString logPath = TranslatorRun::FolderFile(logName);
    if (!QFileInfo(logPath).isFile())
        return {};
    bool ok = false;
    const QStringList lines = TranslatorRun::ReadLines(logPath, &ok);
    if (!ok)
        return {};
    const QString fingerprint = logFingerprint(lines);
    const QString mark = appliedLogMark();
    if (mark == fingerprint)
        return {};
    if (mark.section(u':', 0, 0) == fingerprint) {
        QSet<int> retry;
        for (const QString& n : mark.section(u':', 1).split(u',', Qt::SkipEmptyParts))
            retry.insert(n.toInt());
        qCWarning(lcCommRun) << "retrying lines" << mark.section(u':', 1) << "of" << logPath;
        return applyLog(kind, logName, lines, QDateTime(), &retry);
    }
    const QString statusPath = TranslatorRun::FolderFile(statusName);
    bool hasStatus = false;
    const QStringList status = TranslatorRun::ReadLines(statusPath, &hasStatus);
    const int value = hasStatus && !status.isEmpty() ? CommRun::StatusValue(status.first()) : 0;
    if (hasStatus && value > 1)
        return {};
    qCWarning(lcCommRun) << "applying the log of an unfinished run:" << logPath;
    // The entry of that run, at the time its translator wrote the log.
    return applyLog(kind, logName, lines, hasStatus ? QFileInfo(logPath).lastModified() : QDateTime());
}

// Tells the user of the status lines the run could not apply, also in the
// gateway's unattended cycle, as the response readers tell of answers.
void reportUnapplied(const UnappliedLines& unapplied, Notices& out)
{
    if (unapplied.count == 0)
        return;
    QString text = QString::number(unapplied.count)
        + (unapplied.wordsUnknown
               ? QStringLiteral(" baris status dari log komunikasi tidak dapat diproses.")
               : QStringLiteral(" baris status dari log komunikasi tidak dapat diproses; status dokumennya belum berubah."))
        + kCrLf;
    if (!unapplied.keptAs.isEmpty())
        text += QStringLiteral("Baris tersebut disimpan di ") + unapplied.keptAs.join(QStringLiteral(", "))
            + (unapplied.reasonsLogged ? QStringLiteral(", alasannya di ") + ErrorLogFile() + u'.'
                                       : QStringLiteral(".") + kCrLf);
    else if (unapplied.reasonsLogged)
        text += QStringLiteral("Alasannya dicatat di ") + ErrorLogFile() + u'.';
    // A copy that could not be written is told, not announced as kept.
    for (const QString& why : unapplied.notKept)
        text += kCrLf + QStringLiteral("Baris tersebut tidak dapat disimpan: ") + why;
    if (!unapplied.reasonsLogged)
        text += (unapplied.notKept.isEmpty() ? QString() : kCrLf) + QStringLiteral("Alasannya tidak dapat dicatat: ") + ErrorLogFile()
            + QStringLiteral(" tidak dapat ditulis (periksa hak tulis folder errlog dan ruang kosong pada disk).");
    if (unapplied.retried > 0)
        text += kCrLf + QString::number(unapplied.retried)
            + QStringLiteral(" baris di antaranya dicoba lagi pada setiap proses komunikasi sampai dapat diproses.");
    inform(out, text, MBoxIcon::Warning);
}
}

void CommRun::registerHandler(const QString& message, Handler handler)
{
    logHandlerMakers().remove(message);
    handlers().insert(message, std::move(handler));
}

void CommRun::registerLogHandler(const QString& message, LogHandlerMaker make)
{
    handlers().remove(message);
    logHandlerMakers().insert(message, std::move(make));
}

void CommRun::unregisterHandler(const QString& message)
{
    handlers().remove(message);
    logHandlerMakers().remove(message);
}

bool CommRun::hasHandler(const QString& message)
{
    return handlers().contains(message) || logHandlerMakers().contains(message);
}

void CommRun::setManifestResponseReader(ResponseHandler reader)
{
    manifestReader() = std::move(reader);
}

void CommRun::setArrivalResponseReader(ArrivalResponseHandler reader)
{
    arrivalReader() = std::move(reader);
}

int CommRun::StatusValue(const QString& firstLine)
{
    const QString t = firstLine.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    qint64 value = 0;
    for (; i < t.size() && t[i].isDigit() && value < 1000000000; ++i)
        value = value * 10 + t[i].digitValue();
    return int(negative ? -value : value);
}

std::optional<CommLogLine> CommRun::ParseLogLine(int kind, const QString& line, int lineNo)
{
    CommLogLine l;
    l.lineNo = lineNo;
    if (kind == 1) {
        const QStringList pieces = line.split(u'\\');
        if (pieces.size() < 2)
            return std::nullopt;
        const QStringList f = pieces[1].split(u' ');
        if (f.size() < 6)
            return std::nullopt;
        l.snrf = f[1];
        l.message = f[2];
        l.date = f[3];
        l.time = f[4];
        l.word = f[5];
    } else {
        const QStringList f = line.split(u';');
        if (f.size() < 6)
            return std::nullopt;
        l.snrf = f[1];
        l.message = f[2];
        // A four-digit year is stored with two: 11/12/2026 becomes 11/12/26.
        const QString& d = f[3];
        l.date = d.left(qMax<qsizetype>(0, d.size() - 4)) + d.right(2);
        l.time = f[4].left(8);
        l.word = f[5];
    }
    // A line without a reference names no message; it must not reach every
    // document whose reference is empty.
    if (l.snrf.trimmed().isEmpty())
        return std::nullopt;
    return l;
}

void CommRun::HandleLine(const CommLogLine& line)
{
    const LogHandlers logHandlers;
    (void)handleLine(line, logHandlers);
}

QString CommRun::LogStatusCode(const QString& word)
{
    const QString code = TranslatorRun::StatusCode(word, true);
    return code.isEmpty() ? QStringLiteral("XX") : code;
}

Notices CommRun::RunCommunication(Prompts prompts)
{
    Notices out;
    const bool quiet = prompts == Prompts::Quiet;
    const QString translatorKind = TranslatorKindFlag(out);
    const int kind = translatorKind == QLatin1String("1") ? 1 : translatorKind == QLatin1String("2") ? 2 : 0;
    if (kind == 0)
        return out;

    const QDateTime start = QDateTime::currentDateTime();
    QString network;
    if (kind == 1) {
        try {
            network = ReadSetting(16);
            if (network.isEmpty())
                network = ReadSetting(15);
        } catch (const KavError& e) {
            qCWarning(lcCommRun) << "network name:" << e.description();
        }
    }
    const QString connectScript = TranslatorRun::ProgramFile(kind == 1 ? QStringLiteral("CONNECT.ESP")
                                                                        : QStringLiteral("ext/STDCOM.EXT"));
    const QString extractScript = TranslatorRun::ProgramFile(kind == 1 ? QStringLiteral("STDXTRAC.ESP")
                                                                        : QStringLiteral("ext/STDXtrac.EXT"));
    if (connectScript.isEmpty() || extractScript.isEmpty()) {
        out << Notice::mbox(QStringLiteral("Tidak ditemukan file pendukung komunikasi."), MBoxIcon::Warning,
                            QStringLiteral("Informasi"));
        return out;
    }
    if (kind == 2) {
        network = ConnectionKindFlag(out);
    }

    // The translator folder is a setting of the database: two copies of the
    // program on one database can share it. A run reads the status and log
    // files, then the response files, and deletes them; another run on the
    // same folder meanwhile would delete this run's files before they are
    // read, apply the same log a second time, or add answers to a response
    // file that this run deletes after reading. One run at a time per folder.
    // (A folder that cannot take the lock file is left to the run, which
    // tells what is wrong with it.)
    const QString folder = TranslatorRun::Folder();
    const FolderLock running(folder, QString::fromLatin1(kCommLockFile));
    if (running.state() == FolderLock::State::HeldElsewhere) {
        QString text = QStringLiteral("Komunikasi sedang dijalankan oleh program lain pada folder translator %1")
                           .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
        if (running.heldFromAnotherHost())
            text += QStringLiteral(" (komputer %1)").arg(running.holderHost());
        text += QStringLiteral(".") + kCrLf + QStringLiteral("Ulangi setelah komunikasi itu selesai.");
        // A copy killed on another computer cannot be seen from here.
        if (running.heldFromAnotherHost())
            text += kCrLf + QStringLiteral("Bila program di komputer itu pasti sudah tidak berjalan, hapus file ")
                + QDir::toNativeSeparators(running.file()) + u'.';
        inform(out, text, MBoxIcon::Warning);
        return out;
    }

    // A queue run cut short after the translator took its message left the
    // answer unrecorded: recorded first, or this run would send the message
    // and pass over its lines (no document holds its reference yet), and the
    // document would stay QUEUED for good though delivered.
    try {
        QueueJournal::RecordLeftover();
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "answer of an unfinished queue run:" << e.description();
        inform(out,
               QStringLiteral("Jawaban translator dari pembentukan EDIFACT sebelumnya belum tercatat: ") + e.description()
                   + kCrLf + QStringLiteral("Komunikasi tidak dijalankan."),
               MBoxIcon::Warning);
        return out;
    }

    const QString statusName = kind == 1 ? QStringLiteral("CONNECT.STA") : QStringLiteral("STDCOM.STA");
    const QString logName = kind == 1 ? QStringLiteral("CONNECT.LOG") : QStringLiteral("STDCOM.LOG");
    UnappliedLines unapplied;
    try {
        unapplied.add(applyLeftoverLog(kind, statusName, logName));
    } catch (const KavError& e) {
        if (Database::isUnavailable(e)) {
            // The database held by another copy of the program (or its file
            // in trouble): the log is no fault of its own. It stays for the
            // next run, and this one does not start the translator, which
            // would delete it.
            qCWarning(lcCommRun) << "log of an unfinished run waits:" << e.description();
            reportUnapplied(unapplied, out);
            inform(out,
                   QStringLiteral("Log komunikasi sebelumnya belum diproses: ") + e.description() + kCrLf
                       + QStringLiteral("Log tetap di folder translator dan diproses pada komunikasi berikutnya.")
                       + kCrLf + QStringLiteral("Komunikasi tidak dijalankan."),
                   MBoxIcon::Warning);
            return out;
        }
        // Not applied: the log is kept aside rather than deleted by the run.
        const QString kept = ResponseFile::KeepInErrlog(TranslatorRun::FolderFile(logName));
        qCWarning(lcCommRun) << "log of an unfinished run:" << e.description() << "kept as" << kept;
        inform(out,
               QStringLiteral("Log komunikasi sebelumnya belum diproses: ") + e.description() + kCrLf
                   + QStringLiteral("File log disimpan di ") + kept + u'.',
               MBoxIcon::Warning);
    }
    // The lines kept by earlier runs, before the translator's new log.
    try {
        retryKeptLines();
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "kept status lines:" << e.description();
    }

    const TranslatorRun::Outcome run =
        TranslatorRun::Run(TranslatorRun::Connect(kind, connectScript, network), statusName, logName);
    if (!run.started) {
        reportUnapplied(unapplied, out);
        if (!quiet)
            inform(out, QStringLiteral("Komunikasi gagal.") + kCrLf + run.startError, MBoxIcon::Warning);
        return out;
    }
    FaultPoint::hit("commrun.log-read");

    bool entry = false;
    if (run.hasStatus) {
        if (StatusValue(run.status) > 1) {
            if (!quiet) {
                reportUnapplied(unapplied, out);
                inform(out,
                       QStringLiteral("Komunikasi gagal.") + kCrLf + QStringLiteral("Error no.: ") + run.status.trimmed()
                           + u'.',
                       MBoxIcon::Warning);
                return out;
            }
        } else {
            entry = true;
        }
    }
    if (!run.hasLog) {
        if (entry) {
            try {
                KomLog::AddKomHeader(start.date(), start.time());
            } catch (const KavError& e) {
                qCWarning(lcCommRun) << "communication log entry:" << e.description();
            }
        }
        reportUnapplied(unapplied, out);
        return out;
    }

    // One transaction for the run's entry and the whole log.
    try {
        unapplied.add(applyLog(kind, logName, run.lines, entry ? start : QDateTime()));
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "status updates of the communication log:" << e.description();
        if (!quiet)
            out << Notice::errorBox(e);
    }

    if (kind == 1)
        extractKind1(extractScript, network, quiet, out);
    else
        extractKind2(extractScript, quiet, out);

    reportUnapplied(unapplied, out);
    if (!quiet)
        inform(out, QStringLiteral("Proses komunikasi selesai."), MBoxIcon::Information);
    return out;
}

int CommRun::MeantDocument(const QVariantList& statuses, const std::function<bool(const QVariant&)>& moves)
{
    for (int i = 0; i < statuses.size(); ++i)
        if (statuses.at(i).toString().trimmed() == DocStatus::Queued)
            return i;
    for (int i = 0; i < statuses.size(); ++i)
        if (moves(statuses.at(i)))
            return i;
    return 0;
}
