/*
 * Builds the test data for PPKB messages and puts it into a test database. Tests that need an
 * agent, the port's EDI number and berth names call addReference first; header and cargo then give
 * one document's values in memory, and insert stores them as one row of tblHeaderPPKB and ten of
 * tblDetilPPKB. Tests that work without a database take header and cargo directly. The remaining
 * helpers read and write whole files and set up the translator program in a test's folder.
 */
#pragma once
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QVariantMap>

// Stored PPKB documents for the message tests: a complete READY document
// with every field filled and its ten cargo rows.
namespace PpkbMessageFixture {
// The UPDATE has no WHERE and adds no row, so the settings row has to be there before it runs.
inline void addReference(TestHome& home)
{
    home.addSettingsRow(QStringLiteral("ABC"));
    home.exec(QStringLiteral("UPDATE tblSetting SET portedinum = 'PORTEDI01', nmuser = 'ABC'"));
    LogInAs(QStringLiteral("ABC"));
    // These names equal lokasi and tujuan in header(), so a berth code can be found for both:
    // DERMAGA JICT gives JICT01, DERMAGA KOJA gives KOJA02.
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblTambat (kd_tambat, nm_tambat) VALUES ('JICT01', 'DERMAGA JICT')"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblTambat (kd_tambat, nm_tambat) VALUES ('KOJA02', 'DERMAGA KOJA')"));
}

// The header of ABC-000123, entered 05-03-2024 07:30, BC 1.0 of 01-03-2024.
inline QVariantMap header(const QString& noaju = QStringLiteral("ABC-000123"),
                          const QString& jnsppkb = QStringLiteral("Dokumen Awal"))
{
    // The agent code is the first three characters of the number, so header("XYZ-000001") belongs
    // to agent XYZ. Dates are dd-mm-yyyy text, times hh:mm, and empty text is a date or time not
    // given.
    return {
        {"noaju", noaju}, {"kdagen", noaju.left(3)}, {"jnsppkb", jnsppkb}, {"jnsgerak", "Kedatangan"},
        {"noeksppkb", "P00077"}, {"tgentry", "05-03-2024"}, {"jamentry", "07:30"}, {"status", "01"}, {"allop", "01"},
        {"norksp", "000456"}, {"tgrksp", "01-03-2024"}, {"nortkop", "RPK/0099"}, {"tgrtkop", ""},
        {"nmkapal", "KM SINAR JAYA"}, {"regkapal", "R123"}, {"flagvoy", "ID"}, {"owner", "PT PEMILIK KAPAL"},
        {"stskapal", "1"}, {"jnskapal", "5"}, {"jnsplyr", "1"}, {"stsplyr", "2"}, {"gtkapal", 12345.67},
        {"dwtkapal", 2000.5}, {"loakapal", 12.5}, {"haluan", 6.25}, {"buritan", 7}, {"nmagen", "PT AGEN ABC"},
        {"accagen", "ACC001"}, {"almagen", "JL. PELABUHAN 1"}, {"tlpagen", "021-555111"}, {"faxagen", "021-555112"},
        {"pemberitahu", "BUDI"}, {"pbm", "PT BONGKAR MUAT"}, {"jnsbkr", "CONTAINER"}, {"jnsmuat", "CT"},
        {"jmlbkr", 1500.25}, {"jmlmuat", 800}, {"jmlabk", 21}, {"jmlembar", 3}, {"jmldebar", 0},
        {"stsbarang", "1"}, {"pelasal", "SGSIN"}, {"peltujuan", "IDTPP"}, {"tgtiba", "06-03-2024"},
        {"jamtiba", "08:15"}, {"tgjalan", "08-03-2024"}, {"jamjalan", "17:45"}, {"poskapal", "ANCHORAGE A"},
        {"lokasi", "DERMAGA JICT"}, {"kdawal1", 12}, {"kdakhir1", 180}, {"tujuan", "DERMAGA KOJA"},
        {"kdawal2", 0}, {"kdakhir2", 0}, {"tglabuh", "06-03-2024"}, {"jamlabuh", "08:30"},
        {"tgtambat1", "06-03-2024"}, {"jamtambat1", "10:00"}, {"tgtambat2", "08-03-2024"}, {"jamtambat2", "16:00"},
        {"tgpandu", "06-03-2024"}, {"jampandu", "09:00"}, {"tgtunda", ""}, {"jamtunda", ""}, {"tgtelepon", ""},
        {"jamtelepon", ""}, {"tgair", "07-03-2024"}, {"jamair", "11:00"}, {"volair", 40}, {"satair", "1"},
        {"kepil", "1"}, {"keterangan", "BONGKAR MUAT"}, {"uperair", 12.5}, {"uperkapal", 3456.789},
        {"catatan", "HARAP SEGERA"}, {"sop", 25}};
}

// Cargo cells of rows 1 to 10 in the six media columns; hatches 5, 0, 0, 0,
// 0, 7 in the unloading row 9.
inline QList<QStringList> cargo()
{
    QList<QStringList> rows;
    for (int id = 1; id <= 10; ++id)
        rows << QStringList{"0", "0", "0", "0", "0", "0"};
    // The list counts from 0 but id_rec from 1: rows[4] is row 5, loading by Ton, and its third
    // cell puts 40 under truck.
    rows[0] = {"100", "20", "5", "0", "0", "3"};
    rows[2] = {"12", "0", "0", "0", "0", "0"};
    rows[4] = {"0", "0", "40", "0", "0", "0"};
    rows[8] = {"5", "0", "0", "0", "0", "7"};
    rows[9] = {"0", "250", "0", "0", "0", "1"};
    return rows;
}

// Needs ten rows of six cells: with noaju, id_rec and satuan they fill the nine placeholders of
// the cargo INSERT.
inline void insert(TestHome& home, const QVariantMap& h, const QList<QStringList>& cells = cargo())
{
    // QVariantMap keeps its keys sorted, so keys() and values() come in the same order and each
    // placeholder gets its own column's value. A test can add a further column, such as snrf, to
    // the map without a change here.
    QStringList marks(h.size(), QStringLiteral("?"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (%1) VALUES (%2)").arg(h.keys().join(u','), marks.join(u',')),
              h.values());
    // Rows 1 to 4 are unloading and 5 to 8 loading, by the same four units; rows 9 and 10 hold the
    // hatches of each.
    static const char* const units[] = {"Ton", "M3", "Box", "Unit/Ekor", "Ton", "M3", "Box", "Unit/Ekor",
                                        "Jml Bongkar", "Jml Muat"};
    for (int id = 1; id <= 10; ++id) {
        QVariantList v{h.value("noaju"), id, QString::fromLatin1(units[id - 1])};
        for (const QString& c : cells[id - 1])
            v << c;
        home.exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, pipa, "
                                 "conveyor, tongkang) VALUES (?,?,?,?,?,?,?,?,?)"),
                  v);
    }
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders on the way and replaces earlier content; a write that takes fewer bytes than
// given counts as failed.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

#ifdef TRENVIK_PATH
// False when the program has not ended within 20 seconds or ends with a code other than 0.
inline bool installTranslator(const TestHome& h)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), h.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}
#endif
}  // namespace PpkbMessageFixture
