#include "transfer/backup/backuplist.h"

#include "arrival/lists/listdatebox.h"
#include "common/data/documentcodes.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"

#include <QHash>

namespace {

const QList<std::pair<QString, QString>>& statusTable()
{
    static const QList<std::pair<QString, QString>> t{{"00", "EDIT"},      {"01", "READY"},     {"02", "QUEUED"},
                                                      {"03", "DELIVERED"}, {"04", "COMPLETED"}, {"05", "BC 1.0"},
                                                      {"99", "ERRORS"}};
    return t;
}

// The code without the blanks an older database kept around it ("05 ").
QString statusWordSql()
{
    QString sql = QStringLiteral("CASE trim(h.status)");
    for (const auto& [code, word] : statusTable())
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(code, word);
    return sql + QStringLiteral(" ELSE '' END");
}

// The statement's columns are named so that the sort, the find and the cells
// read them by name.
QString baseSql()
{
    return QStringLiteral("SELECT h.car AS car, h.noaju AS noaju, h.tgaju AS tgaju, h.nmkapal AS nmkapal, "
                          "d.tgtiba AS tgtiba, h.kdkpbc AS kdkpbc, h.kdagen AS kdagen, ")
         + statusWordSql()
         + QStringLiteral(" AS statusword, d.nodatang AS nodatang, h.car || char(9) || ifnull(d.nodatang, '') || char(9) "
                          "|| ifnull(h.status, '') AS rowkey "
                          "FROM tblHeaderPKK AS h INNER JOIN tblDetilPKK AS d ON h.car = d.car WHERE h.kddok = ?");
}

// Every document of the kind, in agenda order.
ListStatement ofKind(const QString& kddok)
{
    ListStatement st;
    st.sql = baseSql();
    st.binds << kddok;
    st.order = SortTerm::ascending({QStringLiteral("tgaju"), QStringLiteral("noaju")});
    st.tieBreak = SortTerm::ascending({QStringLiteral("car"), QStringLiteral("nodatang")});
    return st;
}

// A stored date as the other lists show it: ISO, a day-first text or the
// yyyymmdd an older installation left, each the day it names.
QString shownDate(const QVariant& v)
{
    const QDate d = ReadStoredDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : v.toString();
}
}

QStringList BackupList::filterKinds()
{
    return {"Agenda No", "Agenda Date", "Carrier", "Arival Date", "KBPC", "Agen Code", "Status", "Car"};
}

QStringList BackupList::statusWords()
{
    QStringList out;
    for (const auto& p : statusTable())
        out << p.second;
    return out;
}

QString BackupList::statusWord(const QString& code)
{
    for (const auto& [c, w] : statusTable())
        if (c == code.trimmed())
            return w;
    return QString();
}

QString BackupList::statusCode(const QString& word)
{
    for (const auto& [c, w] : statusTable())
        if (w == word)
            return c;
    return QString();
}

ListStatement BackupList::statement(const QString& kddok, const QString& agent)
{
    ListStatement st = ofKind(kddok);
    // The installation's code and the documents' codes name one agent
    // whatever blanks another installation stored around them and whatever
    // their letters; "QAV" stored with blanks is still every agent.
    if (agent.trimmed() != kAllAgents) {
        st.sql += QStringLiteral(" AND trim(h.kdagen) = ? COLLATE NOCASE");
        st.binds << agent.trimmed();
    }
    return st;
}

