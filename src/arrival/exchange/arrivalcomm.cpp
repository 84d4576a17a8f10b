#include "arrival/exchange/arrivalcomm.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <optional>

#include "common/data/documentcodes.h"
#include "common/data/storedreference.h"
#include "common/text/vbformat.h"
#include "edi/comm/komlog.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"

namespace {
const QString kArrivalMessage = QStringLiteral("DOKRKSP");
const QString kArrivalRead = QStringLiteral("SELECT snrf, status, kddok, noaju, tgaju FROM tblHeaderPKK WHERE %1").arg(StoredReference::Is());
// The arrival rows sent under one reference (snrf): one document's header rows.
const QString kArrivalUpdate = QStringLiteral("UPDATE tblHeaderPKK SET status = ?, tgkirim = ?, jamkirim = ? WHERE %1").arg(StoredReference::Is());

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
        // The first header of each reference in the table's order, as the
        // look-up of one reference finds it.
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT snrf, status, kddok, noaju, tgaju FROM tblHeaderPKK WHERE %1 ORDER BY rowid")
                .arg(StoredReference::IsInList()),
            {BulkStatements::listValue(wanted)});
        while (q.next()) {
            const QString k = StoredReference::Key(q.value(0).toString());
            if (!m_headers.contains(k))
                m_headers.insert(k, headerOf(q));
        }
        for (const QString& k : std::as_const(asked))
            if (!m_headers.contains(k))
                m_headers.insert(k, Header());
    }

    void apply(const CommLogLine& line) override
    {
        Header& h = header(line.snrf);
        if (!h.found)
            throw CommRun::UnknownReference();
        const QString code = CommRun::LogStatusCode(line.word);
        const bool move = arrivalMoves(h.status, code);
        const bool sent = move && h.status.toString() == DocStatus::Queued;
        const bool log = sent || line.word == QLatin1String("SENT");
        const QVariantList update{code, line.date, line.time, line.snrf};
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
        if (move)
            h.status = code;
        // A word outside the table moved at most a status that had none.
        if (code == QLatin1String("XX"))
            throw CommRun::UnknownWord();
    }

private:
    struct Header
    {
        bool found = false;
        QVariant status;
        QString kddok, noaju;
        QVariant tgaju;
    };

    static Header headerOf(const QSqlQuery& q)
    {
        Header h;
        h.found = true;
        h.status = q.value(1);
        h.kddok = q.value(2).toString();
        h.noaju = q.value(3).toString();
        h.tgaju = q.value(4);
        return h;
    }

    Header& header(const QString& snrf)
    {
        const QString k = StoredReference::Key(snrf);
        auto it = m_headers.find(k);
        if (it != m_headers.end())
            return *it;
        if (!m_read.has_value())
            m_read.emplace(kArrivalRead);
        QSqlQuery& q = m_read->run({snrf});
        const Header h = q.next() ? headerOf(q) : Header();
        q.finish();
        return *m_headers.insert(k, h);
    }

    KeptStatement& updateStatement()
    {
        if (!m_update.has_value())
            m_update.emplace(kArrivalUpdate);
        return *m_update;
    }

    QHash<QString, Header> m_headers;  // by reference (StoredReference::Key)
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
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE %1").arg(StoredReference::Is()), {snrf});
    if (!q.next())
        return f;
    f.found = true;
    const QVariant stored = q.value(0);
    if (!arrivalMoves(stored, code))
        return f;
    f.sent = stored.toString() == DocStatus::Queued;
    Database::exec(kArrivalUpdate, {code, date, time, snrf});
    f.changed = true;
    return f;
}
