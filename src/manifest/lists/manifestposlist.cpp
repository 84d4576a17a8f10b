#include "manifest/lists/manifestposlist.h"
#include "common/data/sqllistmodel.h"

#include "common/text/vbformat.h"

#include <QVariant>

namespace {

// A stored number in its plain text form: a whole number without ".0".
QString numberSql(const QString& column)
{
    return QStringLiteral("CASE WHEN typeof(%1) = 'real' AND %1 = CAST(%1 AS INTEGER) "
                          "THEN CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE ifnull(CAST(%1 AS TEXT), '') END")
        .arg(column);
}

// The B/L date as dd/mm/yyyy, from the stored dd/mm/yyyy, dd-mm-yyyy, ISO
// or yyyymmdd text; empty without a B/L number.
QString blDateSql()
{
    return QStringLiteral(
        "CASE WHEN d.nobl IS NULL OR ifnull(trim(d.tgbl), '') = '' THEN '' "
        "WHEN d.tgbl LIKE '____-__-__%' THEN substr(d.tgbl, 9, 2) || '/' || substr(d.tgbl, 6, 2) || '/' || substr(d.tgbl, 1, 4) "
        // The yyyymmdd an older installation stored; eight digits typed day
        // first and not yet checked name no month there and stay as typed.
        "WHEN ") + SqlListModel::heldAsYearMonthDay(QStringLiteral("d.tgbl")) + QStringLiteral(
        " THEN substr(d.tgbl, 7, 2) || '/' || substr(d.tgbl, 5, 2) || '/' || substr(d.tgbl, 1, 4) "
        "ELSE replace(trim(d.tgbl), '-', '/') END");
}

// The thirteen texts of a row, as columns c1 to c13 of the statement, so
// the list, its sort and its find read the same texts; before them the key
// and the columns of the list's orders, and nothing else of the row's fifty
// columns, which the list neither shows nor sorts by.
QString posSelect(bool inward)
{
    const QStringList texts = {
        QStringLiteral("ifnull(d.nopos, '')"),
        QStringLiteral("ifnull(trim(d.subpos), '')"),
        QStringLiteral("ifnull(trim(d.subsubpos), '')"),
        QStringLiteral("ifnull(trim(d.kdgrup), '')"),
        QStringLiteral("ifnull(trim(d.nobl), '')"),
        blDateSql(),
        QStringLiteral("ifnull(d.dpelmuat, '')"),
        QStringLiteral("ifnull(d.dpelbkr, '')"),
        QStringLiteral("ifnull(d.kpbcmuat, '')"),
        QStringLiteral("ifnull(d.kpbcbkr, '')"),
        numberSql(QStringLiteral("d.bruto")),
        numberSql(QStringLiteral("d.volume")),
        numberSql(QStringLiteral("d.jmlcont")),
    };
    QString sql = QStringLiteral("SELECT d.rowid AS rid, d.kdgrup, d.nopos, d.subpos, d.subsubpos");
    for (int i = 0; i < texts.size(); ++i)
        sql += QStringLiteral(", %1 AS c%2").arg(texts.at(i)).arg(i + 1);
    return sql + QStringLiteral(" FROM ") + ManifestPosList::detailTable(inward) + QStringLiteral(" AS d WHERE d.car = ?");
}

ListStatement make(bool inward, const QString& car, const QString& more, const QVariantList& binds,
                   const QList<SortTerm>& order)
{
    ListStatement s;
    s.sql = posSelect(inward) + more;
    s.binds = QVariantList{car} + binds;
    s.order = order;
    s.tieBreak = SortTerm::ascending({QStringLiteral("rid")});
    return s;
}

const QList<SortTerm> kByPos = SortTerm::ascending({QStringLiteral("nopos"), QStringLiteral("subpos"),
                                                     QStringLiteral("subsubpos"), QStringLiteral("kdgrup")});

bool hasText(const QString& s) { return !s.trimmed().isEmpty(); }

}

QString ManifestPosList::detailTable(bool inward)
{
    return inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
}

ListStatement ManifestPosList::full(bool inward, const QString& car)
{
    return make(inward, car, QString(), {}, SortTerm::ascending({QStringLiteral("kdgrup"), QStringLiteral("nopos"),
                                                                QStringLiteral("subpos"), QStringLiteral("subsubpos")}));
}

ListStatement ManifestPosList::group(bool inward, const QString& car, const QString& groupText)
{
    return make(inward, car, QStringLiteral(" AND d.kdgrup = ?"), {groupText.left(3)}, kByPos);
}

ListStatement ManifestPosList::refreshed(bool inward, const QString& car)
{
    return make(inward, car, QString(), {}, kByPos);
}

