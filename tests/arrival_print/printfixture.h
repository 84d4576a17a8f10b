/*
 * Seeds a test database with the rows the arrival prints read, and fixes the time they are stamped
 * with. addAgent fills the agent, office and port tables; addHeader writes a row of tblHeaderPKK
 * and addArrival a row of tblDetilPKK, the two joined by car, and addRksp chains them for the
 * RKSP. The helpers work on the TestHome the caller passes and keep nothing themselves, so their
 * rows live in that database alone. installFormatter stands apart: it sets the formatter held by
 * ReportFormat, not by a home.
 */
#pragma once
#include "testhome.h"

#include "common/data/settings.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "reports/reportformat.h"

#include <QDateTime>
#include <QString>

// An installation "AG01 PT CONTOH" with agent AG01 (office 040300,
// registration ABC123) and a sent RKSP and JKSP of that agent, numbered
// 14-03-2011 / 000123 and 700001.
namespace PrintFixture {

// Office, registration, yyyymmdd date and number run together. addHeader takes the last six
// characters as noaju, so a car made up for a test has to end in its number.
inline const QString kRkspCar = QStringLiteral("040300ABC12320110314000123");
inline const QString kJkspCar = QStringLiteral("040300ABC12320110314700001");
// One day after the documents' date, so a stamp that took the document's date would differ; the
// minute and second need zero padding.
inline const QDateTime kNow(QDate(2011, 3, 15), QTime(14, 5, 9));

// The program's format module, as the application installs it for reports.
inline void installFormatter()
{
    ReportFormat::setFormatter(&ReportFieldText);
}

inline void addAgent(TestHome& home)
{
    home.addSettingsRow(QStringLiteral("AG01"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) VALUES "
                             "('AG01', 'PT AGEN SATU', 'JL SATU 1', '040300', 'ABC123', '1', '012345678901234')"));
    // The Null kdnpwp exercises the joining of kind and number when there is no kind.
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) VALUES "
                             "('AG02', 'PT AGEN DUA', 'JL DUA 2', '040100', '654321', NULL, '123')"));
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber, keterangan) VALUES "
                             "('040300', 'KPU PRIOK', 'EDI0403', 'KANTOR UTAMA PRIOK')"));
    // One name keeps trailing blanks and one is Null, for the trimming and Null cases.
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('XXTRL', 'PELABUHAN SPASI   '), "
                             "('XXNUL', NULL)"));
}

// A header of the given kind and status with the ship's data.
inline void addHeader(TestHome& home, const QString& car, const QString& kddok, const QString& status,
                      const QString& agent = QStringLiteral("AG01"), const QString& moda = QStringLiteral("1"))
{
    home.exec(QStringLiteral(
                  "INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, kddok, moda, status, nmkapal, regkapal, grtkapal, "
                  "loakapal, haluan, buritan, kdagen, idagen, nmagen, almagen, flagvoy, pelasal, pelakhir, pelbkr, "
                  "pelnext, snrf, tgkirim, jamkirim, nmnahkoda) VALUES (?, ?, '2011-03-14', '040300', ?, ?, ?, "
                  "'KAPAL CONTOH', 'R0001', 12500.5, 120, 7.5, 8, ?, '1012345678901234', 'PT AGEN SATU', 'JL SATU 1', "
                  "'ID', 'SGSIN', '', 'IDTPP', 'XXZZZ', 'S0001', '14-03-2011', '10:15', 'BUDI')"),
              {car, car.right(6), kddok, moda, status, agent});
}

inline void addArrival(TestHome& home, const QString& car, const QString& nodatang, const QVariant& nobc = QVariant())
{
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, nobc, tgbc, novoy, tgvoy, tgtiba, "
                             "jamtiba, tgjalan, jamjalan) VALUES (?, ?, '2011-03-14', ?, '2011-03-20', 'V001', "
                             "'2011-03-16', '2011-03-18', '08:30', '2011-03-19', '17:45')"),
              {car, nodatang, nobc});
}

inline void addRksp(TestHome& home, const QString& status = QStringLiteral("02"),
                    const QString& moda = QStringLiteral("1"))
{
    addHeader(home, kRkspCar, QStringLiteral("781"), status, QStringLiteral("AG01"), moda);
    addArrival(home, kRkspCar, QStringLiteral("000123"));
}
}
