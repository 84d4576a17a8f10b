// The bay plan transfer file between installations (BAYPLAN.FLT), loaded
// into a working database of the delivered schema: a file is loaded whole or
// refused with a message, and a refused one writes nothing. Each load is
// undone afterwards, so the next input meets the same database.
#include "bayplan/record/bayplantransfer.h"
#include "fuzzdatabase.h"
#include "platform/kaverror.h"

namespace {
const QStringList kTables{QStringLiteral("tblHeaderBayplanBkr"), QStringLiteral("tblDetilBayplanBkr")};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("BAYPLAN.FLT"), data, size);
    // The load runs inside a transaction that is never committed: its own
    // becomes a savepoint, and everything goes again afterwards.
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const QString& headers = kTables.at(0);
    try {
        const int loaded = BayplanTransfer::Restore(path);
        if (before.rowsNow(headers) != before.rowsBefore(headers) + loaded)
            FuzzDatabase::broken();
    } catch (const KavError&) {
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    return 0;
}
