/*
 * Makes the SQL for the bay plan lists and turns its rows into the texts of a list line. statement
 * is the common source: reload hands it to the paged model, and rows runs it at once for the whole
 * list, so both apply the same filter. Each row also carries the key "noaju|tgaju", by which
 * reload finds a document again and which storedOf splits. The order in columns and in cells has
 * to agree, SNRF included.
 */
#include "bayplan/record/bayplanlist.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanstatus.h"
#include "common/data/lookups.h"
#include "platform/database.h"

ListStatement BayplanList::statement(Kind kind, const QString& agent)
{
    QStringList where;
    ListStatement st;
    // The agent's condition and its bound value are added together, so placeholders and binds stay
    // in step. Kind::All for a user who sees all agents leaves the list of conditions empty and
    // the statement without WHERE.
    if (!BayplanRecord::SeesAllAgents(agent)) {
        where << BayplanRecord::AgentCondition();
        st.binds << agent.trimmed();
    }
    if (kind == Kind::Ready)
        where << QStringLiteral("trim(status) = '01'");
    else if (kind == Kind::Queued)
        where << QStringLiteral("trim(status) = '02'");
    // The rowid, as n, serves the tie-break below; k is the key that reload searches by.
    st.sql = QStringLiteral("SELECT rowid AS n, noaju || '|' || tgaju AS k, noaju, tgaju, kdto, nmkapal, tgtiba, "
                            "kdagen, snrf, status FROM tblHeaderBayplanBkr");
    if (!where.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The status list sorts by the text of the date, day first, as it always has.
    if (kind == Kind::All) {
        // Being text, "02-01-2026" comes before "15-12-2025".
        st.order = SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")});
    } else {
        st.tieBreak = SortTerm::ascending({QStringLiteral("n")});
    }
    return st;
}

QList<SqlListModel::Column> BayplanList::columns(bool withSnrf)
{
    QList<SqlListModel::Column> out;
    // The captions stand in the order in which cells puts its texts; a column added here needs its
    // text there at the same place.
    QList<const char*> captions{"No. Agenda", "Tgl. Agenda", "Kode TO", "Nama Kapal", "Tgl. Tiba", "Kode Agen"};
    if (withSnrf)
        captions << "SNRF";
    captions << "Status";
    for (const char* caption : captions)
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

// Picks the fields by name, so the column order of the query does not matter and n and k are
// passed over.
QStringList BayplanList::cells(const QSqlRecord& q, bool withSnrf)
{
    Row r;
    r.noaju = FieldText(q.value(QStringLiteral("noaju")));
    r.tgaju = FieldText(q.value(QStringLiteral("tgaju")));
    r.kdto = FieldText(q.value(QStringLiteral("kdto")));
    r.nmkapal = FieldText(q.value(QStringLiteral("nmkapal")));
    r.tgtiba = FieldText(q.value(QStringLiteral("tgtiba")));
    r.kdagen = FieldText(q.value(QStringLiteral("kdagen")));
    r.snrf = FieldText(q.value(QStringLiteral("snrf")));
    r.status = FieldText(q.value(QStringLiteral("status")));
    return cells(r, withSnrf);
}

int BayplanList::reload(SqlListModel* model, Kind kind, const QString& agent, const QString& key)
{
    const ListStatement st = statement(kind, agent);
    model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    // Tested before the key, so an empty list gives -1 even when a document was asked for.
    if (model->rowCount() == 0)
        return -1;
    if (key.isEmpty())
        return 0;
    const int row = model->findRow(QStringLiteral("k = ?"), {key}, 0);
    // The found row may lie beyond the pages read so far, so the model is read up to it; if that
    // fails, the first row is answered.
    return row >= 0 && model->fetchTo(row) ? row : 0;
}

BayplanList::Stored BayplanList::storedOf(const QString& key)
{
    // The key is "noaju|tgaju"; a date holds no "|".
    const qsizetype bar = key.lastIndexOf(u'|');
    if (bar < 0)
        return {};
    return {key.left(bar), key.mid(bar + 1)};
}

QStringList BayplanList::storedCells(const QString& noaju, const QString& tgaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, tgaju, kdto, nmkapal, tgtiba, kdagen, snrf, status FROM "
                                                "tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"),
                                 {noaju, tgaju});
    // Goes through the same cells as the list, so the result can be compared text by text with a
    // line shown without SNRF.
    return q.next() ? cells(q.record(), false) : QStringList();
}

QList<BayplanList::Row> BayplanList::rows(Kind kind, const QString& agent)
{
    const ListStatement st = statement(kind, agent);
    // Runs the statement with its order applied and reads all rows into memory, unlike the paged
    // reload.
    QSqlQuery q = Database::exec(Database::main(), st.ordered(), st.binds);
    QList<Row> out;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        Row r;
        r.noaju = FieldText(rec.value(QStringLiteral("noaju")));
        r.tgaju = FieldText(rec.value(QStringLiteral("tgaju")));
        r.kdto = FieldText(rec.value(QStringLiteral("kdto")));
        r.nmkapal = FieldText(rec.value(QStringLiteral("nmkapal")));
        r.tgtiba = FieldText(rec.value(QStringLiteral("tgtiba")));
        r.kdagen = FieldText(rec.value(QStringLiteral("kdagen")));
        r.snrf = FieldText(rec.value(QStringLiteral("snrf")));
        r.status = FieldText(rec.value(QStringLiteral("status")));
        out << r;
    }
    return out;
}

QStringList BayplanList::cells(const Row& r, bool withSnrf)
{
    QStringList c{r.noaju, r.tgaju, r.kdto, r.nmkapal, r.tgtiba, r.kdagen};
    if (withSnrf)
        c << r.snrf;
    // The stored status code is turned into its word only here, so Row::status keeps the code.
    c << GetStatusBayplan(r.status);
    return c;
}
