// The RKSP file a client puts in the gateway's outbox (<car>.<n>.rcln), as
// the gateway imports it into a working database of the delivered schema:
// the arrival file's gateway form, or the form with <HDR> and <DTL> lines.
// An imported file brings every RKSP it names whole (header and arrival
// rows); a refused one writes nothing. Each import is undone afterwards, so
// the next input meets the same database.
#include "fuzzdatabase.h"
#include "gateway/clientimport.h"
#include "platform/kaverror.h"

namespace {
const QStringList kTables{QStringLiteral("tblHeaderPKK"), QStringLiteral("tblDetilPKK")};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        FuzzDatabase::writeInput(QStringLiteral("04030012345620240115000007.1.rcln"), data, size);
    // The import runs inside a transaction that is never committed: its own
    // becomes a savepoint, and everything goes again afterwards.
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    try {
        const QStringList cars = ClientImport::ImportRkspFile(path);
        if (cars.isEmpty())
            FuzzDatabase::broken();  // an import that brings nothing in is refused, never a success
        for (const QString& car : cars)
            if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE car = ?"), {car}) != 1
                || FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {car}) < 1)
                FuzzDatabase::broken();
    } catch (const KavError&) {
        // A file the gateway cannot import is set aside with the reason.
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    return 0;
}
