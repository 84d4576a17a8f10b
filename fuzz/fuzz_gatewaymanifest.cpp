// The manifest file a gateway client leaves in the gateway's outbox
// (<car>.<n>.<I|O>.mcln), read and imported into a working database of the
// delivered schema, inward or outward by the input's size (odd: outward): an
// imported manifest has its header and exactly the pos rows the file holds;
// a refused file writes nothing. Each import is undone afterwards, so the
// next input meets the same database.
#include "fuzzdatabase.h"
#include "gateway/clientimport.h"
#include "gateway/gatewaymanifestfile.h"
#include "platform/kaverror.h"

namespace {
const QString kCar = QStringLiteral("04030012345620240301012345");
const QStringList kTables{QStringLiteral("tblInManHeader"),     QStringLiteral("tblInManDetil"),
                          QStringLiteral("tblInManHS"),         QStringLiteral("tblInManContainer"),
                          QStringLiteral("tblOutManHeader"),    QStringLiteral("tblOutManDetil"),
                          QStringLiteral("tblOutManHS"),        QStringLiteral("tblOutManContainer")};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    FuzzDatabase::watch(kTables);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool inward = (size & 1) == 0;
    const QString name = kCar + (inward ? QStringLiteral(".0.I.mcln") : QStringLiteral(".0.O.mcln"));
    const QString path = FuzzDatabase::writeInput(name, data, size);
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const QString header = inward ? QStringLiteral("tblInManHeader") : QStringLiteral("tblOutManHeader");
    const QString detail = inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
    try {
        // The import reports the manifest it read from the file; it reads
        // the file once.
        GatewayManifest read;
        ClientImport::ImportManifestFile(path, read);
        // An imported file brings its header and every pos row it holds,
        // and only those; a file without pos its header alone (a nil
        // manifest).
        if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(header), {kCar}) != 1
            || FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(detail), {kCar})
                   != read.pos.size())
            FuzzDatabase::broken();
    } catch (const KavError&) {
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    return 0;
}
