#include "ppkb/message/ppkbcomm.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <optional>

#include "common/data/documentcodes.h"
#include "common/data/storedreference.h"
#include "platform/bulkstatements.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/keptstatement.h"

namespace {
const QString kPpkbMessage = QStringLiteral("BERMAN");
const QString kPpkbRead = QStringLiteral("SELECT snrf, status FROM tblHeaderPPKB WHERE %1").arg(StoredReference::Is());
// The PPKB rows sent under one reference (snrf).
const QString kPpkbUpdate =
    QStringLiteral("UPDATE tblHeaderPPKB SET status = ?, tgkirim = ?, jamkirim = ? WHERE %1").arg(StoredReference::Is());

// Whether a stored status moves to the code: only forward, except that an
// empty, blank, missing or "XX" status takes any code.
bool ppkbMoves(const QVariant& stored, const QString& code)
{
    const QString s = stored.toString();
    if (stored.isNull() || s.trimmed().isEmpty() || s == QLatin1String("XX"))
        return true;
    return CommRun::StatusValue(s) < CommRun::StatusValue(code);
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
        // The first PPKB of each reference in the table's order, as the
        // look-up of one reference finds it.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT snrf, status FROM tblHeaderPPKB WHERE %1 ORDER BY rowid")
                                         .arg(StoredReference::IsInList()),
                                     {BulkStatements::listValue(wanted)});
        while (q.next()) {
            const QString k = StoredReference::Key(q.value(0).toString());
            if (!m_status.contains(k))
                m_status.insert(k, Known{true, q.value(1)});
        }
        for (const QString& k : std::as_const(asked))
            if (!m_status.contains(k))
                m_status.insert(k, Known());
    }

    // As for every family: a line whose reference no PPKB carries (yet) is
    // kept for the next run, a word outside the table is kept and told.
    void apply(const CommLogLine& line) override
    {
        Known& known = status(line.snrf);
        if (!known.found)
            throw CommRun::UnknownReference();
        const QString code = CommRun::LogStatusCode(line.word);
        if (ppkbMoves(known.status, code)) {
            if (!m_update.has_value())
                m_update.emplace(kPpkbUpdate);
            m_update->run({code, line.date, line.time, line.snrf});
            known.status = code;
        }
        // A word outside the table moved at most a status that had none.
        if (code == QLatin1String("XX"))
            throw CommRun::UnknownWord();
    }

private:
    struct Known
    {
        bool found = false;
        QVariant status;
    };

    Known& status(const QString& snrf)
    {
        const QString k = StoredReference::Key(snrf);
        auto it = m_status.find(k);
        if (it != m_status.end())
            return *it;
        if (!m_read.has_value())
            m_read.emplace(kPpkbRead);
        QSqlQuery& q = m_read->run({snrf});
        const Known known = q.next() ? Known{true, q.value(1)} : Known();
        q.finish();
        return *m_status.insert(k, known);
    }

    QHash<QString, Known> m_status;  // by reference (StoredReference::Key)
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
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE %1").arg(StoredReference::Is()), {snrf});
    if (!q.next())
        return f;
    f.found = true;
    const QVariant stored = q.value(0);
    if (!ppkbMoves(stored, code))
        return f;
    f.sent = stored.toString() == DocStatus::Queued;
    Database::exec(kPpkbUpdate, {code, date, time, snrf});
    f.changed = true;
    return f;
}
