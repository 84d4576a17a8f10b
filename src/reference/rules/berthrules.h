#pragma once
#include <QList>
#include <QString>

// One line of the berth picker, as it shows it.
struct BerthRow
{
    QString name, code, start, end;  // metres as whole numbers ("#0"), Null as empty
};

// The berths of tblTambat: lookup, save and delete by code, and the picker's list.
class BerthRules
{
public:
    // True and the berth's name (Null as empty) when a row has the code.
    static bool find(const QString& code, QString* name);
    // Inserts the berth with its defaults when no row has the code, else
    // renames the rows of that code. Returns true for an insert.
    static bool save(const QString& code, const QString& name);
    // Deletes every row of that code; returns how many.
    static int remove(const QString& code);
    // Every berth, in the table's order.
    static QList<BerthRow> all();
    // The picker's result: name, code, start and end joined by commas.
    static QString joined(const BerthRow& row);
};
