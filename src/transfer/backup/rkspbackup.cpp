#include "transfer/backup/rkspbackup.h"

#include "common/data/documentevents.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backup/backupdatabase.h"
#include "transfer/backup/backuplist.h"
#include "transfer/backup/backupmove.h"

#include <QHash>
#include <QScopeGuard>

#include <exception>

namespace {
bool exists(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.next();
}

// The chosen rows by document, in the order chosen: a document with several
// chosen rows is copied once, with all of them. The keys stay as stored (an
// older installation's may carry blanks): the statements compare them exactly.
void groupByDocument(const QList<RkspChoice>& chosen, QStringList& cars, QHash<QString, QList<RkspChoice>>& arrivals)
{
    for (const RkspChoice& c : chosen) {
        const QString& car = c.car;
        if (!arrivals.contains(car))
            cars << car;
        QList<RkspChoice>& rows = arrivals[car];
        const QString& nodatang = c.nodatang;
        bool twice = false;
        for (const RkspChoice& r : rows)
            twice = twice || r.nodatang == nodatang;
        if (!twice)
            rows << RkspChoice{car, nodatang, c.status};
    }
}

// A chosen row is still what the list showed: the RKSP and its arrival row
// are in the schema the run takes them from, with the status the list
// showed. Otherwise the run is refused, naming the document.
void checkChosenRksp(const QString& schema, const QString& car, const RkspChoice& c)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT ifnull(h.status, ''), "
                                                "EXISTS (SELECT 1 FROM %1.tblDetilPKK AS d WHERE d.car = h.car AND d.nodatang = ?) "
                                                "FROM %1.tblHeaderPKK AS h WHERE h.car = ? AND h.kddok = '781'")
                                     .arg(schema),
                                 {c.nodatang, car});
    const QString refresh = QStringLiteral("\r\nTekan Re&fresh, lalu pilih dokumen lagi.");
    if (!q.next() || !q.value(1).toBool())
        throw KavError(-1,
                       QStringLiteral("RKSP %1 (kedatangan %2) tidak ada lagi: dihapus atau dinomori ulang sejak daftar "
                                      "ditampilkan. Tidak ada data yang diproses.")
                               .arg(car, c.nodatang)
                           + refresh,
                       QStringLiteral("Backup"));
    if (c.status && q.value(0).toString() != *c.status)
        throw KavError(-1,
                       QStringLiteral("Status RKSP %1 berubah dari %2 menjadi %3 sejak daftar ditampilkan. Tidak ada data "
                                      "yang diproses.")
                               .arg(car, BackupList::statusText(*c.status), BackupList::statusText(q.value(0).toString()))
                           + refresh,
                       QStringLiteral("Backup"));
}

int affected(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(sql, binds);
    return q.numRowsAffected();
}

// Copies the rows a WHERE clause picks from one schema's table into the
// other's, every column by name. Returns the number of rows copied.
int copyRows(const QString& table, const QString& from, const QString& to, const QString& where,
             const QVariantList& binds)
{
    const QString cols = BackupMove::columnList(table);
    return affected(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2 WHERE %5")
                        .arg(to, table, cols, from, where),
                    binds);
}
}

RkspMoveResult RkspBackup::backup(const QList<RkspChoice>& chosen, bool deleteBc10, const std::function<void()>& documentDone)
{
    RkspMoveResult result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    QStringList cars;
    QHash<QString, QList<RkspChoice>> arrivals;
    groupByDocument(chosen, cars, arrivals);
    const QString hdrWhere = QStringLiteral("car = ? AND kddok = '781'");
    Transaction t;
    for (const QString& car : cars)
        for (const RkspChoice& c : arrivals.value(car))
            checkChosenRksp(mainSchema, car, c);
    for (const QString& car : cars) {
        QStringList rows;
        for (const RkspChoice& c : arrivals.value(car))
            rows << c.nodatang;
        // Told once per chosen row.
        const auto done = qScopeGuard([&documentDone, &rows] {
            if (documentDone && std::uncaught_exceptions() == 0)
                for (qsizetype i = 0; i < rows.size(); ++i)
                    documentDone();
        });
        // The earlier copy of the header and of the chosen rows leaves the
        // backup; the document's other arrival rows there stay.
        affected(QStringLiteral("DELETE FROM bkp.tblHeaderPKK WHERE car = ?"), {car});
        for (const QString& nodatang : rows)
            affected(QStringLiteral("DELETE FROM bkp.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, nodatang});
        if (copyRows(QStringLiteral("tblHeaderPKK"), mainSchema, bkpSchema, hdrWhere, {car}) != 1)
            throw KavError(-1, QStringLiteral("Header %1 tidak tersalin ke backup.").arg(car), QStringLiteral("Backup"));
        // A row counts only once it is in the backup.
        for (const QString& nodatang : rows) {
            if (copyRows(QStringLiteral("tblDetilPKK"), mainSchema, bkpSchema, QStringLiteral("car = ? AND nodatang = ?"),
                         {car, nodatang})
                != 1)
                throw KavError(-1, QStringLiteral("Kedatangan %1 dokumen %2 tidak tersalin ke backup.").arg(nodatang, car),
                               QStringLiteral("Backup"));
            ++result.copied;
        }
        // The stored status decides, read in this transaction, not the word
        // the list showed when it was filled, without the blanks an older
        // database kept around it ("05 "). The rows leave the working
        // database once their copy is committed; the header goes with them
        // only when no other arrival row of the document stays behind.
        if (!deleteBc10
            || !exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ? AND kddok = '781' AND trim(status) = '05'"),
                       {car}))
            continue;
        for (const QString& nodatang : rows) {
            BackupMove::recordPending(bkpSchema, QStringLiteral("tblDetilPKK"), car, nodatang);
            ++result.deleted;
        }
        QStringList marks(rows.size(), QStringLiteral("?"));
        QVariantList binds{car};
        for (const QString& nodatang : rows)
            binds << nodatang;
        if (!exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang NOT IN (%1)")
                        .arg(marks.join(u',')),
                    binds))
            BackupMove::recordPending(bkpSchema, QStringLiteral("tblHeaderPKK"), car);
    }
    t.commit();
    BackupMove::finishPending();
    // The open windows and lists no longer show the documents that left.
    if (result.deleted > 0)
        DocumentEvents::notify(DocumentEvents::arrival(), cars);
    return result;
}

