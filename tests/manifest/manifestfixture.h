/*
 * Fills a test database with a small fixed set of manifests, so that tests can assert exact
 * totals, orders and words. addManifests writes the header rows through TestHome::exec and calls
 * addPos for the numbered detail rows; the recap rows have an insert of their own because they
 * fill other columns. The car keys tie headers to details and serve the tests as lookup values.
 * The tests repeat these figures as expected results, so a number changed here must be changed
 * there too.
 */
#pragma once
#include "testhome.h"

#include <QString>
#include <QVariant>

// Manifests the manifest tests share. Inward manifest A (agenda 000001) with
// pos rows in 01I (two, one of them split into a sub-pos), 08X (one) and
// recap rows of 03I (B/L counts 3 and 4); its header marks 01I, 08X, 03I and
// 02I, which has no rows. Inward manifest B (agenda 000002) has no groups.
// Outward manifest C with pos rows in 04E and 10E.
namespace ManifestFixture {

// Characters 13 to 20 hold the agenda date and the last six the agenda number: here 20240301 and
// 000001.
inline const QString kCarA = QStringLiteral("04030012345620240301000001");
inline const QString kCarB = QStringLiteral("04030012345620240302000002");
inline const QString kCarC = QStringLiteral("04030012345620240303000003");

inline void addPos(TestHome& home, const QString& table, const QString& car, const QString& group, const QString& nopos,
                   const QString& subpos, double kemas, double bruto, double volume, double cont, double npecah = 0,
                   const QString& bl = QStringLiteral("BL"))
{
    // The table name goes in through arg() because a placeholder can bind only a value. The bind
    // list must keep the order of the question marks. nobl is joined from its parts: BL, 0001 and
    // 01 give BL000101.
    home.exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, nobl, nmshipper, jmlkemas, bruto, "
                             "volume, jmlcont, npecah, jnkemas) VALUES (?, ?, ?, ?, '00', ?, 'PT KIRIM', ?, ?, ?, ?, ?, 'CT')")
                  .arg(table),
              {car, group, nopos, subpos, bl + nopos + subpos, kemas, bruto, volume, cont, npecah});
}

inline void addManifests(TestHome& home)
{
    // The header totals differ on purpose from the detail rows (bruto 1500.5 here, 3350 over all
    // rows of A), so a summary shows which source it read.
    home.exec(QStringLiteral(
                  "INSERT INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, novoy, tgvoy, voyflag, pelmuat, pelbkr, "
                  "tgtiba, jamtiba, nobc10, tgbc10, idpguna, namapguna, npwppguna, almtpguna, kodeagen, hjmlbl, hjmlcont, "
                  "hbruto, hvolume, hjmlkemas, g01i, g02i, g03i, g06i, nihil, regkapal) VALUES "
                  "(?, '00', '040300', '1', 'KM CONTOH', 'V01', '01/13/2024', 'ID', 'SGSIN', 'IDTPP', '02/03/2024', '10:30', "
                  "'000123', '01/03/2024', '0', 'PT AGEN SATU', '012345678901234', 'JL SATU 1', 'AG1', 1234, 2, "
                  "1500.5, 20.25, 40, -1, -1, -1, -1, 0, 'R0001')"),
              {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdmoang, nmangk, nihil) VALUES (?, '01', '1', 'KM DUA', -1)"),
              {kCarB});
    const QString in = QStringLiteral("tblInManDetil");
    // Pos 0002 is inserted before 0001, so a query that does not sort returns them in the wrong
    // order.
    addPos(home, in, kCarA, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"), 5, 100, 1.5, 1);
    // npecah 1 marks this pos as split: the summary skips its bruto of 200 and counts the 150 of
    // sub-pos 01.
    addPos(home, in, kCarA, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"), 10, 200, 2.5, 2, 1);
    addPos(home, in, kCarA, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"), 7, 150, 2, 1);
    addPos(home, in, kCarA, QStringLiteral("08X"), QStringLiteral("0001"), QStringLiteral("00"), 0, 2200, 33, 1);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, serirekap, gjmbl, jmlkemas, bruto, volume, jmlcont) "
                             "VALUES (?, '03I', '01', 3, 30, 300, 3, 3), (?, '03I', '02', 4, 40, 400, 4, 4)"),
              {kCarA, kCarA});

    home.exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdmoang, nmangk, tgjalan, jamjalan, g04e, g10e) "
                             "VALUES (?, '02', '1', 'KM KELUAR', '05/03/2024', '1800', -1, -1)"),
              {kCarC});
    const QString out = QStringLiteral("tblOutManDetil");
    addPos(home, out, kCarC, QStringLiteral("04E"), QStringLiteral("0001"), QStringLiteral("00"), 12, 120, 1.2, 1);
    addPos(home, out, kCarC, QStringLiteral("10E"), QStringLiteral("0001"), QStringLiteral("00"), 8, 80, 0.8, 0);
}
}
