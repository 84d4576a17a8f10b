// The manifest upload file: its header read, the check before the load
// (against the rules database validate.mdb) and the load itself into a
// working database of the delivered schema, as a new manifest, as pos added
// to a manifest or as a pos split. The input's size picks the method and
// the direction (odd: outward, but a split is always inward), so every input runs the one path the same
// way again and the fuzzer reaches all of them by adding or dropping bytes.
// A refused load writes nothing; a load that succeeds stores as many pos
// rows as it says. Each load is undone afterwards, so the next input meets
// the same database.
#include "fuzzdatabase.h"
#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"
#include "manifest/upload/uploadrules.h"
#include "platform/kaverror.h"
#include "uploadsetup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace ManifestUpload;

namespace {
const QStringList kTables{QStringLiteral("tblInManHeader"),  QStringLiteral("tblInManDetil"),
                          QStringLiteral("tblInManHS"),      QStringLiteral("tblInManContainer"),
                          QStringLiteral("tblInManDokumen"), QStringLiteral("tblOutManHeader"),
                          QStringLiteral("tblOutManDetil"),  QStringLiteral("tblOutManHS"),
                          QStringLiteral("tblOutManContainer"), QStringLiteral("tblOutManDokumen"),
                          QStringLiteral("tblSetting")};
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
    UploadRequest r = UploadSetup::newManifest(path, kNow);
    r.method = Method((size >> 1) % 3);
    // A pos is split on an inward manifest only.
    const bool outward = (size & 1) && r.method != Method::SplitPos;
    r.direction = outward ? ManifestDirection::Outward : ManifestDirection::Inward;
    r.carManif = outward ? kOutTarget : kInTarget;
    r.posPecah = QStringLiteral("0002");
    return r;
}
}

// AddressSanitizer keeps the memory it freed instead of handing it back to
// the system every five seconds: every input allocates and frees much of the
// same memory again, and returning it cost a seventh of the run in madvise
// calls and the page faults after them. The checks are the same; options
// given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    UploadSetup::prepare();
    addTarget(QStringLiteral("tblInManHeader"), QStringLiteral("tblInManDetil"), kInTarget, "01I", "g01i");
    addTarget(QStringLiteral("tblOutManHeader"), QStringLiteral("tblOutManDetil"), kOutTarget, "09E", "g09e");
    FuzzDatabase::watch(kTables);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("upload.txt"), data, size);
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
        // The load takes the text the check read, as the upload window does.
        r.lines = check.lines;
        // The load runs inside a transaction that is never committed: its
        // own becomes a savepoint, and everything goes again afterwards.
        Transaction undo;
        const FuzzDatabase::Snapshot before(kTables);
        const QString detail = r.direction == ManifestDirection::Inward ? QStringLiteral("tblInManDetil")
                                                                         : QStringLiteral("tblOutManDetil");
        const qint64 rows = before.rowsBefore(detail);
        const UploadResult result = ImportFlatFile(r);
        if (result.ok && !result.findings.isEmpty())
            FuzzDatabase::broken();
        if (!result.ok && !before.unchanged())
            FuzzDatabase::broken();
        // A split takes the split pos away; the other loads only add.
        if (result.ok && r.method != Method::SplitPos && before.rowsNow(detail) != rows + result.posStored)
            FuzzDatabase::broken();
    } catch (const KavError&) {
    }
    return 0;
}
