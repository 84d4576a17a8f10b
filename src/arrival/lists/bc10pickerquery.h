#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

// One arrival row with a BC 1.0 number, as the BC 1.0 number picker lists it.
struct Bc10PickerRow
{
    QString nobc;     // as stored
    QString tgbc;     // dd-MM-yyyy
    QString nmkapal;
    QString regkapal;
    QString tgtiba;   // dd-MM-yyyy
    QString tgjalan;  // dd-MM-yyyy
    QString car;
    QStringList columns() const { return {nobc, tgbc, nmkapal, regkapal, tgtiba, tgjalan, car}; }
    // What the picker hands back for the row: the number, the car and the
    // BC 1.0 date joined without separators (6 + 26 + 10 characters for the
    // 6-character numbers the response reader writes; a number typed at the
    // RKSP may be shorter).
    QString value() const;
};

// The parts of a picker's value, taken from its end, so that a number of
// any length comes back whole and the car is the arrival's own: the date is
// the last ten characters when they read as dd-MM-yyyy (an arrival without
// a BC 1.0 date has none), the car the 26 characters before it, the number
// what stands before the car.
struct Bc10Choice
{
    QString nobc;
    QString car;
    QString tgbc;
    // The car the picker chose (`car`, as stored) when it is given: a car
    // another installation stored with blanks around it is not 26
    // characters, and counted from the end it would take a character of the
    // number or leave one of its own to it.
    static Bc10Choice split(const QString& value, const QString& car = QString());
    // The value the picker hands on: a date shown as stored (no form the
    // date reader knows) is left out, so that the number and the car still
    // come back whole and the date is asked of the clerk.
    static QString join(const QString& nobc, const QString& car, const QString& tgbc);
};

// The arrival rows (RKSP and JKSP, every agent) whose BC 1.0 number is
// neither Null nor blank, of one ship (register number compared exactly,
// case and blanks counted) or of every ship for "ALL".
class Bc10PickerQuery
{
public:
    // The picker's statement for the ship, in number order, and its columns
    // and cells as the picker shows them.
    static ListStatement statement(const QString& regkapal);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);
    // One query. Throws KavError.
    static QList<Bc10PickerRow> rows(QSqlDatabase db, const QString& regkapal);
};