ListStatement ManifestPosList::conditions(const ManifestPosFilter& f)
{
    ListStatement c;
    const std::pair<const QString*, const char*> boxes[] = {
        {&f.nobl, "nobl"}, {&f.dpelmuat, "dpelmuat"}, {&f.dpelbkr, "dpelbkr"}, {&f.kpbcmuat, "kpbcmuat"},
        {&f.kpbcbkr, "kpbcbkr"}};
    for (const auto& [text, column] : boxes) {
        if (!hasText(*text))
            continue;
        c.sql += QStringLiteral(" and %1 like ? ESCAPE '!'").arg(QLatin1String(column));
        c.binds << SqlListModel::containsPattern(text->trimmed());
    }
    // The pos numbers are stored as four digits: the typed numbers are
    // compared in that form, with the blanks another installation stored
    // around a number ("0012 ") aside.
    if (hasText(f.pos1) && hasText(f.pos2)) {
        c.sql += QStringLiteral(" and trim(ifnull(nopos, '')) Between ? And ?");
        c.binds << Format(Val(f.pos1), QStringLiteral("0000")) << Format(Val(f.pos2), QStringLiteral("0000"));
    }
    c.sql += QStringLiteral(" and kdgrup = ?");
    c.binds << f.group.left(3);
    return c;
}

ListStatement ManifestPosList::filtered(bool inward, const QString& car, const ListStatement& conditions)
{
    // The conditions name the detail row's own columns.
    const QString more = conditions.sql;
    return make(inward, car, more, conditions.binds, kByPos);
}

QList<SqlListModel::Column> ManifestPosList::columns()
{
    const char* captions[] = {"Pos", "Sub Pos", "Sub Sub Pos", "Group", "BL", "BL Date", "Origin",
                              "Discharge", "Previouse", "Next", "Bruto", "Volume", "Container"};
    QList<SqlListModel::Column> out;
    for (int i = 0; i < 13; ++i) {
        SqlListModel::Column c{QLatin1String(captions[i]), SortTerm::ascending({QStringLiteral("c%1").arg(i + 1)})};
        if (i == 3)
            c.alignment = Qt::AlignCenter;
        out << c;
    }
    return out;
}

QStringList ManifestPosList::cells(const QSqlRecord& r)
{
    // The thirteen texts are the statement's last columns: read by place,
    // not looked up by name.
    const int first = r.count() - 13;
    QStringList out;
    out.reserve(13);
    if (first >= 0 && r.fieldName(first) == QLatin1String("c1") && r.fieldName(first + 12) == QLatin1String("c13")) {
        for (int i = 0; i < 13; ++i)
            out << r.value(first + i).toString();
        return out;
    }
    for (int i = 1; i <= 13; ++i)
        out << r.value(QStringLiteral("c%1").arg(i)).toString();
    return out;
}

ListStatement ManifestPosList::findCondition(const QString& text)
{
    QString row = QStringLiteral("c1");
    for (int i = 2; i <= 13; ++i)
        row += QStringLiteral(" || c%1 || ' '").arg(i);
    // instr compares with case, whatever the columns' collation.
    return ListStatement{QStringLiteral("instr(") + row + QStringLiteral(", ?) > 0"), {text.toUpper()}, {}, {}};
}

QStringList ManifestPosList::groups(bool inward)
{
    if (inward)
        return {QStringLiteral("01I - D - Barang Import untuk diselesaikan di KPBC setempat"),
                QStringLiteral("02I - D - Barang Import angkut lanjut"),
                QStringLiteral("03I - D - Barang Import angkut terus"),
                QStringLiteral("04E - D - Barang Ekspor angkut lanjut"),
                QStringLiteral("05E - D - Barang Ekspor angkut terus"),
                QStringLiteral("07I - D - Barang Diangkut melalui luar daerah pabean"),
                QStringLiteral("08X - D - Kontainer Kosong")};
    return {QStringLiteral("01I - D - Barang Import untuk diselesaikan di KPBC setempat"),
            QStringLiteral("02I - D - Barang Import angkut lanjut"),
            QStringLiteral("03E - D - Barang Import angkut terus"),
            QStringLiteral("04E - D - Barang Ekspor angkut lanjut"),
            QStringLiteral("05E - D - Barang Ekspor angkut lanjut"),
            QStringLiteral("07X - D - Barang Diangkut melalui luar daerah pabean"),
            QStringLiteral("08X - D - Kontainer Kosong"),
            QStringLiteral("09E - D - Barang Ekspor yang didaftar dan dimuat di KPBC setempat"),
            QStringLiteral("10E - D - Barang Ekspor yang dimuat di KPBC setempat")};
}
