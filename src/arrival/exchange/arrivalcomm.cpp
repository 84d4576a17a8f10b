#include "arrival/exchange/arrivalcomm.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <optional>

#include "common/data/documentcodes.h"
#include "common/data/storedreference.h"
#include "common/text/vbformat.h"
#include "edi/comm/komlog.h"
#include "edi/exchange/queuefolder.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"

namespace {
const QString kArrivalMessage = QStringLiteral("DOKRKSP");
// The columns of a header a status line reads: its reference, status,
// kind, agenda number and date, rowid, and the folder of the translator
// recorded as having queued its message under that reference.
QString arrivalColumns()
{
    return QStringLiteral("h.snrf, h.status, h.kddok, h.noaju, h.tgaju, h.rowid, ")
        + QueueFolder::FolderColumn(QueueFolder::kArrival, QStringLiteral("h.car"), QStringLiteral("h.snrf"));
}
// The headers holding one reference, in the table's order.
const QString kArrivalRead = QStringLiteral("SELECT %1 FROM tblHeaderPKK AS h WHERE %2 ORDER BY h.rowid")
                                 .arg(arrivalColumns(), StoredReference::Is(QStringLiteral("h.snrf")));
// The one header a line is about (its rowid).
const QString kArrivalUpdate = QStringLiteral("UPDATE tblHeaderPKK SET status = ?, tgkirim = ?, jamkirim = ? WHERE rowid = ?");

// Whether a stored status moves to the code: only forward, except that an
// empty, missing or "XX" status takes any code; "99" is never left, and a
// word outside the table ("XX") never overwrites a status.
bool arrivalMoves(const QVariant& stored, const QString& code)
{
    const QString s = stored.toString();
    if (stored.isNull() || s.isEmpty() || s == QLatin1String("XX"))
        return true;
    if (CommRun::StatusValue(s) >= CommRun::StatusValue(code))
        return false;
    return code != QLatin1String("XX");
}

// The header of the reference a line with this code is about.
int meantHeader(const QVariantList& statuses, const QString& code)
{
    return CommRun::MeantDocument(statuses, [&code](const QVariant& status) { return arrivalMoves(status, code); });
}

// The DOKRKSP lines of one log. Each line is one statement: its update, its
// communication log line, or both together, so that a line that fails is
// undone alone as a single statement is (no savepoint around it).
class ArrivalStatusLines : public CommRun::LogHandler
{
public:
    // Reads the headers of these lines that are not known yet.
    void readAhead(const QList<CommLogLine>& lines) override
    {
        QStringList wanted;
        QSet<QString> asked;
        for (const CommLogLine& l : lines) {
            const QString k = StoredReference::Key(l.snrf);
            if (m_headers.contains(k) || asked.contains(k))
                continue;
            asked.insert(k);
            wanted.append(k);
        }
        if (wanted.isEmpty())
            return;
        // Every header of each reference in the table's order, as the
        // look-up of one reference finds them.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT %1 FROM tblHeaderPKK AS h WHERE %2 ORDER BY h.rowid")
                                         .arg(arrivalColumns(), StoredReference::IsInList(QStringLiteral("h.snrf"))),
                                     {BulkStatements::listValue(wanted)});
        QHash<QString, QList<Header>> read;
        while (q.next())
            read[StoredReference::Key(q.value(0).toString())].append(headerOf(q));
        for (const QString& k : std::as_const(asked))
            m_headers.insert(k, read.value(k));
    }

