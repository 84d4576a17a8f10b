/*
 * Lists and edits the container rows of one pos. Adding, changing and removing each run in one
 * transaction that writes the row, passes the header through BackToEditWhenReady, refreshes the
 * header's container count and returns that count; a change that alters no column skips the status
 * step. Changing and removing first find the row by what the window showed, and may copy it to the
 * history table before touching it. An error on the way leaves row, history and header as they
 * were.
 */
#include "manifest/detail/manifestcontainers.h"

#include "common/data/documentcodes.h"
#include "common/text/storedtext.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/detail/poskeymatch.h"
#include "manifest/record/manifestchange.h"
#include "platform/database.h"
#include "platform/onerow.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {
// The row a change or deletion acts on: the first of the pos's rows with the
// number, size and type shown, in the list's order. Identical rows are told
// apart by their row key.
qint64 findRow(const ManifestTables& t, const ManifestPosKey& pos, const ContainerRow& was)
{
    // The binds must follow the placeholders: those of the pos first, then number, size and type,
    // and last the seal and row key when they are added below.
    QVariantList binds = PosKeyMatch::whereBinds(pos);
    binds << TextOrEmpty(was.nocont) << TextOrEmpty(was.ukcont) << TextOrEmpty(was.tipecont);
    // ifnull makes a stored Null match a field shown as empty.
    QString sql = QStringLiteral("SELECT id FROM %1 WHERE %2 AND ifnull(nocont, '') = ? AND ifnull(ukcont, '') = ? "
                                 "AND ifnull(tipecont, '') = ?")
                      .arg(t.tblContainer, PosKeyMatch::where(pos));
    // An id of 0 means the caller does not know the row key; the first match in list order is then
    // taken, and the seal is not compared.
    if (was.id != 0) {
        // The row shown, still as it was shown: a twin with the same number
        // is another row.
        sql += QStringLiteral(" AND ifnull(sealnum, '') = ? AND id = ?");
        binds << TextOrEmpty(was.sealnum) << was.id;
    }
    QSqlQuery q = Database::exec(sql + QStringLiteral(" ORDER BY nocont, id"), binds);
    if (!q.next())
        throw KavError(3021, QStringLiteral("Data kontainer tidak ada, mungkin sudah diubah atau dihapus"),
                       QStringLiteral("frmContainerV"));
    return q.value(0).toLongLong();
}

// Tells whether the row's earlier state is already in the history: change sets flagubah to 1 after
// copying, so later changes do not add a second copy. The id from findRow serves as rowid here,
// which holds as long as id is the table's integer primary key, SQLite's alias for rowid.
bool copied(const ManifestTables& t, qint64 rowid)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT flagubah FROM %1 WHERE rowid = ?").arg(t.tblContainer), {rowid});
    return q.next() && !q.value(0).toString().trimmed().isEmpty();
}

void copyContainerToHistory(const ManifestTables& t, qint64 rowid, const QString& user, const QDate& today)
{
    // Only columns present in both tables are copied, so a column that just one of them has does
    // not break the INSERT.
    const QSqlRecord live = Database::main().record(t.tblContainer);
    const QSqlRecord his = Database::main().record(t.v_tblhisContainer);
    QStringList columns;
    for (int i = 0; i < live.count(); ++i)
        if (his.indexOf(live.fieldName(i)) >= 0)
            columns << u'"' + live.fieldName(i) + u'"';
    // One list fills both the INSERT columns and the SELECT, which keeps each value under its own
    // name whatever the column order of the two tables.
    const QString list = columns.join(QStringLiteral(", "));
    Database::exec(QStringLiteral("INSERT INTO %1 (%2, \"Date\", \"user\") SELECT %2, ?, ? FROM %3 WHERE rowid = ?")
                       .arg(t.v_tblhisContainer, list, t.tblContainer),
                   {ManifestPos::historyDate(today), user, rowid});
}
}

QString ManifestContainers::containerNumber(const QString& first, const QString& second)
{
    // The first part always fills four places, so the second starts at the fifth: "AB" and
    // "1234567" give "AB  1234567", and "ABCDE" is cut to "ABCD".
    return first.left(4).leftJustified(4, u' ') + second;
}

QString ManifestContainers::typeLetter(const QString& typeText) { return typeText.left(1); }

QString ManifestContainers::typeText(const QString& letter)
{
    if (letter == QLatin1String("F"))
        return QStringLiteral("FCL");
    if (letter == QLatin1String("L"))
        return QStringLiteral("LCL");
    if (letter == QLatin1String("E"))
        return QStringLiteral("Empty");
    // An unknown or empty letter gives a null text; lower case counts as unknown, so "f" is not
    // FCL.
    return QString();
}