RkspMoveResult RkspBackup::restore(const QList<RkspChoice>& chosen, bool deleteFromBackup,
                                   const std::function<void()>& documentDone)
{
    RkspMoveResult result;
    AttachedBackup attached;
    const QString mainSchema = BackupMove::mainSchema();
    const QString bkpSchema = BackupMove::backupSchema();
    BackupMove::finishPending();
    QStringList cars;
    QHash<QString, QList<RkspChoice>> arrivals;
    groupByDocument(chosen, cars, arrivals);
    Transaction t;
    for (const QString& car : cars)
        for (const RkspChoice& c : arrivals.value(car))
            checkChosenRksp(bkpSchema, car, c);
    for (const QString& car : cars) {
        const auto done = qScopeGuard([&documentDone] {
            if (documentDone && std::uncaught_exceptions() == 0)
                documentDone();
        });
        // The header's key is car alone. A JKSP under the same car (blanks
        // around it aside, as the car is compared everywhere) is another
        // document: no arrival row of this one goes under it.
        if (exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                  "AND ifnull(kddok, '') <> '781'"),
                   {car})) {
            result.otherKind << car;
            continue;
        }
        const bool headerHere = exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE car = ?"), {car});
        // The document, or one of its chosen arrival rows, held here under
        // its number with other blanks around it (an older database's): put
        // back beside it, it would be there twice; under it, its rows would
        // not be the backup's. It stays whole in the backup, named.
        bool heldOtherwise = !headerHere
            && exists(QStringLiteral("SELECT 1 FROM main.tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE"), {car});
        for (const RkspChoice& c : arrivals.value(car))
            heldOtherwise = heldOtherwise
                || (!exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, c.nodatang})
                    && exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                             "AND trim(nodatang) = trim(?) COLLATE NOCASE"),
                              {car, c.nodatang}));
        if (heldOtherwise) {
            result.kept << car;
            continue;
        }
        // Arrival rows of the car that no header holds (an older database
        // left them) would join the header put back and go out in its
        // message: the document stays whole in the backup, named.
        if (!headerHere
            && exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE"), {car})) {
            result.withoutHeader << car;
            continue;
        }
        bool copiedAny = false;
        if (headerHere)
            ++result.skipped;
        else
            copiedAny = copyRows(QStringLiteral("tblHeaderPKK"), bkpSchema, mainSchema,
                                 QStringLiteral("car = ? AND kddok = '781'"), {car})
                        > 0;
        for (const RkspChoice& c : arrivals.value(car)) {
            if (exists(QStringLiteral("SELECT 1 FROM main.tblDetilPKK WHERE car = ? AND nodatang = ?"), {car, c.nodatang}))
                ++result.skipped;
            else
                copiedAny = copyRows(QStringLiteral("tblDetilPKK"), bkpSchema, mainSchema,
                                     QStringLiteral("car = ? AND nodatang = ?"), {car, c.nodatang})
                                > 0
                            || copiedAny;
        }
        if (copiedAny)
            ++result.copied;
        if (!deleteFromBackup)
            continue;
        // The document leaves the backup whole once the working database's
        // copy is committed, or stays there whole: the working database
        // must hold every one of its rows as the backup holds them.
        if (BackupMove::hasExactCopies(bkpSchema, mainSchema, QStringLiteral("tblHeaderPKK"), car)
            && BackupMove::hasExactCopies(bkpSchema, mainSchema, QStringLiteral("tblDetilPKK"), car)) {
            BackupMove::recordPending(mainSchema, QStringLiteral("tblDetilPKK"), car);
            BackupMove::recordPending(mainSchema, QStringLiteral("tblHeaderPKK"), car);
            ++result.deleted;
        } else {
            result.kept << car;
        }
    }
    t.commit();
    BackupMove::finishPending();
    if (result.copied > 0)
        DocumentEvents::notify(DocumentEvents::arrival(), cars);
    return result;
}
