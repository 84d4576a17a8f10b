#include "common/data/referencelookup.h"

#include "platform/database.h"

#include "common/text/regional.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
struct Row
{
    const char* name;
    const char* textBox;
    const char* label;
    const char* table;
    const char* key;
    const char* desc;
};

const char* const kShipsOfAgent = "tblkapal as a,tblcountry as b where a.flag=b.kdcountry and kdagen=?";

const Row kRows[] = {
    {"TXTPELASAL", "txtPelasal", "lblPelasal", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELAKHIR", "txtPelakhir", "lblPelakhir", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELBKR", "txtPelbkr", "lblPelBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELNEXT", "txtPelnext", "lblPelnext", "tblpelabuhan", "kdport", "nmport"},
    {"TXTDPELMUAT", "txtdPelMuat", "lbldPelMuat", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKPBCMUAT", "txtKpbcMuat", "lblKpbcMuat", "tblpelabuhan", "kdport", "nmport"},
    {"TXTDPELBKR", "txtdPelBkr", "lbldPelBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKPBCBKR", "txtKpbcBkr", "lblKpbcBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKODE", "txtKode", "lblNmAgen", "tblshipping", "kodeagen", "namaagen"},
    {"TXTKDKPBC", "txtKdkpbc", "lblDesKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
    {"TXTKODEKPBC", "txtKodeKPBC", "lblKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
    {"TXTFLAGVOY", "txtFlagvoy", "lblCountry", "tblcountry", "kdcountry", "nmcountry"},
    {"TXT_BC10", "txt_bc10", "lblTemp",
     "tblDetilPkk AS D,tblHEADERPkk AS H Where H.car = D.car and  h.kddok='781' and d.nobc <>''", "NOBC", "TGBC"},
    {"TXTKODEAGEN", "txtKodeAgen", "lblTemp", "TblShipping", "kodeagen", "namaagen"},
    {"TXTVOYFLAG", "txtVoyFlag", "lblVoyFlag", "tblcountry", "kdcountry", "nmcountry"},
    {"TXTNMANGK", "txtNmAngk", "lblTemp", kShipsOfAgent, "nmkapal", "regkapal"},
    {"TXTJNKEMAS", "txtJnKemas", "lblJnKemas", "tblKemasan1", "KdEdi", "UrEdi"},
    {"TXTMJNSKEMAS", "txtMJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
    {"TXTPJNSKEMAS", "txtPJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
    {"TXT_HS", "txt_hs_0", "lblTemp", "tbl_hs", "hs", "description"},
    {"TXTKADE", "txtKade", "lblKade", "tbltambat", "kd_tambat", "nm_tambat"},
};

const Row* findRow(const QString& upper)
{
    for (const Row& r : kRows)
        if (upper == QLatin1String(r.name))
            return &r;
    return nullptr;
}
}

ReferenceKind ReferenceForControl(const QString& controlName, ReferenceTarget* target)
{
    QString upper = controlName.toUpper();
    const Row* row = findRow(upper);
    if (!row) {
        // An element of a control array answers to the array's name.
        static const QRegularExpression element(QStringLiteral("^(.+)_\\d+$"));
        const QRegularExpressionMatch m = element.match(upper);
        if (m.hasMatch()) {
            upper = m.captured(1);
            row = findRow(upper);
        }
    }
    if (row) {
        if (target) {
            target->textBox = QLatin1String(row->textBox);
            target->label = QLatin1String(row->label);
            target->table = QLatin1String(row->table);
            target->keyColumn = QLatin1String(row->key);
            target->descColumn = QLatin1String(row->desc);
            target->bindsAgent = row->table == kShipsOfAgent;
        }
        return ReferenceKind::Listed;
    }
    static const QStringList own = {QStringLiteral("TXTNMSHIPPER"), QStringLiteral("TXTNMCONSG"),
                                    QStringLiteral("TXTNMNOTIFY"), QStringLiteral("TXTKAPALMABUR")};
    if (own.contains(upper))
        return ReferenceKind::OwnLookup;
    return ReferenceKind::Unlisted;
}

ReferenceListQuery BuildReferenceListQuery(const QString& textBoxName, const QString& table, const QString& keyColumn,
                                           const QString& descColumn, const QVariantList& binds)
{
    // The customs-documents window lists the main offices only.
    const QString suffix = textBoxName.toUpper() == QStringLiteral("TXTKDKANTOR")
        ? QStringLiteral(" where substr(kdkpbc,-2)='00' and substr(kdkpbc,-4) <> '0000'")
        : QString();
    ReferenceListQuery q;
    q.binds = binds;
    const QString key = keyColumn.toUpper();
    if (key == QStringLiteral("NOBC")) {
        q.set = ReferenceListQuery::Bc10;
        q.sql = QStringLiteral("select * from ") + table + suffix + QStringLiteral(" order by nobc,tgbc desc");
        q.columns = {{QStringLiteral("Nomor BC.10"), 1500, QStringLiteral("nobc")},
                     {QStringLiteral("Tgl BC.10"), 5000, QStringLiteral("tgbc"), true}};
    } else if (key == QStringLiteral("NMKAPAL")) {
        q.set = ReferenceListQuery::Ships;
        q.sql = QStringLiteral("select * from ") + table + suffix;
        q.columns = {{QStringLiteral("Nama Kapal"), 3500, QStringLiteral("nmkapal")},
                     {QStringLiteral("Bendera"), 2500, QStringLiteral("nmcountry")},
                     {QStringLiteral("Kode Bendera"), 1000, QStringLiteral("flag")},
                     {QStringLiteral("No Register"), 1000, QStringLiteral("regkapal")}};
    } else {
        q.set = ReferenceListQuery::Generic;
        q.sql = QStringLiteral("select ") + keyColumn + QStringLiteral(" as kd, ") + descColumn
            + QStringLiteral(" as ur from ") + table + suffix;
        q.columns = {{QStringLiteral("Kode"), 1500, QStringLiteral("Kd")},
                     {QStringLiteral("Uraian"), 5000, QStringLiteral("Ur")}};
    }
    return q;
}

QString ReferenceDescription(const QString& table, const QString& keyColumn, const QString& descColumn,
                             const QString& code, bool* found, const QVariantList& binds)
{
    // A table text that already holds its condition gets the key as one more.
    static const QRegularExpression hasWhere(QStringLiteral("\\swhere\\s"), QRegularExpression::CaseInsensitiveOption);
    const QString joiner = hasWhere.match(table).hasMatch() ? QStringLiteral(" and ") : QStringLiteral(" where ");
    QSqlQuery q = Database::exec(QStringLiteral("Select ") + descColumn + QStringLiteral(" From ") + table + joiner
                                     + keyColumn + QStringLiteral(" = ?"),
                                 binds + QVariantList{code});
    if (!q.next()) {
        if (found)
            *found = false;
        return QString();
    }
    if (found)
        *found = true;
    return q.value(0).toString().toUpper();
}

namespace {
bool isNumericColumnType(int id)
{
    switch (id) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A result column's name as SQL takes it.
QString quotedColumn(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// SQL for the short date of an ISO date column, as the list shows it (other
// text as it stands).
QString shortDateColumnSql(const QString& column)
{
    const QString format = Regional::current().shortDate;
    QStringList parts;
    for (int i = 0; i < format.size();) {
        int n = 1;
        while (i + n < format.size() && format[i + n] == format[i])
            ++n;
        const QChar c = format[i];
        // A day, month or year is cut from the column; anything else (the
        // separator) is a literal with no column in it.
        if (c == u'd')
            parts << (n >= 2 ? QStringLiteral("substr(%1, 9, 2)") : QStringLiteral("ltrim(substr(%1, 9, 2), '0')")).arg(column);
        else if (c == u'M')
            parts << (n >= 2 ? QStringLiteral("substr(%1, 6, 2)") : QStringLiteral("ltrim(substr(%1, 6, 2), '0')")).arg(column);
        else if (c == u'y')
            parts << (n >= 4 ? QStringLiteral("substr(%1, 1, 4)") : QStringLiteral("substr(%1, 3, 2)")).arg(column);
        else
            parts << u'\'' + format.mid(i, n).replace(u'\'', QStringLiteral("''")) + u'\'';
        i += n;
    }
    return QStringLiteral("CASE WHEN %1 LIKE '____-__-__%' THEN %2 ELSE ifnull(%1, '') END").arg(column, parts.join(QStringLiteral(" || ")));
}
}

QString ReferenceListColumn(const QString& name) { return quotedColumn(name); }

QString ReferenceListFilteredSql(const QString& sql, const QString& condition)
{
    if (condition.isEmpty())
        return sql;
    return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS v WHERE ") + condition;
}

QString ReferenceListFilterCondition(const ListViewColumn& column, bool numeric)
{
    const QString name = quotedColumn(column.key);
    if (numeric)
        return name + QStringLiteral(" = ?");
    const QString shown = column.date ? shortDateColumnSql(name) : QStringLiteral("ifnull(%1, '')").arg(name);
    return shown + QStringLiteral(" LIKE ? ESCAPE '!'");
}

QString ReferenceListKeyCondition(const ListViewColumn& column)
{
    return QStringLiteral("ifnull(%1, '') = ?").arg(quotedColumn(column.key));
}

QList<bool> ReferenceListNumericColumns(const QString& sql, const QVariantList& binds,
                                        const QList<ListViewColumn>& columns)
{
    QList<bool> numeric;
    QSqlQuery first = Database::exec(Database::main(),
                                     QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") AS l LIMIT 1"), binds);
    if (first.next())
        for (const ListViewColumn& c : columns) {
            const int idx = first.record().indexOf(c.key);
            numeric << (idx >= 0 && isNumericColumnType(first.record().field(idx).metaType().id()));
        }
    return numeric;
}
