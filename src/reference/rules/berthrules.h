#pragma once
#include "common/data/boundrow.h"

#include <QList>
#include <QString>
#include <QVariant>

// One line of the berth picker, as it shows it.
struct BerthRow
{
    QString name, code, start, end;  // metres as whole numbers ("#0"), Null as empty
};

// What the berths window showed for a code it looked up (leaving the code
// box, or a choice in its list): whether a berth had the code, and its name
// as stored then (Null kept).
struct BerthShown
{
    bool found = false;
    QVariant name;
};

// The berths of tblTambat: lookup, save and delete by code, and the picker's
// list. A code names the berth stored under it, blanks stored around it and
// letter case aside; save and delete then act on that berth's row alone.
class BerthRules
{
public:
    // True and the berth's name (Null as empty) when a row has the code.
    static bool find(const QString& code, QString* name);
    // Inserts the berth with its defaults when no row has the code, else
    // renames the berth of that code. Returns true for an insert.
    static bool save(const QString& code, const QString& name);
    // Deletes the berth of that code; returns how many rows (0 or 1).
    static int remove(const QString& code);
    // The berth as stored now (its name with Null kept).
    static BerthShown stored(const QString& code);
    // Deletes the berth of the code only while it is as the window showed
    // it: Written (deleted, or no berth had the code then and none has it
    // now), Gone (the berth shown was deleted meanwhile) or ChangedElsewhere
    // (renamed, or a berth stored under a code that had none). One
    // transaction.
    static BoundRowResult removeAsShown(const QString& code, const BerthShown& shown);
    // save() only while the berth of the code is as the window showed it;
    // a berth shown and deleted meanwhile is stored anew with the entry.
    static BoundRowResult saveAsShown(const QString& code, const QString& name, const BerthShown& shown);
    // Every berth, in the table's order.
    static QList<BerthRow> all();
    // The picker's result: name, code, start and end joined by commas.
    static QString joined(const BerthRow& row);
};
