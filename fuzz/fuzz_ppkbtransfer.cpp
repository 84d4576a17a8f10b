// The PPKB transfer file between installations (EDIPPKB.FLT), read and
// restored into a working database of the delivered schema: every document
// whole (its header and its ten cargo rows) or not at all, a file without
// documents refused with a message and nothing written. Each restore is
// undone afterwards, so the next input meets the same database.
#include "fuzzdatabase.h"
#include "platform/kaverror.h"
#include "ppkb/message/ppkbflatfile.h"
#include "ppkb/message/ppkbtransfer.h"

namespace {
const QStringList kTables{QStringLiteral("tblHeaderPPKB"), QStringLiteral("tblDetilPPKB")};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("EDIPPKB.FLT"), data, size);
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const QString& headers = kTables.at(0);
    const QString& rows = kTables.at(1);
    try {
        const PpkbTransfer::RestoreResult r = PpkbTransfer::Restore(path);
        if (before.rowsNow(headers) != before.rowsBefore(headers) + r.restored
            || before.rowsNow(rows) != before.rowsBefore(rows) + 10 * r.restored)
            FuzzDatabase::broken();
    } catch (const KavError&) {
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    return 0;
}