    void apply(const CommLogLine& line) override
    {
        QList<Header>& all = header(line.snrf);
        // The documents this translator may have queued under the reference:
        // another copy's translator numbers its own messages, and its
        // document of this number is not this line's.
        QList<Header*> headers;
        for (Header& h : all)
            if (!QueueFolder::IsElsewhere(h.queuedIn))
                headers << &h;
        if (headers.isEmpty())
            throw CommRun::UnknownReference();
        const QString code = CommRun::LogStatusCode(line.word);
        // The lines of one log that name a reference are about one message:
        // once a line chose its document, the later ones follow it.
        const QString key = StoredReference::Key(line.snrf);
        const int chosen = m_chosen.value(key, -1);
        const int meant = chosen >= 0 ? chosen : meantHeader(statusesOf(headers), code);
        Header& h = *headers[meant];
        const bool move = arrivalMoves(h.status, code);
        const bool sent = move && h.status.toString().trimmed() == DocStatus::Queued;
        const bool log = sent || line.word == QLatin1String("SENT");
        const QVariantList update{code, line.date, line.time, h.rowid};
        if (move && log) {
            // The status moved and its log line written together: a line
            // that fails leaves neither.
            Transaction both;
            updateStatement().run(update);
            m_log.add(QStringLiteral("0"), KomLog::DocumentKind(h.kddok), h.noaju, ReadStoredDate(h.tgaju),
                      QStringLiteral("SENT"));
            both.commit();
        } else if (move) {
            updateStatement().run(update);
        } else if (log) {
            m_log.add(QStringLiteral("0"), KomLog::DocumentKind(h.kddok), h.noaju, ReadStoredDate(h.tgaju),
                      QStringLiteral("SENT"));
        }
        if (move) {
            h.status = code;
            m_chosen.insert(key, meant);
        }
        // A word outside the table moved at most a status that had none.
        if (code == QLatin1String("XX"))
            throw CommRun::UnknownWord();
    }

private:
    struct Header
    {
        QVariant status;
        QString kddok, noaju;
        QVariant tgaju;
        qint64 rowid = 0;
        QString queuedIn;  // the translator folder recorded for its message
    };

    static Header headerOf(const QSqlQuery& q)
    {
        Header h;
        h.status = q.value(1);
        h.kddok = q.value(2).toString();
        h.noaju = q.value(3).toString();
        h.tgaju = q.value(4);
        h.rowid = q.value(5).toLongLong();
        h.queuedIn = q.value(6).toString();
        return h;
    }

    static QVariantList statusesOf(const QList<Header*>& headers)
    {
        QVariantList out;
        for (const Header* h : headers)
            out << h->status;
        return out;
    }

    // The headers of a reference; none when no document holds it.
    QList<Header>& header(const QString& snrf)
    {
        const QString k = StoredReference::Key(snrf);
        auto it = m_headers.find(k);
        if (it != m_headers.end())
            return *it;
        if (!m_read.has_value())
            m_read.emplace(kArrivalRead);
        QSqlQuery& q = m_read->run({snrf});
        QList<Header> headers;
        while (q.next())
            headers.append(headerOf(q));
        q.finish();
        return *m_headers.insert(k, headers);
    }

    KeptStatement& updateStatement()
    {
        if (!m_update.has_value())
            m_update.emplace(kArrivalUpdate);
        return *m_update;
    }

    QHash<QString, QList<Header>> m_headers;  // by reference (StoredReference::Key)
    QHash<QString, int> m_chosen;  // the header a line of the log moved, by reference
    std::optional<KeptStatement> m_read, m_update;  // taken on their first use
    KomLog::Writer m_log;
};
}

void ArrivalComm::registerCommHandler()
{
    CommRun::registerLogHandler(kArrivalMessage, [] { return std::make_unique<ArrivalStatusLines>(); });
}

CommRun::Forward ArrivalComm::UpdateStatusKom(const QString& snrf, const QString& word, const QString& date,
                                              const QString& time)
{
    CommRun::Forward f;
    const QString code = CommRun::LogStatusCode(word);
    QSqlQuery q = Database::exec(kArrivalRead, {snrf});
    QVariantList statuses;
    QList<qint64> rowids;
    while (q.next()) {
        // A document another copy's translator queued under this number is
        // not this translator's.
        if (QueueFolder::IsElsewhere(q.value(6).toString()))
            continue;
        statuses << q.value(1);
        rowids << q.value(5).toLongLong();
    }
    if (statuses.isEmpty())
        return f;
    f.found = true;
    const int meant = meantHeader(statuses, code);
    const QVariant stored = statuses.at(meant);
    if (!arrivalMoves(stored, code))
        return f;
    f.sent = stored.toString().trimmed() == DocStatus::Queued;
    Database::exec(kArrivalUpdate, {code, date, time, rowids.at(meant)});
    f.changed = true;
    return f;
}