ListStatement BackupList::filtered(const QString& kddok, const Filter& f)
{
    // A filter keeps the window's own kind of document, so every row it shows
    // can be backed up or restored as that kind, but reaches every agent: the
    // way to another agent's documents (the "Agen Code" filter among others).
    ListStatement st = ofKind(kddok);
    // A number or code typed finds the documents stored with blanks around
    // it or in other letters too, as the numbering and the agents' lists
    // take them.
    if (f.kind == QLatin1String("Agenda No")) {
        st.sql += QStringLiteral(" AND trim(h.noaju) = trim(?) COLLATE NOCASE");
        st.binds << f.value;
        st.order = SortTerm::ascending({QStringLiteral("noaju")});
    } else if (f.kind == QLatin1String("Agenda Date")) {
        st.sql += QStringLiteral(" AND ") + ListDateBox::betweenDaysSql(QStringLiteral("h.tgaju"), f.from, f.to, st.binds);
    } else if (f.kind == QLatin1String("Carrier")) {
        st.sql += QStringLiteral(" AND h.nmkapal = ?");
        st.binds << f.value;
        st.order = SortTerm::ascending({QStringLiteral("nmkapal")});
    } else if (f.kind == QLatin1String("Arival Date")) {
        st.sql += QStringLiteral(" AND ") + ListDateBox::betweenDaysSql(QStringLiteral("d.tgtiba"), f.from, f.to, st.binds);
    } else if (f.kind == QLatin1String("KBPC")) {
        st.sql += QStringLiteral(" AND h.kdkpbc = ?");
        st.binds << f.value;
    } else if (f.kind == QLatin1String("Agen Code")) {
        st.sql += QStringLiteral(" AND trim(h.kdagen) = ? COLLATE NOCASE");
        st.binds << f.value.trimmed();
    } else if (f.kind == QLatin1String("Status")) {
        st.sql += QStringLiteral(" AND trim(ifnull(h.status, '')) = ? COLLATE NOCASE");
        // No status code yet is the empty code, bound as text: documents
        // whose status is empty are listed, not none.
        st.binds << (f.statusCode.isNull() ? QStringLiteral("") : f.statusCode);
        st.order = SortTerm::ascending({QStringLiteral("statusword")});
    } else if (f.kind == QLatin1String("Car")) {
        st.sql += QStringLiteral(" AND trim(h.car) = trim(?) COLLATE NOCASE");
        st.binds << f.value;
        st.order = SortTerm::ascending({QStringLiteral("car")});
    } else {
        return ListStatement();
    }
    return st;
}

ListStatement BackupList::findCondition(const QString& text)
{
    // The shown texts of a row, each followed by one blank, compared with
    // their case as the list shows them.
    const QString shown = SqlListModel::dayMonthYearSql(QStringLiteral("tgaju")) + QStringLiteral(" || ' ' || ifnull(nmkapal, '') || ' ' || ")
                        + SqlListModel::dayMonthYearSql(QStringLiteral("tgtiba"))
                        + QStringLiteral(" || ' ' || ifnull(kdkpbc, '') || ' ' || ifnull(kdagen, '') || ' ' || statusword "
                                         "|| ' ' || ifnull(car, '') || ' ' || ifnull(nodatang, '') || ' '");
    ListStatement c;
    c.sql = QStringLiteral("instr(") + shown + QStringLiteral(", ?) > 0");
    c.binds << text.toUpper();
    return c;
}

QStringList BackupList::captions(bool jksp)
{
    QStringList c{QStringLiteral("    Agenda No"), QStringLiteral("Agenda Date"),
                  jksp ? QStringLiteral("Tools Name") : QStringLiteral("Carrier Name"),
                  QStringLiteral("Arrive Date"), QStringLiteral("KBPC"), QStringLiteral("Agen Code"),
                  QStringLiteral("Status"), QStringLiteral("Car")};
    if (jksp)
        c << QStringLiteral("Incoming No");
    return c;
}

QStringList BackupList::cells(const QSqlRecord& r)
{
    QStringList c(ColumnCount);
    c[AgendaNo] = r.value(QStringLiteral("noaju")).toString();
    c[AgendaDate] = shownDate(r.value(QStringLiteral("tgaju")));
    c[Carrier] = r.value(QStringLiteral("nmkapal")).toString();
    c[ArriveDate] = shownDate(r.value(QStringLiteral("tgtiba")));
    c[Kbpc] = r.value(QStringLiteral("kdkpbc")).toString();
    c[AgenCode] = r.value(QStringLiteral("kdagen")).toString();
    c[Status] = r.value(QStringLiteral("statusword")).toString();
    c[Car] = r.value(QStringLiteral("car")).toString();
    c[IncomingNo] = r.value(QStringLiteral("nodatang")).toString();
    return c;
}

void BackupList::splitRowKey(const QString& key, QString& car, QString& nodatang, std::optional<QString>* status)
{
    const QStringList parts = key.split(u'\t');
    car = parts.value(0);
    nodatang = parts.value(1);
    if (status)
        *status = parts.size() > 2 ? std::optional<QString>(parts.at(2)) : std::nullopt;
}

QString BackupList::statusText(const QString& code)
{
    const QString word = statusWord(code);
    return word.isEmpty() ? (code.isEmpty() ? QStringLiteral("(kosong)") : code) : word;
}
