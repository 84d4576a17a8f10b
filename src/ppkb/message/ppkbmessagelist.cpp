#include "ppkb/message/ppkbmessagelist.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/listcelltext.h"
#include "common/data/lookups.h"
#include "platform/database.h"
#include "ppkb/record/ppkbnumbering.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString cell(const QSqlQuery& q, int i)
{
    return q.value(i).isNull() ? QString() : q.value(i).toString();
}

QList<QStringList> read(const QString& sql, const QVariantList& binds, int columns, const QString& last)
{
    QList<QStringList> rows;
    QSqlQuery q = Database::exec(sql, binds);
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < columns; ++i)
            r << cell(q, i);
        if (!last.isNull())
            r << last;
        rows << r;
    }
    return rows;
}
}  // namespace

ListStatement PpkbMessageList::ReadyStatement(const QString& agent)
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT noaju, tgentry, nmkapal, jnsgerak, kdagen FROM tblHeaderPPKB WHERE trim(status) = '01'");
    // "QAV" with its case is the all-agents user; an agent coded "qav" is an
    // agent. The agent's documents also where another installation or an
    // older database stored its code with blanks around it or in other
    // letters.
    const QString code = agent.trimmed();
    if (!code.isEmpty() && code != kAllAgents) {
        st.sql += QStringLiteral(" AND trim(kdagen) = ? COLLATE NOCASE");
        st.binds << code;
    }
    st.order = SortTerm::ascending({QStringLiteral("noaju")});
    return st;
}

QList<QStringList> PpkbMessageList::Ready(const QString& agent)
{
    const ListStatement st = ReadyStatement(agent);
    QList<QStringList> rows = read(st.ordered(), st.binds, 5, QStringLiteral("READY"));
    // The entry date as day-month-year, whatever form another installation
    // stored it in (yyyy-mm-dd, yyyymmdd); it is the date the question names.
    for (QStringList& r : rows)
        r[1] = ListCellText::dayMonthYear(r[1]);
    return rows;
}

QList<QStringList> PpkbMessageList::Queued()
{
    return read(QStringLiteral("SELECT noaju, tgentry, nmkapal, jnsgerak, kdagen, snrf FROM StatusPPKB "
                               "WHERE Status = '02' ORDER BY noaju"),
                {}, 6, QStringLiteral("QUEUED"));
}

namespace {
const char* const kAllColumns = "noaju, tgentry, jnsppkb, jnsgerak, nmkapal, noppkb, noeksppkb, status";

// A row of the status list as it shows: no earlier number for a first
// document, the status as its word.
QStringList shownAll(QStringList r)
{
    if (PpkbNumbering::IsStoredWord(r[2], QLatin1String("Dokumen Awal")))
        r[6].clear();
    r[7] = PpkbMessageList::GetStatusText(r[7]);
    return r;
}
}  // namespace

QList<QStringList> PpkbMessageList::All()
{
    QList<QStringList> rows = read(QStringLiteral("SELECT %1 FROM tblHeaderPPKB ORDER BY noaju").arg(QLatin1String(kAllColumns)),
                                   {}, 8, QString());
    for (QStringList& r : rows)
        r = shownAll(r);
    return rows;
}

ListStatement PpkbMessageList::AllStatement()
{
    ListStatement st;
    st.sql = QStringLiteral("SELECT %1 FROM tblHeaderPPKB").arg(QLatin1String(kAllColumns));
    st.order = SortTerm::ascending({QStringLiteral("noaju")});
    return st;
}

QStringList PpkbMessageList::AllCells(const QSqlRecord& row)
{
    QStringList r;
    for (int i = 0; i < 8; ++i)
        r << (row.value(i).isNull() ? QString() : row.value(i).toString());
    return shownAll(r);
}

QString PpkbMessageList::GetStatusText(const QString& code)
{
    static const QHash<QString, QString> words = {
        {"00", "EDIT"},      {"01", "READY"},      {"02", "QUEUED"}, {"03", "DELIVERED"},
        {"04", "COMPLETED"}, {"05", "DITETAPKAN"}, {"06", "REJECT"}, {"99", "ERRORS"},
    };
    return words.value(code);
}
