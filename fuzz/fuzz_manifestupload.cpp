// The manifest upload file: its header read, the check before the load
// (against the rules database validate.mdb) and the load itself into a
// working database of the delivered schema, as a new manifest, as pos added
// to a manifest or as a pos split. The input's size picks the method and
// the direction (odd: outward, but a split is always inward), so every input runs the one path the same
// way again and the fuzzer reaches all of them by adding or dropping bytes.
// Each load is undone afterwards, so the next input meets the same database.
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace ManifestUpload;

namespace {
QTemporaryDir* folder = nullptr;
const QDateTime kNow(QDate(2024, 3, 1), QTime(10, 20, 30));
const QString kInTarget = QStringLiteral("04030012345620240115000007");
const QString kOutTarget = QStringLiteral("04030012345620240115000008");

// A manifest of each direction with pos 0001..0003 of its first group, for
// the pos added and the pos split.
void addTarget(const QString& header, const QString& detail, const QString& car, const char* group, const char* flag)
{
    Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, kdmoang, nmangk, kodeagen, hjmlbl, hjmlcont, hbruto, "
                                  "hvolume, hjmlkemas, lengkap, %2) VALUES (?, '01', '040300', '1', 'MV TARGET', 'AG1', 3, 3, "
                                  "60, 6, 600, -1, 1)")
                       .arg(header, QLatin1String(flag)),
                   {car});
    for (int k = 1; k <= 3; ++k)
        Database::exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, nobl, bruto, volume, jmlcont, "
                                      "jmlkemas) VALUES (?, ?, ?, '', '', ?, ?, ?, 1, ?)")
                           .arg(detail),
                       {car, QLatin1String(group), QStringLiteral("000%1").arg(k), QStringLiteral("BL%1").arg(k), 10.0 * k,
                        1.0 * k, 100.0 * k});
}

UploadRequest request(const QString& path, size_t size)
{
    UploadRequest r;
    r.method = Method((size >> 1) % 3);
    // A pos is split on an inward manifest only.
    const bool outward = (size & 1) && r.method != Method::SplitPos;
    r.direction = outward ? ManifestDirection::Outward : ManifestDirection::Inward;
    r.carManif = outward ? kOutTarget : kInTarget;
    r.posPecah = QStringLiteral("0002");
    r.filePath = path;
    r.now = kNow;
    r.registration = QStringLiteral("REG1234567");
    HeaderBoxes& h = r.header;
    h.noaju = QStringLiteral("000001");
    h.agendaDate = kNow.date();
    h.kdkpbc = QStringLiteral("040300");
    h.kpbcName = QStringLiteral("KPU BC TANJUNG PRIOK");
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
    h.tgbc10 = kNow.date();
    return r;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    ProgramFolder::setOverride(folder->path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    Database::openMain();
    Database::exec(QStringLiteral("INSERT INTO tblSetting (code,name,address,phone,fax,offcode,software,nomanif,noagenda,noppkb,"
                                  "nojksp,nobaybkr,portedinum,korvudir,id) VALUES ('AG1','PT CONTOH','JL CONTOH 1','021555','-',"
                                  "'040300','ABC123','000000','000001','000001','700000','0000000001','PORTEDI','TRENVIK/',"
                                  "'JAKARTA')"));
    Database::exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                  "VALUES ('AG1', 'PT AGEN', 'JL AGEN', '040300', '123456', '5', '012345678901234')"));
    addTarget(QStringLiteral("tblInManHeader"), QStringLiteral("tblInManDetil"), kInTarget, "01I", "g01i");
    addTarget(QStringLiteral("tblOutManHeader"), QStringLiteral("tblOutManDetil"), kOutTarget, "09E", "g09e");
    UploadRules::create(UploadRules::file());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("upload.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    UploadRequest r = request(path, size);
    const FileHeader header = ReadFileHeader(path, r.method == Method::NewManifest, false, kNow.date());
    if (header.read) {
        r.registration = header.registration;
        r.version = header.version;
    }
    try {
        const TransferCheck check = CheckTransfer(r);
        if (!check.proceed())
            return 0;
        r.version = check.version;
        // The load runs inside a transaction that is never committed: its
        // own becomes a savepoint, and everything goes again afterwards.
        Transaction undo;
        const UploadResult result = ImportFlatFile(r);
        if (result.ok && !result.findings.isEmpty())
            __builtin_trap();
    } catch (const KavError&) {
    }
    return 0;
}
