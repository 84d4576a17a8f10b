#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The save of a stored row an entry window showed and the clerk changed:
// only the columns whose boxes the clerk edited are written, and only while
// the row still holds what the window showed (a download or another window
// may have rewritten it meanwhile). The check and the write share one
// transaction (a savepoint inside the caller's).
struct BoundRowWrite
{
    QString table;            // from code
    QString where;            // the row's condition, from code ("rowid = ?")
    QVariantList whereBinds;  // its values
    QVariantMap shown;        // the stored columns as the window read them
    QVariantMap changes;      // the edited columns and what they now hold
};

enum class BoundRowResult
{
    Written,           // the edited columns are stored (nothing to write is written too)
    Gone,              // no row answers the condition any more
    ChangedElsewhere,  // a shown column holds something else now: nothing written
};

// Throws KavError when the database refuses a statement.
BoundRowResult WriteBoundRow(const BoundRowWrite& write, QSqlDatabase db);
BoundRowResult WriteBoundRow(const BoundRowWrite& write);

// Whether the row still holds what the window showed (changes is not used),
// read in the caller's transaction: Written when it does; nothing is
// written. For an action judged on what the window shows (a check that
// stores a status). Throws KavError when the database refuses the read.
BoundRowResult CheckBoundRow(const BoundRowWrite& row, QSqlDatabase db);

// The delete of a stored row a window showed: only while the row still holds
// what the window showed (changes is not used). The check and the delete
// share one transaction. Throws KavError when the database refuses it.
BoundRowResult DeleteBoundRow(const BoundRowWrite& row);
// The clerk's message for a delete that was refused, empty for Written;
// shownAgain: the window shows the row as stored now (else the row has left
// the window's rows).
QString BoundRowDeleteRefusal(BoundRowResult result, bool shownAgain = true);

// Whether two stored values are the same: Null only equals Null, and
// otherwise their texts are compared exactly (letter case and blanks too).
bool SameStoredValue(const QVariant& a, const QVariant& b);

// What the clerk does after a refused save: press "Batal" (the window keeps
// the typing), nothing (the window has shown the stored row again itself),
// or choose the row again from the window's list (a window without "Batal").
enum class BoundRowNext { PressBatal, ShownAgain, ChooseAgain };

// The clerk's message for a save that was refused, empty for Written.
QString BoundRowRefusal(BoundRowResult result, BoundRowNext next = BoundRowNext::PressBatal);
