/*
 * Reads the PKK detail rows that have a nobc, joined to their header by car, and turns them into
 * display texts; a detail without a header is left out.
 */
#include "arrival/bc10pickerquery.h"

#include "arrival/listcelltext.h"
#include "platform/database.h"

#include <QSqlQuery>

QList<Bc10PickerRow> Bc10PickerQuery::rows(QSqlDatabase db, const QString& regkapal)
{
    QString sql = QStringLiteral(
        "SELECT d.car AS myCar, d.nobc, d.tgbc, h.nmkapal, h.regkapal, d.tgtiba, d.tgjalan "
        "FROM tblDetilPKK AS d INNER JOIN tblHeaderPKK AS h ON d.car = h.car "
        "WHERE trim(ifnull(d.nobc, '')) <> ''");
    // Only the exact text "ALL" lifts the filter; "all" would be compared as a regkapal. The
    // binary collation makes that comparison case-sensitive.
    const bool all = regkapal == QLatin1String("ALL");
    if (!all)
        sql += QStringLiteral(" AND h.regkapal = ? COLLATE BINARY");
    QSqlQuery q = Database::exec(db, sql, all ? QVariantList{} : QVariantList{regkapal});
    QList<Bc10PickerRow> out;
    while (q.next()) {
        Bc10PickerRow row;
        // Values are read by position, so these indexes must follow the SELECT's column order.
        row.car = ListCellText::text(q.value(0));
        row.nobc = ListCellText::text(q.value(1));
        row.tgbc = ListCellText::dayMonthYear(q.value(2));
        row.nmkapal = ListCellText::text(q.value(3));
        row.regkapal = ListCellText::text(q.value(4));
        row.tgtiba = ListCellText::dayMonthYear(q.value(5));
        row.tgjalan = ListCellText::dayMonthYear(q.value(6));
        out << row;
    }
    return out;
}
