// The manifest transfer file of another installation (Manifest.TRF, a plain
// database file), read and loaded into a working database of the delivered
// schema the two ways the loader has: each manifest of the file (the first
// few) as a new manifest, and merged into a manifest that is here. Both
// directions. A refused load writes nothing and leaves the file as it was; a
// load that succeeds brings the header (unsent, without a BC 1.1 number) or
// as many rows as the merge says. The rows loaded are removed afterwards, so
// the next input meets the same database.
#include "fuzzdatabase.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"

namespace {
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");
const QString kTargetCar = QStringLiteral("040300ABC12320240305000007");

QStringList tablesOf(const TransferManifest::Tables& t)
{
    return t.all();
}

void clear(const TransferManifest::Tables& t)
{
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car <> ?").arg(t.header), {kTargetCar});
    for (const QString& table : {t.detail, t.document, t.container})
        Database::exec(QStringLiteral("DELETE FROM %1").arg(table));
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    for (const char* header : {"tblInManHeader", "tblOutManHeader"})
        Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                           .arg(QLatin1String(header)),
                       {kTargetCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("Manifest.TRF"), data, size);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool inward : {true, false}) {
        const TransferManifest::Tables tables = TransferManifest::TablesOf(inward);
        try {
            const QStringList cars = TransferLoad::FileCars(path, tables);
            for (const QString& car : cars.mid(0, 3)) {
                TransferLoad::FileHeader(path, tables, car);
                QByteArray before = FuzzDatabase::digest(tablesOf(tables));
                try {
                    if (TransferLoad::LoadAsNew(path, tables, car, kNewCar)
                        && FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ? AND status = '00' "
                                                              "AND nobc11 IS NULL")
                                                   .arg(tables.header),
                                               {kNewCar})
                               != 1)
                        FuzzDatabase::broken();
                } catch (const KavError&) {
                    if (FuzzDatabase::digest(tablesOf(tables)) != before)
                        FuzzDatabase::broken();
                }
                before = FuzzDatabase::digest(tablesOf(tables));
                const qint64 rows = FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1").arg(tables.detail));
                try {
                    const TransferLoad::MergeResult r = TransferLoad::Merge(path, tables, car, kTargetCar);
                    if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1").arg(tables.detail)) != rows + r.rows)
                        FuzzDatabase::broken();
                } catch (const KavError&) {
                    if (FuzzDatabase::digest(tablesOf(tables)) != before)
                        FuzzDatabase::broken();
                }
                clear(tables);
            }
        } catch (const KavError&) {
            // A file that is not a transfer file is refused with a message.
        }
        clear(tables);
    }
    // Reading never changes the file.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != input)
        FuzzDatabase::broken();
    return 0;
}
