/*
 * Supplies the database rows and the filled form that the RKSP tests start from. addReference has
 * to run before a save, because the car of a document takes its office and registration from the
 * agent's row; completeSeaForm fits those rows, and carOf gives the car that saving it yields.
 * addDocument writes a header and an arrival row straight into the tables, past the checks of a
 * save. breakWrites goes last, once the rows it would block are in place.
 */
#pragma once
#include "testhome.h"

#include "arrival/rksp/rkspform.h"

#include <QDate>
#include <QString>

// Reference rows the RKSP tests share: agent AG1 (office 040300, registration
// 123456) with its ship R0001 "KAPAL CONTOH" (maximum drafts 8 and 9), agent
// AG2 with ship R0002, and the EDI partner of office 040300.
namespace RkspFixture {

inline const QString kOffice = QStringLiteral("040300");
inline const QString kNoreg = QStringLiteral("123456");

inline void addReference(TestHome& home)
{
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, pemberitahu, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', 'BUDI', ?, ?, '0', '012345678901234')"),
              {kOffice, kNoreg});
    // AG2 has no pemberitahu (NULL), which a lookup reads back as an empty text, and another
    // office and registration than AG1, so the cars of the two agents never begin alike.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, pemberitahu, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES ('AG2', 'PT AGEN DUA', 'JL DUA 2', NULL, '040100', '654321', '1', '999')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG1', 'R0001', 'KAPAL CONTOH', 1000.5, 120, 8, 9, 'ID')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG2', 'R0002', 'KAPAL LAIN', 500, 80, 5, 6, 'SG')"));
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES (?, 'KPU PRIOK', 'EDI0403')"),
              {kOffice});
}

// A new sea document of agent AG1 with nothing missing.
inline RkspForm completeSeaForm(const QString& noaju = QStringLiteral("000123"))
{
    RkspForm f;
    f.isNew = true;
    f.noaju = noaju;
    f.tgaju = QDate(2024, 3, 5);
    f.kdkpbc = kOffice;
    f.lblDesKPBC = QStringLiteral("KPU PRIOK");
    f.kode = QStringLiteral("AG1");
    f.modaText = QStringLiteral("1 - Vessel");
    f.shipText = QStringLiteral("[ R0001 ] KAPAL CONTOH");
    f.regkapal = QStringLiteral("R0001");
    // The decimal comma is accepted: a save stores this as 12.5.
    f.grt = QStringLiteral("12,5");
    f.loa = QStringLiteral("120.00");
    f.haluan = QStringLiteral("7.50");
    f.buritan = QStringLiteral("8");
    f.kade = QStringLiteral("K01");
    f.nmnahkoda = QStringLiteral("BUDI");
    f.flagvoy = QStringLiteral("ID");
    f.lblCountry = QStringLiteral("DODERAZOZN");
    f.novoy = QStringLiteral("V001");
    // Saving a new document trims the blanks, so V002 is stored.
    f.novoydep = QStringLiteral(" V002 ");
    f.pelasal = QStringLiteral("SGSIN");
    f.lblPelasal = QStringLiteral("SINGAPORE");
    f.pelakhir = QStringLiteral("IDJKT");
    f.pelbkr = QStringLiteral("IDTPP");
    f.lblPelBkr = QStringLiteral("TANJUNG PRIOK");
    f.pelnext = QStringLiteral("IDSUB");
    f.tgtiba = QDate(2024, 3, 10);
    f.jamtiba = QStringLiteral("10:00");
    f.tgjalan = QDate(2024, 3, 12);
    f.jamjalan = QStringLiteral("18:30");
    return f;
}

inline QString carOf(const QString& noaju, const QDate& tgaju = QDate(2024, 3, 5))
{
    // Six characters of office, six of registration, eight of date and six of agenda number:
    // 040300, 123456, 20240305 and 000123 make 26. Nothing is padded, so a shorter noaju gives a
    // shorter car.
    return kOffice + kNoreg + tgaju.toString(QStringLiteral("yyyyMMdd")) + noaju;
}

// A stored document of any kind and status, with one arrival row.
inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& status,
                        const QString& kddok = QStringLiteral("781"))
{
    // Agent, date and mode are fixed; only the car, number, kind and status follow the arguments,
    // so the columns need not agree with the car.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen, moda) "
                             "VALUES (?, ?, '2024-03-05', ?, ?, 'AG1', '1')"),
              {car, noaju, kddok, status});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, ?, '2024-03-05')"),
              {car, noaju});
}

// Makes every write of a table fail, as a locked or broken table would.
inline void breakWrites(TestHome& home, const QString& table, const QString& what)
{
    // ABORT undoes the failing statement but leaves an open transaction open, so earlier writes
    // disappear only if the tested code rolls back. The trigger runs for each row touched: a
    // statement that matches no row still succeeds.
    home.exec(QStringLiteral("CREATE TRIGGER break_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                  .arg(table, what));
}
}
