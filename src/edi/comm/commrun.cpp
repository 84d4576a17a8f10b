#include "edi/comm/commrun.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QLoggingCategory>
#include <QSqlQuery>

#include <memory>
#include <unordered_map>

#include "common/data/notice.h"
#include "common/data/errorlog.h"
#include "common/data/settings.h"
#include "edi/comm/komlog.h"
#include "edi/comm/responsefile.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"

Q_LOGGING_CATEGORY(lcCommRun, "kavrindolo.edi.commrun")

namespace {
const QString kTitle = QStringLiteral("Komunikasi");
const QString kCrLf = QStringLiteral("\r\n");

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

// Handles one line by its message name. Returns empty text when the line
// was applied or is not for this program; else why it could not be applied
// (the line's statement is then undone alone).
QString handleLine(const CommLogLine& line, const LogHandlers& logHandlers)
{
    try {
        if (CommRun::LogHandler* h = logHandlers.of(line.message)) {
            h->apply(line);
            return QString();
        }
        const auto it = handlers().constFind(line.message);
        if (it == handlers().constEnd()) {
            qCInfo(lcCommRun) << "no handler for message" << line.message << "snrf" << line.snrf << "word" << line.word;
            return QString();
        }
        it.value()(line);
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "log line" << line.lineNo << line.message << line.snrf << ":" << e.description();
        return e.description();
    }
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
    bool read = false;
    try {
        read = manifestReader()(path, out);
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "manifest response reader:" << e.description();
    }
    if (!quiet)
        inform(out, receivedText, MBoxIcon::Information);
    if (read)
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
// A line that could not be applied (its document's row refused the write,
// the disk was full) is not applied with its log: the mark is then
// "<fingerprint>:<line numbers>", and the next run's start tries those lines
// once more while the log is still there. Each such line is also kept in
// errlog/ with its reason, and the user is told at the end of the run.
const QString kAppliedLogKey = QStringLiteral("commrun.applied-log");

QString logFingerprint(const QStringList& lines)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The lines of a log that were not applied, as the run tells them at its end.
struct UnappliedLines
{
    int count = 0;
    QStringList keptAs;  // the files in errlog/ that hold them
    QStringList notKept;  // why a copy in errlog/ could not be written
    bool reasonsLogged = true;  // false when the error log could not be written

    void add(const UnappliedLines& other)
    {
        count += other.count;
        keptAs += other.keptAs;
        notKept += other.notKept;
        reasonsLogged = reasonsLogged && other.reasonsLogged;
    }
};

QString appliedMark(const QString& fingerprint, const QList<int>& failed)
{
    QStringList numbers;
    for (int n : failed)
        numbers << QString::number(n);
    return failed.isEmpty() ? fingerprint : fingerprint + u':' + numbers.join(u',');
}

// Keeps the lines that could not be applied in errlog/ (the lines as the log
// has them, so that they can be read again) and their reasons in the
// program's error log, naming the kept file and the line.
UnappliedLines keepUnapplied(const QString& logName, const QStringList& lines,
                             const QList<QPair<int, QString>>& failures)
{
    UnappliedLines out;
    out.count = int(failures.size());
    if (failures.isEmpty())
        return out;
    QByteArray bytes;
    for (const auto& [lineNo, why] : failures)
        bytes += lines.value(lineNo - 1).toLatin1() + "\r\n";
    QString notKept;
    const QString kept = ResponseFile::WriteToErrlog(TranslatorRun::FolderFile(logName), bytes, &notKept);
    if (!kept.isEmpty())
        out.keptAs << kept;
    else
        out.notKept << notKept;
    for (const auto& [lineNo, why] : failures)
        out.reasonsLogged &= LogError(QStringLiteral("Komunikasi"),
                 KavError(0, logName + QStringLiteral(", baris ") + QString::number(lineNo) + QStringLiteral(" (")
                                 + lines.value(lineNo - 1).trimmed() + QStringLiteral(") tidak dapat diproses: ") + why
                                 + (kept.isEmpty() ? QString() : QStringLiteral("; disimpan di ") + kept),
                          QStringLiteral("Komunikasi")));
    return out;
}

// Applies the lines of one log in one transaction: the run's entry of the
// communication log first when `header` is valid, then every line (a bad
// line is undone alone), then the log's mark. With `only`, just the lines of
// those numbers (a log's lines that could not be applied before).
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
    QList<CommLogLine> parsed;
    parsed.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (only && !only->contains(i + 1))
            continue;
        const std::optional<CommLogLine> line = CommRun::ParseLogLine(kind, lines[i], i + 1);
        if (!line) {
            if (!lines[i].trimmed().isEmpty())
                qCInfo(lcCommRun) << "log line" << i + 1 << "passed over:" << lines[i];
            continue;
        }
        parsed << *line;
    }
    LogHandlers logHandlers;
    logHandlers.readAhead(parsed);
    QList<QPair<int, QString>> failures;
    QList<int> failed;
    for (const CommLogLine& line : std::as_const(parsed)) {
        const QString why = handleLine(line, logHandlers);
        if (!why.isEmpty()) {
            failures.append({line.lineNo, why});
            failed << line.lineNo;
        }
    }
    Database::setMetaValue(kAppliedLogKey, appliedMark(logFingerprint(lines), failed));
    all.commit();
    FaultPoint::hit("commrun.applied");
    return keepUnapplied(logName, lines, failures);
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
    const QString mark = Database::metaValue(kAppliedLogKey);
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
        + QStringLiteral(" baris status dari log komunikasi tidak dapat diproses; status dokumennya belum berubah.")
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
        // Not applied: the log is kept aside rather than deleted by the run.
        const QString kept = ResponseFile::KeepInErrlog(TranslatorRun::FolderFile(logName));
        qCWarning(lcCommRun) << "log of an unfinished run:" << e.description() << "kept as" << kept;
        inform(out,
               QStringLiteral("Log komunikasi sebelumnya belum diproses: ") + e.description() + kCrLf
                   + QStringLiteral("File log disimpan di ") + kept + u'.',
               MBoxIcon::Warning);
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
