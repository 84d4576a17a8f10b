#include "edi/comm/commrun.h"

#include "common/data/documentcodes.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QLoggingCategory>
#include <QSqlQuery>

#include "common/text/vbformat.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/mainstate.h"
#include "common/data/settings.h"
#include "edi/comm/komlog.h"
#include "edi/comm/responsefile.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"

Q_LOGGING_CATEGORY(lcCommRun, "kavrindolo.edi.commrun")

namespace {
const QString kTitle = QStringLiteral("Komunikasi");
const QString kCrLf = QStringLiteral("\r\n");

QHash<QString, CommRun::Handler>& handlers()
{
    static QHash<QString, CommRun::Handler> h;
    return h;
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

bool silent()
{
    return SilentFlags::instance().blnSilent;
}

void inform(const QString& text, int icon)
{
    ShowMBox(text, MBoxStyle::System, MBoxButtons::OK, icon, kTitle);
}

// Whether a stored status moves to the code: only forward, except that an
// empty, missing or "XX" status takes any code; "99" is never left. A PPKB's
// blank status counts as empty, and a word outside the table ("XX") never
// overwrites an RKSP's or JKSP's status.
bool moves(const QVariant& stored, const QString& code, bool ppkb)
{
    const QString s = stored.toString();
    const bool open = stored.isNull() || (ppkb ? s.trimmed().isEmpty() : s.isEmpty()) || s == QLatin1String("XX");
    if (open)
        return true;
    if (CommRun::StatusValue(s) >= CommRun::StatusValue(code))
        return false;
    return ppkb || code != QLatin1String("XX");
}

QString codeOf(const QString& word)
{
    const QString code = TranslatorRun::StatusCode(word, true);
    return code.isEmpty() ? QStringLiteral("XX") : code;
}

// Moves a header forward. `table` comes from this file only.
CommRun::Forward forward(const QString& table, const QString& snrf, const QString& word, const QString& date,
                         const QString& time, bool ppkb)
{
    CommRun::Forward f;
    const QString code = codeOf(word);
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE snrf = ?").arg(table), {snrf});
    if (!q.next())
        return f;
    f.found = true;
    const QVariant stored = q.value(0);
    if (!moves(stored, code, ppkb))
        return f;
    f.sent = stored.toString() == DocStatus::Queued;
    Database::exec(QStringLiteral("UPDATE %1 SET status = ?, tgkirim = ?, jamkirim = ? WHERE snrf = ?").arg(table),
                   {code, date, time, snrf});
    f.changed = true;
    return f;
}

// The status lines of one log: RKSPs and JKSPs (DOKRKSP) and PPKBs
// (BERMAN). A log names each message two or three times (QUEUED, SENT,
// DELIVERED): the headers the log names are read before its lines, each
// table in one statement, and their status then kept here; the log's newest
// entry is looked up once. Each line is then one statement: its update, its
// communication log line, or both together, through a trigger of this
// connection's own, so that a line that fails is undone alone as a single
// statement is (no savepoint around it).
class StatusLines
{
public:
    static bool handles(const QString& message)
    {
        return message == QLatin1String("DOKRKSP") || message == QLatin1String("BERMAN");
    }

    // Reads the headers of these lines that are not known yet.
    void readAhead(const QList<CommLogLine>& lines)
    {
        for (const bool ppkb : {false, true}) {
            QJsonArray wanted;
            QSet<QString> asked;
            for (const CommLogLine& l : lines) {
                if (!handles(l.message) || (l.message == QLatin1String("BERMAN")) != ppkb)
                    continue;
                const QString k = keyOf(l.snrf);
                if (m_headers[ppkb].contains(k) || asked.contains(k))
                    continue;
                asked.insert(k);
                wanted.append(l.snrf);
            }
            if (wanted.isEmpty())
                continue;
            // The first header of each reference in the table's order, as
            // the look-up of one reference finds it.
            QSqlQuery q = Database::exec(
                QStringLiteral("SELECT snrf, status%1 FROM %2 WHERE snrf IN (SELECT value FROM json_each(?)) ORDER BY rowid")
                    .arg(ppkb ? QString() : QStringLiteral(", kddok, noaju, tgaju"), tableOf(ppkb)),
                {QString::fromUtf8(QJsonDocument(wanted).toJson(QJsonDocument::Compact))});
            while (q.next()) {
                const QString k = keyOf(q.value(0).toString());
                if (m_headers[ppkb].contains(k))
                    continue;
                m_headers[ppkb].insert(k, headerOf(q, ppkb));
            }
            for (const QString& k : std::as_const(asked))
                if (!m_headers[ppkb].contains(k))
                    m_headers[ppkb].insert(k, Header());
        }
    }

    void apply(const CommLogLine& line)
    {
        const bool ppkb = line.message == QLatin1String("BERMAN");
        Header& h = header(ppkb, line.snrf);
        if (!h.found)
            return;
        const QString code = codeOf(line.word);
        const bool move = moves(h.status, code, ppkb);
        const bool sent = move && h.status.toString() == DocStatus::Queued;
        const bool log = !ppkb && (sent || line.word == QLatin1String("SENT"));
        const QVariantList update{code, line.date, line.time, line.snrf};
        if (move && log) {
            const std::optional<QVariantList> logged =
                m_log.values(QStringLiteral("0"), KomLog::DocumentKind(h.kddok), h.noaju, ReadStoredDate(h.tgaju),
                             QStringLiteral("SENT"));
            if (logged)
                movedAndLogged().run(update + *logged);
            else
                updateOf(ppkb).run(update);
        } else if (move) {
            updateOf(ppkb).run(update);
        } else if (log) {
            m_log.add(QStringLiteral("0"), KomLog::DocumentKind(h.kddok), h.noaju, ReadStoredDate(h.tgaju),
                      QStringLiteral("SENT"));
        }
        if (move)
            h.status = code;
    }

private:
    struct Header
    {
        bool found = false;
        QVariant status;
        QString kddok, noaju;
        QVariant tgaju;
    };
    using Lazy = std::optional<KeptStatement>;  // taken on its first use

    static QString tableOf(bool ppkb) { return ppkb ? QStringLiteral("tblHeaderPPKB") : QStringLiteral("tblHeaderPKK"); }

    // A reference as the table compares it: without regard to the case of
    // ASCII letters (the column's NOCASE).
    static QString keyOf(const QString& snrf)
    {
        QString k = snrf;
        for (QChar& c : k)
            if (c.unicode() >= u'a' && c.unicode() <= u'z')
                c = QChar(c.unicode() - (u'a' - u'A'));
        return k;
    }

    static Header headerOf(const QSqlQuery& q, bool ppkb)
    {
        Header h;
        h.found = true;
        h.status = q.value(1);
        if (!ppkb) {
            h.kddok = q.value(2).toString();
            h.noaju = q.value(3).toString();
            h.tgaju = q.value(4);
        }
        return h;
    }

    Header& header(bool ppkb, const QString& snrf)
    {
        QHash<QString, Header>& known = m_headers[ppkb];
        const QString k = keyOf(snrf);
        auto it = known.find(k);
        if (it != known.end())
            return *it;
        Lazy& read = m_read[ppkb];
        if (!read.has_value())
            read.emplace(QStringLiteral("SELECT snrf, status%1 FROM %2 WHERE snrf = ?")
                             .arg(ppkb ? QString() : QStringLiteral(", kddok, noaju, tgaju"), tableOf(ppkb)));
        QSqlQuery& q = read->run({snrf});
        const Header h = q.next() ? headerOf(q, ppkb) : Header();
        q.finish();
        return *known.insert(k, h);
    }

    KeptStatement& updateOf(bool ppkb)
    {
        Lazy& update = m_update[ppkb];
        if (!update.has_value())
            update.emplace(QStringLiteral("UPDATE %1 SET status = ?, tgkirim = ?, jamkirim = ? WHERE snrf = ?").arg(tableOf(ppkb)));
        return *update;
    }

    // An RKSP's or JKSP's status moved and its log line written by one
    // statement: an insert into a view of this connection whose trigger
    // does both, undone together when either fails.
    KeptStatement& movedAndLogged()
    {
        if (!m_both.has_value()) {
            Database::exec(QStringLiteral(
                "CREATE TEMP VIEW IF NOT EXISTS kav_status_sent AS SELECT NULL AS status, NULL AS tgkirim, "
                "NULL AS jamkirim, NULL AS snrf, NULL AS kom_id, NULL AS jenis, NULL AS nmdok, NULL AS noaju, "
                "NULL AS tgaju, NULL AS word"));
            Database::exec(QStringLiteral(
                "CREATE TEMP TRIGGER IF NOT EXISTS kav_status_sent_write INSTEAD OF INSERT ON kav_status_sent BEGIN "
                "UPDATE tblHeaderPKK SET status = NEW.status, tgkirim = NEW.tgkirim, jamkirim = NEW.jamkirim "
                "WHERE snrf = NEW.snrf; "
                "INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                "VALUES (NEW.kom_id, NEW.jenis, NEW.nmdok, NEW.noaju, NEW.tgaju, NEW.word); END"));
            m_both.emplace(QStringLiteral("INSERT INTO kav_status_sent (status, tgkirim, jamkirim, snrf, kom_id, jenis, "
                                          "nmdok, noaju, tgaju, word) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        }
        return *m_both;
    }

    QHash<QString, Header> m_headers[2];  // by reference (keyOf); [1]: PPKBs
    Lazy m_read[2], m_update[2], m_both;
    KomLog::Writer m_log;
};

// The log's page cache while a run applies it: the run's transaction
// touches thousands of header pages, which SQLite's usual cache (2 MB)
// cannot hold, and every page pushed out is written to the WAL before the
// commit, some more than once. The usual size comes back after it.
class RunCache
{
public:
    RunCache()
    {
        try {
            QSqlQuery q = Database::exec(QStringLiteral("PRAGMA cache_size"));
            if (q.next()) {
                m_before = q.value(0);
                Database::exec(QStringLiteral("PRAGMA cache_size = -65536"));
            }
        } catch (const KavError& e) {
            qCWarning(lcCommRun) << "page cache of the run:" << e.description();
        }
    }
    ~RunCache()
    {
        if (!m_before.isValid())
            return;
        try {
            Database::exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_before.toLongLong()));
        } catch (const KavError& e) {
            qCWarning(lcCommRun) << "page cache after the run:" << e.description();
        }
    }
    RunCache(const RunCache&) = delete;
    RunCache& operator=(const RunCache&) = delete;

private:
    QVariant m_before;
};

// Handles one line by its message name; errors are noted and passed over.
void handleLine(const CommLogLine& line, StatusLines& statusLines)
{
    try {
        if (StatusLines::handles(line.message)) {
            statusLines.apply(line);
            return;
        }
        const auto it = handlers().constFind(line.message);
        if (it == handlers().constEnd()) {
            qCInfo(lcCommRun) << "no handler for message" << line.message << "snrf" << line.snrf << "word" << line.word;
            return;
        }
        it.value()(line);
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "log line" << line.lineNo << line.message << line.snrf << ":" << e.description();
    }
}

// Hands an arrival response file to the arrival family's reader; without
// one the file stays for a later run.
CommRun::ArrivalResponses readArrivalResponses(const QString& path)
{
    if (!arrivalReader()) {
        qCInfo(lcCommRun) << "no arrival response reader; left in place:" << path;
        return {};
    }
    return arrivalReader()(path);
}

// Hands a manifest response file to the manifest family's reader; without
// one the file stays for a later run.
void readManifestResponses(const QString& path, const QString& receivedText)
{
    if (!manifestReader()) {
        qCInfo(lcCommRun) << "no manifest response reader; left in place:" << path;
        return;
    }
    bool read = false;
    try {
        read = manifestReader()(path);
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "manifest response reader:" << e.description();
    }
    if (!silent())
        inform(receivedText, MBoxIcon::Information);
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

void extractKind1(const QString& script, const QString& network)
{
    runExtract(TranslatorRun::Extract(1, script, network, QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP")));
    runExtract(TranslatorRun::Extract(1, script, network, QStringLiteral("RESMANIF.FLT"), QStringLiteral("RESMANIF")));
    const QString arrival = TranslatorRun::FolderFile(QStringLiteral("RESRKSP.FLT"));
    if (QFileInfo(arrival).isFile()) {
        // A file refused whole brought no response: its refusal is told instead.
        const CommRun::ArrivalResponses r = readArrivalResponses(arrival);
        if (r.read && !r.refusedWhole && !silent())
            inform(QStringLiteral("Ada respon RKSP/JKSP diterima."), MBoxIcon::Information);
    }
    const QString manifest = TranslatorRun::FolderFile(QStringLiteral("RESMANIF.FLT"));
    if (QFileInfo(manifest).isFile())
        readManifestResponses(manifest, QStringLiteral("Ada respon manifes diterima."));
}

void extractKind2(const QString& script)
{
    for (const QString& partner : partnerNames()) {
        runExtract(TranslatorRun::Extract(2, script, QString(), QStringLiteral("RESRKSP.DAT"), QStringLiteral("RESRKSP"),
                                          partner));
        const QString arrival = TranslatorRun::FolderFile(QStringLiteral("RESRKSP.DAT"));
        if (QFileInfo(arrival).isFile()) {
            const CommRun::ArrivalResponses r = readArrivalResponses(arrival);
            if (!silent() && r.responses > 0)
                inform(QStringLiteral("Ada respon RKSP/JKSP diterima."), MBoxIcon::Information);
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
            readManifestResponses(manifest, QStringLiteral("Ada respon MANIFES diterima."));
    }
}

// The translator reports a message's status once. A log that a run read but
// did not finish applying (the program killed, the machine down) would be
// deleted unread by the next run's start, leaving its documents QUEUED for
// good; so the fingerprint of the last log applied is kept in the database,
// in the transaction that applies it, and a log left behind with another
// fingerprint is applied before the next run starts the translator.
const QString kAppliedLogKey = QStringLiteral("commrun.applied-log");

QString logFingerprint(const QStringList& lines)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Applies the lines of one log in one transaction: the run's entry of the
// communication log first when `header` is valid, then every line (a bad
// line is undone alone), then the log's fingerprint.
void applyLog(int kind, const QStringList& lines, const QDateTime& header)
{
    Transaction all;
    if (header.isValid()) {
        try {
            KomLog::AddKomHeader(header.date(), header.time());
        } catch (const KavError& e) {
            qCWarning(lcCommRun) << "communication log entry:" << e.description();
        }
    }
    const RunCache cache;
    QList<CommLogLine> parsed;
    parsed.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<CommLogLine> line = CommRun::ParseLogLine(kind, lines[i], i + 1);
        if (!line) {
            if (!lines[i].trimmed().isEmpty())
                qCInfo(lcCommRun) << "log line" << i + 1 << "passed over:" << lines[i];
            continue;
        }
        parsed << *line;
    }
    StatusLines statusLines;
    try {
        statusLines.readAhead(parsed);
    } catch (const KavError& e) {
        // Each line then looks its header up itself.
        qCWarning(lcCommRun) << "headers of the log:" << e.description();
    }
    for (const CommLogLine& line : std::as_const(parsed))
        handleLine(line, statusLines);
    Database::setMetaValue(kAppliedLogKey, logFingerprint(lines));
    all.commit();
    FaultPoint::hit("commrun.applied");
}

// Applies a log left by a run that did not finish, before it is deleted.
// A log whose status file says the communication failed was not to be
// applied and is left to the run as before.
void applyLeftoverLog(int kind, const QString& statusName, const QString& logName)
{
    const QString logPath = TranslatorRun::FolderFile(logName);
    if (!QFileInfo(logPath).isFile())
        return;
    bool ok = false;
    const QStringList lines = TranslatorRun::ReadLines(logPath, &ok);
    if (!ok || Database::metaValue(kAppliedLogKey) == logFingerprint(lines))
        return;
    const QString statusPath = TranslatorRun::FolderFile(statusName);
    bool hasStatus = false;
    const QStringList status = TranslatorRun::ReadLines(statusPath, &hasStatus);
    const int value = hasStatus && !status.isEmpty() ? CommRun::StatusValue(status.first()) : 0;
    if (hasStatus && value > 1)
        return;
    qCWarning(lcCommRun) << "applying the log of an unfinished run:" << logPath;
    // The entry of that run, at the time its translator wrote the log.
    applyLog(kind, lines, hasStatus ? QFileInfo(logPath).lastModified() : QDateTime());
}
}

void CommRun::registerHandler(const QString& message, Handler handler)
{
    handlers().insert(message, std::move(handler));
}

void CommRun::unregisterHandler(const QString& message)
{
    handlers().remove(message);
}

bool CommRun::hasHandler(const QString& message)
{
    return message == QLatin1String("DOKRKSP") || handlers().contains(message);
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
    StatusLines statusLines;
    handleLine(line, statusLines);
}

CommRun::Forward CommRun::UpdateStatusKom(const QString& snrf, const QString& word, const QString& date,
                                          const QString& time)
{
    return forward(QStringLiteral("tblHeaderPKK"), snrf, word, date, time, false);
}

CommRun::Forward CommRun::UpdateStatusPPKBKom(const QString& snrf, const QString& word, const QString& date,
                                              const QString& time)
{
    return forward(QStringLiteral("tblHeaderPPKB"), snrf, word, date, time, true);
}

void CommRun::RunCommunication()
{
    bool& blnSilent = SilentFlags::instance().blnSilent;
    const QString translatorKind = TranslatorKindFlag();
    const int kind = translatorKind == QLatin1String("1") ? 1 : translatorKind == QLatin1String("2") ? 2 : 0;
    if (kind == 0)
        return;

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
        ShowMBox(QStringLiteral("Tidak ditemukan file pendukung komunikasi."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        blnSilent = false;
        return;
    }
    if (kind == 2) {
        network = ConnectionKindFlag();
    }

    // A queue run cut short after the translator took its message left the
    // answer unrecorded: recorded first, or this run would send the message
    // and pass over its lines (no document holds its reference yet), and the
    // document would stay QUEUED for good though delivered.
    try {
        QueueJournal::RecordLeftover();
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "answer of an unfinished queue run:" << e.description();
        ShowMBox(QStringLiteral("Jawaban translator dari pembentukan EDIFACT sebelumnya belum tercatat: ") + e.description()
                     + kCrLf + QStringLiteral("Komunikasi tidak dijalankan."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kTitle);
        blnSilent = false;
        return;
    }

    const QString statusName = kind == 1 ? QStringLiteral("CONNECT.STA") : QStringLiteral("STDCOM.STA");
    const QString logName = kind == 1 ? QStringLiteral("CONNECT.LOG") : QStringLiteral("STDCOM.LOG");
    try {
        applyLeftoverLog(kind, statusName, logName);
    } catch (const KavError& e) {
        // Not applied: the log is kept aside rather than deleted by the run.
        const QString kept = ResponseFile::KeepInErrlog(TranslatorRun::FolderFile(logName));
        qCWarning(lcCommRun) << "log of an unfinished run:" << e.description() << "kept as" << kept;
        ShowMBox(QStringLiteral("Log komunikasi sebelumnya belum diproses: ") + e.description() + kCrLf
                     + QStringLiteral("File log disimpan di ") + kept + u'.',
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kTitle);
    }

    const TranslatorRun::Outcome out =
        TranslatorRun::Run(TranslatorRun::Connect(kind, connectScript, network), statusName, logName);
    if (!out.started) {
        if (!blnSilent)
            inform(QStringLiteral("Komunikasi gagal.") + kCrLf + out.startError, MBoxIcon::Warning);
        blnSilent = false;
        return;
    }
    FaultPoint::hit("commrun.log-read");

    bool entry = false;
    if (out.hasStatus) {
        if (StatusValue(out.status) > 1) {
            if (!blnSilent) {
                inform(QStringLiteral("Komunikasi gagal.") + kCrLf + QStringLiteral("Error no.: ") + out.status.trimmed()
                           + u'.',
                       MBoxIcon::Warning);
                blnSilent = false;
                return;
            }
        } else {
            entry = true;
        }
    }
    if (!out.hasLog) {
        if (entry) {
            try {
                KomLog::AddKomHeader(start.date(), start.time());
            } catch (const KavError& e) {
                qCWarning(lcCommRun) << "communication log entry:" << e.description();
            }
        }
        blnSilent = false;
        return;
    }

    // One transaction for the run's entry and the whole log.
    try {
        applyLog(kind, out.lines, entry ? start : QDateTime());
    } catch (const KavError& e) {
        qCWarning(lcCommRun) << "status updates of the communication log:" << e.description();
        if (!blnSilent)
            ShowErrorMessage(e);
    }

    if (kind == 1)
        extractKind1(extractScript, network);
    else
        extractKind2(extractScript);

    if (!blnSilent)
        inform(QStringLiteral("Proses komunikasi selesai."), MBoxIcon::Information);
    blnSilent = false;
}
