#include "ppkb/message/ppkbcomm.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <optional>

#include "common/data/documentcodes.h"
#include "common/data/storedreference.h"
#include "edi/exchange/queuefolder.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"

namespace {
const QString kPpkbMessage = QStringLiteral("BERMAN");
// The PPKBs holding one reference, in the table's order.
// The columns read of each: its reference, status and rowid, and the folder
// of the translator recorded as having queued its message under that
// reference.
QString ppkbColumns()
{
    return QStringLiteral("h.snrf, h.status, h.rowid, ")
        + QueueFolder::FolderColumn(QueueFolder::kPpkb, QStringLiteral("h.noaju"), QStringLiteral("h.snrf"));
}
const QString kPpkbRead = QStringLiteral("SELECT %1 FROM tblHeaderPPKB AS h WHERE %2 ORDER BY h.rowid")
                              .arg(ppkbColumns(), StoredReference::Is(QStringLiteral("h.snrf")));
// The one PPKB a line is about (its rowid).
const QString kPpkbUpdate = QStringLiteral("UPDATE tblHeaderPPKB SET status = ?, tgkirim = ?, jamkirim = ? WHERE rowid = ?");

// Whether a stored status moves to the code: only forward, except that an
// empty, blank, missing or "XX" status takes any code.
bool ppkbMoves(const QVariant& stored, const QString& code)
{
    const QString s = stored.toString();
    if (stored.isNull() || s.trimmed().isEmpty() || s == QLatin1String("XX"))
        return true;
    return CommRun::StatusValue(s) < CommRun::StatusValue(code);
}

// Whether a PPKB read by kPpkbRead may be this translator's: another copy's
// translator numbers its own messages, and its PPKB of the line's number is
// not the line's.
bool ownTranslators(const QSqlQuery& q)
{
    return !QueueFolder::IsElsewhere(q.value(3).toString());
}

struct Known
{
    QVariant status;
    qint64 rowid = 0;
};

// Of the PPKBs holding one reference (in the table's order), the one a line
// with this code is about (CommRun::MeantDocument).
Known& meant(QList<Known>& known, const QString& code)
{
    QVariantList statuses;
    for (const Known& k : known)
        statuses << k.status;
    return known[CommRun::MeantDocument(statuses, [&code](const QVariant& status) { return ppkbMoves(status, code); })];
}

// The BERMAN lines of one log; each line is one statement, undone alone
// when it fails.
class PpkbStatusLines : public CommRun::LogHandler
{
public:
    // Reads the PPKBs of these lines that are not known yet.
    void readAhead(const QList<CommLogLine>& lines) override
    {
        QStringList wanted;
        QSet<QString> asked;
        for (const CommLogLine& l : lines) {
            const QString k = StoredReference::Key(l.snrf);
            if (m_status.contains(k) || asked.contains(k))
                continue;
            asked.insert(k);
            wanted.append(k);
        }
        if (wanted.isEmpty())
            return;
        // Every PPKB of each reference in the table's order, as the look-up
        // of one reference finds them.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT %1 FROM tblHeaderPPKB AS h WHERE %2 ORDER BY h.rowid")
                                         .arg(ppkbColumns(), StoredReference::IsInList(QStringLiteral("h.snrf"))),
                                     {BulkStatements::listValue(wanted)});
        QHash<QString, QList<Known>> read;
        while (q.next())
            if (ownTranslators(q))
                read[StoredReference::Key(q.value(0).toString())].append(Known{q.value(1), q.value(2).toLongLong()});
        for (const QString& k : std::as_const(asked))
            m_status.insert(k, read.value(k));
    }

    // As for every family: a line whose reference no PPKB carries (yet) is
    // kept for the next run, a word outside the table is kept and told.
    void apply(const CommLogLine& line) override
    {
        QList<Known>& headers = status(line.snrf);
        if (headers.isEmpty())
            throw CommRun::UnknownReference();
        const QString code = CommRun::LogStatusCode(line.word);
        // The lines of one log that name a reference are about one message:
        // once a line chose its PPKB, the later ones follow it.
        const QString key = StoredReference::Key(line.snrf);
        Known& known = m_chosen.contains(key) ? headers[m_chosen.value(key)] : meant(headers, code);
        if (ppkbMoves(known.status, code)) {
            m_chosen.insert(key, int(&known - headers.data()));
            if (!m_update.has_value())
                m_update.emplace(kPpkbUpdate);
            m_update->run({code, line.date, line.time, known.rowid});
            known.status = code;
        }
        // A word outside the table moved at most a status that had none.
        if (code == QLatin1String("XX"))
            throw CommRun::UnknownWord();
    }

private:
    // The PPKBs of a reference; none when no PPKB holds it.
    QList<Known>& status(const QString& snrf)
    {
        const QString k = StoredReference::Key(snrf);
        auto it = m_status.find(k);
        if (it != m_status.end())
            return *it;
        if (!m_read.has_value())
            m_read.emplace(kPpkbRead);
        QSqlQuery& q = m_read->run({snrf});
        QList<Known> known;
        while (q.next())
            if (ownTranslators(q))
                known.append(Known{q.value(1), q.value(2).toLongLong()});
        q.finish();
        return *m_status.insert(k, known);
    }

    QHash<QString, QList<Known>> m_status;  // by reference (StoredReference::Key)
    QHash<QString, int> m_chosen;  // the PPKB a line of the log moved, by reference
    std::optional<KeptStatement> m_read, m_update;  // taken on their first use
};
}

void PpkbComm::registerCommHandler()
{
    CommRun::registerLogHandler(kPpkbMessage, [] { return std::make_unique<PpkbStatusLines>(); });
}

CommRun::Forward PpkbComm::UpdateStatusPPKBKom(const QString& snrf, const QString& word, const QString& date,
                                               const QString& time)
{
    CommRun::Forward f;
    const QString code = CommRun::LogStatusCode(word);
    QSqlQuery q = Database::exec(kPpkbRead, {snrf});
    QList<Known> known;
    while (q.next())
        if (ownTranslators(q))
            known.append(Known{q.value(1), q.value(2).toLongLong()});
    if (known.isEmpty())
        return f;
    f.found = true;
    const Known& chosen = meant(known, code);
    const QVariant stored = chosen.status;
    if (!ppkbMoves(stored, code))
        return f;
    f.sent = stored.toString().trimmed() == DocStatus::Queued;
    Database::exec(kPpkbUpdate, {code, date, time, chosen.rowid});
    f.changed = true;
    return f;
}
