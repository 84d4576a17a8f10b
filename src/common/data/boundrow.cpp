/*
 * Updates or deletes one row only while it still holds the values a window showed, so that a
 * change made elsewhere is not overwritten unnoticed. stillAsShown makes the comparison for the
 * update, the delete and the bare check. The first two call it inside their own transaction, while
 * CheckBoundRow leaves that to its caller. The outcome travels as a BoundRowResult, which the two
 * refusal functions turn into text for the user, with an empty text for success.
 */
#include "common/data/boundrow.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

bool SameStoredValue(const QVariant& a, const QVariant& b)
{
    // A null matches only another null; compared as text alone, it would pass for an empty value.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Comparing as text lets the number 5 match the text "5", while the texts "5" and "5.0" count
    // as different.
    return a.toString() == b.toString();
}

BoundRowResult WriteBoundRow(const BoundRowWrite& write)
{
    return WriteBoundRow(write, Database::main());
}

namespace {
// Whether the row the condition names still holds what the window showed,
// read inside the caller's transaction.
BoundRowResult stillAsShown(const BoundRowWrite& write, QSqlDatabase db, const char* action)
{
    // This one list fixes the order of the SELECT, the stored values and the comparison, so value
    // i belongs to column i. With nothing shown, the query selects 1 and only the row's existence
    // is checked.
    QStringList shownColumns = write.shown.keys();
    QSqlQuery read(db);
    // Table, columns and condition come from code; only the values are bound.
    const QString columns = shownColumns.isEmpty() ? QStringLiteral("1") : shownColumns.join(QStringLiteral(", "));
    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, write.table, write.where));
    for (const QVariant& v : write.whereBinds)
        read.addBindValue(v);
    if (!read.exec())
        Database::raise(read.lastError(), QStringLiteral("read %1").arg(write.table), db);
    if (!read.next())
        return BoundRowResult::Gone;
    // The values are copied out before the next call to read.next(), which moves the query off
    // this row.
    QVariantList stored;
    for (int i = 0; i < shownColumns.size(); ++i)
        stored << read.value(i);
    // The condition names one row; a second one is a fault of the caller.
    if (read.next())
        throw KavError(5, QStringLiteral("Lebih dari satu baris %1 untuk %2").arg(write.table, QString::fromLatin1(action)),
                       QStringLiteral("WriteBoundRow"));
    for (int i = 0; i < shownColumns.size(); ++i)
        if (!SameStoredValue(stored.at(i), write.shown.value(shownColumns.at(i))))
            return BoundRowResult::ChangedElsewhere;
    // Written here only means that the row is as shown; the caller still has to do the writing.
    return BoundRowResult::Written;
}
}

BoundRowResult WriteBoundRow(const BoundRowWrite& write, QSqlDatabase db)
{
    // The write lock first: another copy's write between the read and this
    // write would otherwise fail it at once (SQLite does not wait for a
    // reader becoming a writer).
    Transaction transaction(db);
    const BoundRowResult asShown = stillAsShown(write, db, "disimpan");
    if (asShown != BoundRowResult::Written)
        return asShown;
    // Without changes no UPDATE is run, yet the row has been checked and the result is still
    // Written.
    if (!write.changes.isEmpty()) {
        QStringList sets;
        for (auto it = write.changes.cbegin(); it != write.changes.cend(); ++it)
            sets << it.key() + QStringLiteral(" = ?");
        // The one row the read above found (its condition names exactly one).
        QVariantList binds = write.changes.values();
        // Binds follow the order of the question marks: the SET values first, then those of the
        // condition. Changes A=1 and B=2 with the condition ID = ? bound to 7 give 1, 2, 7.
        binds += write.whereBinds;
        OneRow::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(write.table, sets.join(QStringLiteral(", ")), write.where),
                     binds, db);
    }
    transaction.commit();
    return BoundRowResult::Written;
}

BoundRowResult CheckBoundRow(const BoundRowWrite& row, QSqlDatabase db)
{
    // No transaction is opened here, so the answer holds for a later statement only if the caller
    // runs both in one transaction.
    return stillAsShown(row, db, "diperiksa");
}

BoundRowResult DeleteBoundRow(const BoundRowWrite& row)
{
    QSqlDatabase db = Database::main();
    Transaction transaction(db);
    // The check runs inside the transaction, so the row compared is the row deleted; any other
    // result returns before the DELETE.
    const BoundRowResult asShown = stillAsShown(row, db, "dihapus");
    if (asShown != BoundRowResult::Written)
        return asShown;
    // The one row the read above found.
    OneRow::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(row.table, row.where), row.whereBinds, db);
    transaction.commit();
    return BoundRowResult::Written;
}

QString BoundRowDeleteRefusal(BoundRowResult result, bool shownAgain)
{
    switch (result) {
    case BoundRowResult::Written:
        return QString();
    case BoundRowResult::Gone:
        return QStringLiteral("Data ini sudah tidak ada; tidak ada yang dihapus.");
    case BoundRowResult::ChangedElsewhere:
        break;
    }
    // Only ChangedElsewhere gets this far; shownAgain picks the second sentence, depending on
    // whether the window could show the row again.
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus.\r\n");
    return changed
        + (shownAgain ? QStringLiteral("Data yang tersimpan ditampilkan kembali; periksa lalu hapus lagi bila perlu.")
                      : QStringLiteral("Data ini tidak lagi termasuk daftar jendela ini."));
}

QString BoundRowRefusal(BoundRowResult result, BoundRowNext next)
{
    switch (result) {
    case BoundRowResult::Written:
        return QString();
    case BoundRowResult::Gone:
        switch (next) {
        case BoundRowNext::PressBatal:
            return QStringLiteral("Data ini sudah tidak ada; tidak disimpan.\r\nTekan Batal untuk menampilkan data yang tersimpan.");
        case BoundRowNext::ShownAgain:
            return QStringLiteral("Data ini sudah tidak ada; tidak disimpan.");
        case BoundRowNext::ChooseAgain:
            return QStringLiteral("Data ini sudah tidak ada; tidak disimpan.\r\nPilih data lagi dari daftar.");
        }
        break;
    case BoundRowResult::ChangedElsewhere:
        break;
    }
    const QString changed = QStringLiteral("Data ini telah diubah di tempat lain sejak ditampilkan; tidak disimpan.\r\n");
    // next chooses only the advice after the common first line; PressBatal leaves the switch and
    // takes the last return.
    switch (next) {
    case BoundRowNext::ShownAgain:
        return changed + QStringLiteral("Data yang tersimpan ditampilkan kembali; ubah lagi bila perlu.");
    case BoundRowNext::ChooseAgain:
        return changed + QStringLiteral("Pilih data ini lagi dari daftar, lalu ubah lagi.");
    case BoundRowNext::PressBatal:
        break;
    }
    return changed + QStringLiteral("Tekan Batal untuk menampilkan data yang tersimpan, lalu ubah lagi.");
}
