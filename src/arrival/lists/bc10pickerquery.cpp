/*
 * Selects the arrival rows that carry a non-blank number, turns them into cells for a list model
 * or into row structs, and packs a chosen row into one text without separators and back.
 * statement() is the common source: rows() runs it and reads the result by position, while cells()
 * reads the same fields by name. join() writes number, car and date in that order and split()
 * takes them off from the end, so the two have to change together.
 */
#include "arrival/lists/bc10pickerquery.h"

#include "arrival/lists/listcelltext.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
constexpr int kCar = 26;
constexpr int kDate = 10;

// A date as the picker shows one it could read: dd-MM-yyyy.
bool isDate(QStringView t)
{
    // The size is tested first, so the indexing here and in the loop stays inside a short text.
    if (t.size() != kDate || t[2] != u'-' || t[5] != u'-')
        return false;
    // Form only, not the calendar: "31-02-2024" passes.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    return true;
}
}

QString Bc10PickerRow::value() const
{
    return Bc10Choice::join(nobc, car, tgbc);
}

QString Bc10Choice::join(const QString& nobc, const QString& car, const QString& tgbc)
{
    return nobc + car + (isDate(tgbc) ? tgbc : QString());
}

Bc10Choice Bc10Choice::split(const QString& value, const QString& car)
{
    Bc10Choice c;
    QStringView rest(value);
    // Without a car from the caller the fixed width decides where the date may begin; a given car
    // counts with its own length, blanks included.
    const qsizetype carSize = car.isEmpty() ? kCar : car.size();
    // A value of 42 characters ending in "05-03-2024" loses those ten; of the remaining 32 the
    // last 26 are the car and the first 6 the number. A value no longer than the car is not
    // searched for a date.
    if (rest.size() > carSize && isDate(rest.right(kDate))) {
        c.tgbc = rest.right(kDate).toString();
        rest.chop(kDate);
    }
    // A given car that does not stand at the end of the rest is ignored, and the last 26
    // characters are taken instead.
    c.car = !car.isEmpty() && rest.endsWith(car) ? car : rest.right(kCar).toString();
    c.nobc = rest.left(rest.size() - c.car.size()).toString();
    return c;
}

ListStatement Bc10PickerQuery::statement(const QString& regkapal)
{
    // "nobc > ''" leaves out Null and empty numbers through the index on the
    // number; the blank ones go by the trim.
    ListStatement s;
    s.sql = QStringLiteral(
        "SELECT d.car AS myCar, d.nodatang, d.nobc, d.tgbc, h.nmkapal, h.regkapal, d.tgtiba, d.tgjalan "
        "FROM tblDetilPKK AS d INNER JOIN tblHeaderPKK AS h ON d.car = h.car "
        "WHERE d.nobc > '' AND trim(d.nobc) <> ''");
    // Any text other than "ALL", an empty one too, is compared as a register number.
    if (regkapal != QLatin1String("ALL")) {
        s.sql += QStringLiteral(" AND h.regkapal = ? COLLATE BINARY");
        s.binds << regkapal;
    }
    // Rows can share a number; car and arrival number then settle their order.
    s.order = SortTerm::ascending({QStringLiteral("nobc")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("myCar"), QStringLiteral("nodatang")});
    return s;
}

QList<SqlListModel::Column> Bc10PickerQuery::columns()
{
    // Same order as cells(). frmGetBC10::pilih() reads columns 0, 1 and 6 by position, so moving a
    // heading means changing it there too.
    return {{QStringLiteral("Nomor BC 1.0"), {}}, {QStringLiteral("Tgl. BC 1.0"), {}}, {QStringLiteral("Nama Kapal"), {}},
            {QStringLiteral("Register Kapal"), {}}, {QStringLiteral("Tgl. TIba"), {}}, {QStringLiteral("Tgl. Jalan"), {}},
            {QStringLiteral("car"), {}}};
}

QStringList Bc10PickerQuery::cells(const QSqlRecord& r)
{
    return {ListCellText::text(r.value(QStringLiteral("nobc"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgbc"))),
            ListCellText::text(r.value(QStringLiteral("nmkapal"))),
            ListCellText::text(r.value(QStringLiteral("regkapal"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgtiba"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgjalan"))),
            ListCellText::text(r.value(QStringLiteral("myCar")))};
}

QList<Bc10PickerRow> Bc10PickerQuery::rows(QSqlDatabase db, const QString& regkapal)
{
    const ListStatement s = statement(regkapal);
    QSqlQuery q = Database::exec(db, s.ordered(), s.binds);
    QList<Bc10PickerRow> out;
    while (q.next()) {
        // Positions follow the SELECT list in statement(); position 1, the arrival number, has no
        // field in the row and is skipped.
        Bc10PickerRow row;
        row.car = ListCellText::text(q.value(0));
        row.nobc = ListCellText::text(q.value(2));
        row.tgbc = ListCellText::dayMonthYear(q.value(3));
        row.nmkapal = ListCellText::text(q.value(4));
        row.regkapal = ListCellText::text(q.value(5));
        row.tgtiba = ListCellText::dayMonthYear(q.value(6));
        row.tgjalan = ListCellText::dayMonthYear(q.value(7));
        out << row;
    }
    return out;
}
