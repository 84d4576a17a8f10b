/*
 * Builds one manifest spread over the header, detail, container, HS and document tables of a
 * direction, and reads such tables back as text that tests can compare. A test makes a key with
 * car(), passes it to addManifest(), which ties the rows of every table together by that key, and
 * then checks with all() or count(). The readers take the connection as an argument, so the same
 * check works on the working database and on the backup.
 */
#pragma once
#include "backupfixture.h"
#include "testhome.h"

// Manifests for the backup tests: a header with two pos rows, three
// containers, an HS row, a customs document and a message status.
namespace ManifestFixture {

// A car whose agenda date (characters 13 to 20) is the day given.
inline QString car(const QString& yyyymmdd, int agenda)
{
    // Twelve fixed characters, the day, then the agenda zero-padded to six: "20240305" and 1 give
    // 04030012345620240305000001.
    return QStringLiteral("040300123456") + yyyymmdd + QStringLiteral("%1").arg(agenda, 6, 10, QChar('0'));
}

// The direction goes into the table names, so "Out" fills tblOutManHeader and its companions; the
// tblStatusKom row is added for either one.
inline void addManifest(TestHome& home, const QString& car, const QString& status, const QString& dir = "In")
{
    const QString p = QStringLiteral("tbl") + dir + QStringLiteral("Man");
    home.exec(QStringLiteral("INSERT INTO %1Header (car, status, lengkap, kdkpbc, pelmuat, pelbkr, hjmlbl, hjmlcont, "
                             "namapguna) VALUES (?, ?, -1, '040300', 'SGSIN', 'IDTPP', 2, 3, 'PT PENGGUNA')")
                  .arg(p),
              {car, status});
    // The pos is bound twice, the second time to form nobl, as in BL-0001.
    for (const char* pos : {"0001", "0002"})
        home.exec(QStringLiteral("INSERT INTO %1Detil (car, kdgrup, nopos, subpos, subsubpos, nobl, bruto) "
                                 "VALUES (?, '01', ?, '0000', '0000', 'BL-' || ?, 12.5)")
                      .arg(p),
                  {car, pos, pos});
    for (int i = 1; i <= 3; ++i)
        home.exec(QStringLiteral("INSERT INTO %1Container (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont) "
                                 "VALUES (?, '01', '0001', '0000', '0000', ?, ?)")
                      .arg(p),
                  {car, i, QStringLiteral("MSKU000000%1").arg(i)});
    home.exec(QStringLiteral("INSERT INTO %1HS (car, kdgrup, pos, subpos, subsubpos, hs) "
                             "VALUES (?, '01', '0001', '0000', '0000', '84713000')")
                  .arg(p),
              {car});
    home.exec(QStringLiteral("INSERT INTO %1Dokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) "
                             "VALUES (?, '01', '0001', '0000', '0000', '705', 'DOK-1')")
                  .arg(p),
              {car});
    home.exec("INSERT INTO tblStatusKom (car, status, snrf, jndokumen) VALUES (?, ?, 'SNRF1', 'Original')",
              {car, status});
}

// Every row of the manifest tables of a direction and of tblStatusKom,
// each table's rows sorted.
inline QStringList all(QSqlDatabase db, const QString& dir = "In")
{
    QStringList out;
    QStringList tables{QStringLiteral("tblStatusKom")};
    for (const char* t : {"Header", "Detil", "Container", "HS", "Dokumen"})
        tables << QStringLiteral("tbl") + dir + QStringLiteral("Man") + QLatin1String(t);
    for (const QString& t : tables) {
        QStringList r = BackupFixture::rows(db, t);
        // rows() orders by the first two columns only; sorting the joined text gives ties a fixed
        // order.
        r.sort();
        out << t << r;
    }
    return out;
}

// Gives -1 when the query yields no row, as when it fails, which keeps that apart from a true 0.
inline int count(QSqlDatabase db, const QString& table, const QString& car)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(table));
    q.addBindValue(car);
    q.exec();
    return q.next() ? q.value(0).toInt() : -1;
}
}
