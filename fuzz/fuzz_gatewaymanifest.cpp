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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool inward = (size & 1) == 0;
    const QString name = kCar + (inward ? QStringLiteral(".0.I.mcln") : QStringLiteral(".0.O.mcln"));
    const QString path = FuzzDatabase::writeInput(name, data, size);
    qsizetype posRows = -1;
    try {
        posRows = GatewayManifestFile::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), name)
                      .pos.size();
    } catch (const KavError&) {
    }
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const QString detail = inward ? QStringLiteral("tblInManDetil") : QStringLiteral("tblOutManDetil");
    try {
        ClientImport::ImportManifestFile(path);
        // Only a file the reader takes is imported, with every pos row of it.
        if (posRows < 0
            || FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ?").arg(detail), {kCar}) != posRows)
            FuzzDatabase::broken();
    } catch (const KavError&) {
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    return 0;
}
