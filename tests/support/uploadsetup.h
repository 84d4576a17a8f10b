// What the manifest upload needs before a file can be checked and loaded,
// shared by the upload's tests and its fuzz target: the settings row and
// agent AG1 (office 040300, registration 123456, NPWP 012345678901234) in
// the working database opened as cnMain, the rules database validate.mdb,
// and the header boxes of a new inward manifest as the clerk types them.
// Header only, so a program that links no test library can use it.
#pragma once

#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"
#include "platform/database.h"

#include <QDateTime>
#include <QString>

namespace UploadSetup {

// The settings row, agent AG1 and the rules database at rulesFile.
inline void prepare(const QString& rulesFile = UploadRules::file())
{
    Database::exec(QStringLiteral("INSERT INTO tblSetting (code,name,address,phone,fax,offcode,software,nomanif,noagenda,"
                                  "noppkb,nojksp,nobaybkr,portedinum,korvudir,id) VALUES ('AG1','PT CONTOH','JL CONTOH 1',"
                                  "'021555','-','040300','ABC123','000000','000001','000001','700000','0000000001',"
                                  "'PORTEDI','TRENVIK/','JAKARTA')"));
    Database::exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                  "VALUES ('AG1', 'PT AGEN', 'JL AGEN', '040300', '123456', '5', '012345678901234')"));
    UploadRules::create(rulesFile);
}

// A new inward manifest of the file at path, its header boxes typed by hand
// (agenda date and BC 1.0 date: the day of now).
inline ManifestUpload::UploadRequest newManifest(const QString& path, const QDateTime& now)
{
    ManifestUpload::UploadRequest r;
    r.method = ManifestUpload::Method::NewManifest;
    r.filePath = path;
    r.now = now;
    r.registration = QStringLiteral("REG1234567");
    ManifestUpload::HeaderBoxes& h = r.header;
    h.noaju = QStringLiteral("000001");
    h.agendaDate = now.date();
    h.kdkpbc = QStringLiteral("040300");
    h.kodeagen = QStringLiteral("AG1");
    h.idpguna = QStringLiteral("5-NPWP 15 Digit");
    h.npwppguna = QStringLiteral("012345678901234");
    h.namapguna = QStringLiteral("PT AGEN");
    h.almtpguna = QStringLiteral("JL AGEN");
    h.moda = QStringLiteral("1 - Vessel");
    h.regkapal = QStringLiteral("REG123456");
    h.nmangk = QStringLiteral("MV SINAR BINTANG");
    h.novoy = QStringLiteral("V.019");
    h.voyflag = QStringLiteral("ID");
    h.pelmuat = QStringLiteral("SGSIN");
    h.pelbkr = QStringLiteral("IDTPP");
    h.pelakhir = QStringLiteral("MYPKG");
    h.pelnext = QStringLiteral("IDBLW");
    h.date = QDate(2024, 2, 29);
    h.time = QStringLiteral("08:30");
    h.tgbc10 = now.date();
    return r;
}
}  // namespace UploadSetup
