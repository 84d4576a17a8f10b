#pragma once
#include "testhome.h"

#include "arrival/jksp/jkspform.h"
#include "common/data/settings.h"

#include <QDate>
#include <QString>

// Reference rows the JKSP tests share: agent AG1 (office 040300, registration
// 123456, notifier BUDI) with its ship R001 "KAPAL CONTOH" flying ID, agent
// AG2 (office 040100) with ship R002, and the EDI partner of office 040300.
// The installation's own code is "AG0", the user AG1; nojksp 700041 and the
// arrival counter 000041.
namespace JkspFixture {

inline const QString kOffice = QStringLiteral("040300");
inline const QString kNoreg = QStringLiteral("123456");
inline const QDate kTgaju(2021, 3, 3);

inline void setUp(TestHome& home, const QString& user = QStringLiteral("AG1"))
{
    home.addSettingsRow(QStringLiteral("AG0"));
    LogInAs(user);
    WriteSetting(9, QStringLiteral("700041"));
    WriteSetting(10, QStringLiteral("000041"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, pemberitahu, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', 'BUDI', ?, ?, '0', '012345678901234')"),
              {kOffice, kNoreg});
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, pemberitahu, kdkpbc, noreg, kdnpwp, npwp) "
                             "VALUES ('AG2', 'PT AGEN DUA', 'JL DUA 2', 'SITI', '040100', '654321', '1', '999888777666')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG1', 'R001', 'KAPAL CONTOH', 1000.5, 120, 8, 9, 'ID')"));
    home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag) "
                             "VALUES ('AG2', 'R002', 'KAPAL LAIN', 500, 80, 5, 6, 'SG')"));
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES (?, 'KPU PRIOK', 'EDI0403')"),
              {kOffice});
}

inline QString carOf(const QString& noaju, const QDate& tgaju = kTgaju)
{
    return kOffice + kNoreg + tgaju.toString(QStringLiteral("yyyyMMdd")) + noaju;
}

// A stored vessel JKSP of AG1 with everything the check asks for, and, when
// asked, one arrival row.
inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& status,
                        bool withRow = true)
{
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, kdagen, kdkpbc, moda, "
                             "nmkapal, regkapal, nmnahkoda, flagvoy, grtkapal, loakapal, haluan, buritan, pelasal, "
                             "pelakhir, pelbkr, pelnext) VALUES (?, ?, '2021-03-03', '957', ?, 'AG1', ?, '1', "
                             "'KAPAL CONTOH', 'R001', 'BUDI', 'ID', 1000.5, 120, 0, 0, 'SGSIN', 'IDJKT', 'IDTPP', "
                             "'IDSUB')"),
              {car, noaju, status, kOffice});
    if (withRow)
        home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) "
                                 "VALUES (?, '000001', '2021-03-04', 'V1', '10:00', '12:00')"),
                  {car});
}

// The fixture's rows and that document as 700001 of AG1; its number.
inline QString oneDocument(TestHome& home, const QString& status = QStringLiteral("00"), bool withRow = true)
{
    setUp(home);
    const QString car = carOf(QStringLiteral("700001"));
    addDocument(home, car, QStringLiteral("700001"), status, withRow);
    return car;
}

// The window's view of that document, as it shows it in browse mode.
inline JkspForm storedForm(const QString& car, const QString& noaju = QStringLiteral("700001"))
{
    JkspForm f;
    f.storedCar = car;
    f.noaju = noaju;
    f.tgaju = kTgaju;
    f.kdkpbc = kOffice;
    f.lblDesKPBC = QStringLiteral("KPU PRIOK");
    f.modaText = QStringLiteral("1 - Vessel");
    f.kode = QStringLiteral("AG1");
    f.shipPanel = true;
    f.shipText = QStringLiteral("KAPAL CONTOH");
    f.regkapal = QStringLiteral("R001");
    f.grt = QStringLiteral("1000.5");
    f.loa = QStringLiteral("120");
    f.haluan = QStringLiteral("0");
    f.buritan = QStringLiteral("0");
    f.nmnahkoda = QStringLiteral("BUDI");
    f.flagvoy = QStringLiteral("ID");
    f.lblCountry = QStringLiteral("DODERAZOZN");
    f.carier = QStringLiteral("KAPAL CONTOH");
    f.cariereg = QStringLiteral("R001");
    f.flag = QStringLiteral("ID");
    f.informer = QStringLiteral("BUDI");
    f.pelasal = QStringLiteral("SGSIN");
    f.pelakhir = QStringLiteral("IDJKT");
    f.pelbkr = QStringLiteral("IDTPP");
    f.lblPelbkr = QStringLiteral("TANJUNG PRIOK");
    f.pelnext = QStringLiteral("IDSUB");
    return f;
}

// Makes every write of a table fail, as a locked or broken table would.
inline void breakWrites(TestHome& home, const QString& table, const QString& what)
{
    home.exec(QStringLiteral("CREATE TRIGGER break_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                  .arg(table, what));
}
}
