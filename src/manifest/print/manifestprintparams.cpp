#include "manifest/print/manifestprintparams.h"

#include "manifest/print/manifestprintfilter.h"

namespace ManifestPrint {

namespace {
RowFilter fromFilter(const ManifestPrintFilter::Filter& f)
{
    QString c = f.where;
    const QString lead = QStringLiteral(" WHERE ");
    if (c.startsWith(lead))
        c = c.mid(lead.size());
    return {c, f.binds};
}
}

RowFilter RowFilter::operator&&(const RowFilter& other) const
{
    if (condition.isEmpty())
        return other;
    if (other.condition.isEmpty())
        return *this;
    return {u'(' + condition + QStringLiteral(") AND (") + other.condition + u')', binds + other.binds};
}

Tables Tables::For(const QString& direction)
{
    if (direction == QLatin1String("IN"))
        return {QStringLiteral("tblInManHeader"), QStringLiteral("tblInManDetil"), QStringLiteral("tblInManContainer"),
                QStringLiteral("tblInManDokumen"), QStringLiteral("tblInManHS")};
    return {QStringLiteral("tblOutManHeader"), QStringLiteral("tblOutManDetil"), QStringLiteral("tblOutManContainer"),
            QStringLiteral("tblOutManDokumen"), QStringLiteral("tblOutManHS")};
}

RowFilter BuildCetakWhere(Source source, bool posRangeMode, const QString& car, const QString& group,
                          const PosRange& range, const RowFilter& posListSql)
{
    if (!posRangeMode || source != Source::Dialog) {
        const RowFilter f = fromFilter(ManifestPrintFilter::Group(car, group));
        return source == Source::PosList ? f && posListSql : f;
    }
    return fromFilter(
        ManifestPrintFilter::PosRange(range.level, car, range.kdgrup, range.nopos, range.subpos, range.subsubpos));
}

RowFilter ThroughPosRows(const RowFilter& detailFilter, const QString& detailTable, const QString& alias,
                         const QString& car)
{
    // Inside the sub-query the filter's unqualified columns name the pos
    // rows; the pos key joins them to the outer table's row. The outer rows
    // are those of the printed manifest first: without that every container
    // of every manifest was tried against the pos rows (seconds at 300,000).
    const QString d = QStringLiteral("kavpos");
    const auto posRows = [&](const QStringList& keys) {
        QString c = QStringLiteral("EXISTS (SELECT 1 FROM %1 %2 WHERE ").arg(detailTable, d);
        if (!detailFilter.condition.isEmpty())
            c += u'(' + detailFilter.condition + QStringLiteral(") AND ");
        return c + keys.join(QStringLiteral(" AND ")) + u')';
    };
    // The key as stored, which the print-key index answers at once.
    QStringList exact;
    for (const char* k : {"car", "kdgrup", "nopos", "subpos", "subsubpos"})
        exact << QStringLiteral("ifnull(%1.%3,'') = ifnull(%2.%3,'')").arg(d, alias, QLatin1String(k));
    // Else the key as the print's lookups compare it: case not counted (the
    // columns' own NOCASE), the outer row's pos levels trimmed. A container or
    // document another installation or an older database wrote otherwise
    // ("01i", "0001 ") still belongs to its pos. Car, group and pos number
    // still find the pos rows by their index, so a row of a pos not printed
    // costs one look-up more, not a pass over the pos rows.
    QStringList loose;
    for (const char* k : {"car", "kdgrup"})
        loose << QStringLiteral("%1.%3 = %2.%3").arg(d, alias, QLatin1String(k));
    loose << QStringLiteral("%1.nopos = trim(ifnull(%2.nopos,''))").arg(d, alias);
    for (const char* k : {"subpos", "subsubpos"})
        loose << QStringLiteral("trim(ifnull(%1.%3,'')) = trim(ifnull(%2.%3,''))").arg(d, alias, QLatin1String(k));
    // Else a pos row whose number carries blanks around it ("0002 " of an
    // older database), its HS and documents windows having stored the row
    // under the number without them: the pos rows of the number followed by
    // blanks, or led by one, each a short range of the same index. A number
    // of blanks only (the recap rows' have none) is no such pos.
    QStringList blanked = loose.mid(0, 2);
    blanked << QStringLiteral("trim(ifnull(%1.nopos,'')) <> ''").arg(alias)
            << QStringLiteral("trim(%1.nopos) = trim(%2.nopos)").arg(d, alias) << loose.mid(3);
    QStringList after = blanked, before = blanked;
    after << QStringLiteral("%1.nopos > trim(%2.nopos) AND %1.nopos < trim(%2.nopos) || '!'").arg(d, alias);
    before << QStringLiteral("%1.nopos >= ' ' AND %1.nopos < '!'").arg(d);
    const QString c = QStringLiteral("%1.car = ? AND (%2 OR %3 OR %4 OR %5)")
                          .arg(alias, posRows(exact), posRows(loose), posRows(after), posRows(before));
    return {c, QVariantList{car} + detailFilter.binds + detailFilter.binds + detailFilter.binds + detailFilter.binds};
}

}  // namespace ManifestPrint