// The cut comes before the trim, so leading blanks use up some of the 15 places: two blanks and 15
// characters leave 13.
QString ManifestContainers::sealNumber(const QString& typed) { return typed.left(15).trimmed().toUpper(); }

QList<ContainerRow> ManifestContainers::ofPos(const ManifestTables& t, const ManifestPosKey& pos)
{
    // findRow sorts the same way, so its first match is also the first one in this list.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT nocont, ukcont, tipecont, sealnum, id FROM %1 WHERE %2 ORDER BY nocont, id")
            .arg(t.tblContainer, PosKeyMatch::where(pos)),
        PosKeyMatch::whereBinds(pos));
    QList<ContainerRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toLongLong()});
    return rows;
}

qint64 ManifestContainers::add(const ManifestTables& t, const ManifestPosKey& pos, const ContainerRow& row, qint64* id)
{
    Transaction tx;
    const QSqlQuery inserted = Database::exec(
        QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, sealnum) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(t.tblContainer),
        {pos.car, pos.kdgrup, pos.nopos, TextOrEmpty(pos.subpos), TextOrEmpty(pos.subsubpos), TextOrEmpty(row.nocont),
         TextOrEmpty(row.ukcont), TextOrEmpty(row.tipecont), TextOrEmpty(row.sealnum)});
    // Filled before the commit, so the id counts only when this function returns; after an
    // exception it names a row that was taken back.
    if (id)
        *id = inserted.lastInsertId().toLongLong();
    ManifestChange::BackToEditWhenReady(t.tblHeader, pos.car);
    // Counted after the insert, inside the same transaction. The count is of distinct numbers in
    // the whole manifest: a number already present under another pos leaves it as it was.
    const qint64 n = HeaderTotals::UpdateContainerCount(t, pos.car);
    tx.commit();
    return n;
}

qint64 ManifestContainers::change(const ManifestTables& t, const ManifestPosKey& pos, const ContainerRow& was,
                                  const ContainerRow& now, bool historyOnChange, const QString& user, const QDate& today)
{
    Transaction tx;
    const qint64 rowid = findRow(t, pos, was);
    // The copy must come before the update, or the history would receive the new values. The flag
    // follows the copy, so the history row does not carry the new mark.
    if (historyOnChange && !copied(t, rowid)) {
        copyContainerToHistory(t, rowid, user, today);
        OneRow::exec(QStringLiteral("UPDATE %1 SET flagubah = '1' WHERE id = ?").arg(t.tblContainer), {rowid});
    }
    // Only the columns that now hold something else: one the change left
    // as it was keeps its stored value exactly (a Null too).
    QStringList sets;
    QVariantList binds;
    const auto set = [&](const char* column, const QString& before, const QString& after) {
        // Qt treats a null and an empty text as equal, so an empty field left empty is not
        // written.
        if (before == after)
            return;
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        // Each column added to the SET list adds its bind at the same moment, which keeps the two
        // in step; the row key goes last, for the WHERE.
        binds << TextOrEmpty(after);
    };
    set("nocont", was.nocont, now.nocont);
    set("ukcont", was.ukcont, now.ukcont);
    set("tipecont", was.tipecont, now.tipecont);
    set("sealnum", was.sealnum, now.sealnum);
    if (!sets.isEmpty()) {
        OneRow::exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(t.tblContainer, sets.join(QStringLiteral(", "))),
                     binds << rowid);
        ManifestChange::BackToEditWhenReady(t.tblHeader, pos.car);
    }
    // Runs even when nothing was changed, so the caller gets a current count in either case.
    const qint64 n = HeaderTotals::UpdateContainerCount(t, pos.car);
    tx.commit();
    return n;
}

qint64 ManifestContainers::remove(const ManifestTables& t, const ManifestPosKey& pos, const ContainerRow& was,
                                  const QString& user, const QDate& today)
{
    Transaction tx;
    const qint64 rowid = findRow(t, pos, was);
    QSqlQuery status = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {pos.car});
    // The stored status decides, not the one on screen. A missing header counts as not registered,
    // and the row then goes without a history copy.
    const bool registered = status.next() && status.value(0).toString().trimmed() == DocStatus::ManifestBc11;
    // Ends the SELECT before the writes below, so it does not stay open on the header table that
    // they update.
    status.finish();
    // A row changed earlier with history on already has its first state there, and that copy is
    // not followed by a second one.
    if (registered && !copied(t, rowid))
        copyContainerToHistory(t, rowid, user, today);
    OneRow::exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t.tblContainer), {rowid});
    ManifestChange::BackToEditWhenReady(t.tblHeader, pos.car);
    const qint64 n = HeaderTotals::UpdateContainerCount(t, pos.car);
    tx.commit();
    return n;
}
