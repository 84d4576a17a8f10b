#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

#include "common/data/boundrow.h"

class Recordset;

// Row sets of the reference tables that have no key the windows could rely on
// (a code may be held by two rows): each row set carries the table's rowid as
// the column kav_rowid, and writes address exactly the row shown. The table
// and column names come from code, the values are bound.
class RowidRows
{
public:
    static constexpr const char* kColumn = "kav_rowid";
    // "SELECT rowid AS kav_rowid, * FROM <table><tail>".
    static QString select(const QString& table, const QString& tail = QString());
    // The rows of a select() statement on the working database; read again,
    // the set keeps its current row by the row id. Throws KavError.
    static std::unique_ptr<Recordset> open(const QString& sql, const QVariantList& binds = {});
    // Inserts the values as a new row, appends it to the row set and makes it current.
    static void append(Recordset& rs, const QString& table, const QVariantMap& values);
    // Writes the values into the current row, in the table and in the row set.
    // Returns the number of table rows changed.
    static int update(Recordset& rs, const QString& table, const QVariantMap& values);
    // Writes only the changed columns into the current row, and only while the
    // row still holds the shown values (see WriteBoundRow); the row set takes
    // the changes when they are written, or the row as stored now when it
    // was changed meanwhile.
    static BoundRowResult updateShown(Recordset& rs, const QString& table, const QVariantMap& shown,
                                      const QVariantMap& changes);
    // Deletes the current row from the table while it still holds every
    // column as the row set read it: a row deleted meanwhile, whose row
    // number another row took, is not touched (the row set is left as it is).
    static BoundRowResult remove(const Recordset& rs, const QString& table);
    // Whether the row set still holds a row of that row number; made current.
    static bool findRowid(Recordset& rs, qint64 rowid);
    static qint64 rowid(const Recordset& rs);
};
