// The manifest transfer file of another installation (Manifest.TRF, a plain
// database file), read and loaded into a working database of the delivered
// schema the two ways the loader has: a manifest of the file as a new
// manifest, or merged into a manifest that is here. The input's size picks
// the direction, the way and the manifest of the file, so every input runs
// the one path the same way again and the fuzzer reaches all of them by
// adding or dropping bytes. The file is opened once for an input, as a
// clerk's load opens it: its manifests listed, the header shown (for some
// sizes), the load.
// A refused load writes nothing and leaves the file as it was; a load that
// succeeds brings the header (unsent, without a BC 1.1 number) or as many
// rows as the merge says. The rows loaded are removed afterwards, so the
// next input meets the same database.
#include "fuzzdatabase.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"

namespace {
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");
const QString kTargetCar = QStringLiteral("040300ABC12320240305000007");

void clear(const TransferManifest::Tables& t)
{
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car <> ?").arg(t.header), {kTargetCar});
    for (const QString& table : {t.detail, t.document, t.container})
        Database::exec(QStringLiteral("DELETE FROM %1").arg(table));
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Only the manifest tables: the loader attaches the file, and attaching
    // reads the schema of both files.
    QStringList keep;
    for (const bool inward : {true, false})
        keep << TransferManifest::TablesOf(inward).all();
    FuzzDatabase::start(argc, argv, keep);
    for (const char* header : {"tblInManHeader", "tblOutManHeader"})
        Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                           .arg(QLatin1String(header)),
                       {kTargetCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("Manifest.TRF"), data, size);
    const bool inward = (size & 1) == 0;
    const bool merge = (size & 2) != 0;
    const TransferManifest::Tables tables = TransferManifest::TablesOf(inward);
    try {
        TransferLoad::File file(path, tables);
        const QStringList cars = file.Cars();
        if (!cars.isEmpty()) {
            const QString car = cars.at(qsizetype((size >> 2) % size_t(cars.size())));
            const FuzzDatabase::Snapshot before(tables.all());
            bool loaded = false;
            try {
                if (!merge) {
                    // A clerk may look at the file's header first (the window's Info).
                    if ((size & 16) != 0)
                        file.Header(car);
                    loaded = file.LoadAsNew(car, kNewCar);
                    if (loaded
                        && FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ? AND status = '00' "
                                                              "AND nobc11 IS NULL")
                                                   .arg(tables.header),
                                               {kNewCar})
                               != 1)
                        FuzzDatabase::broken();
                } else {
                    const TransferLoad::MergeResult r = file.Merge(car, kTargetCar);
                    loaded = r.rows > 0;
                    if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1").arg(tables.detail)) != r.rows)
                        FuzzDatabase::broken();
                }
            } catch (const KavError&) {
                if (!before.unchanged())
                    FuzzDatabase::broken();
            }
            // Only a load that stored rows has rows to take away.
            if (loaded)
                clear(tables);
        }
    } catch (const KavError&) {
        // A file that is not a transfer file is refused with a message.
    }
    // Reading never changes the file.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.size() != qint64(size)
        || f.read(qint64(size) + 1) != QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))
        FuzzDatabase::broken();
    return 0;
}
