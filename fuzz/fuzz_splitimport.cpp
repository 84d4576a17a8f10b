// The pos split file a split after BC 1.1 reads (the gateway's client file,
// the V31 file or the browse list's own text file), split into pos 0001 of a
// registered manifest of a working database of the delivered schema: the
// file's pos are added whole, as many rows as the split says, or it is
// refused with a message and nothing is written. Each split is undone
// afterwards, so the next input meets the same database.
#include "fuzzdatabase.h"
#include "manifest/split/manifestsplitimport.h"
#include "manifest/split/manifestsplitimportfile.h"
#include "platform/kaverror.h"

namespace {
const QString kCar = QStringLiteral("04030012345620240301000123");
const QStringList kTables{QStringLiteral("tblInManDetil"), QStringLiteral("tblInManHS"),
                          QStringLiteral("tblInManContainer")};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    Database::exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, lengkap, nobc11, tgbc11) "
                                  "VALUES (?, '21', -1, '000777', '06/03/2024')"),
                   {kCar});
    Database::exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                  "VALUES (?, '01I', '0001', '', '', 'BL-MASTER')"),
                   {kCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("pecah.txt"), data, size);
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const QString& pos = kTables.at(0);
    try {
        const ManifestSplitImport::Result r =
            ManifestSplitImport::SplitPosFromFile({kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-MASTER")}, path);
        if (r.outcome == ManifestSplitImport::Outcome::Done) {
            if (before.rowsNow(pos) != before.rowsBefore(pos) + r.added)
                FuzzDatabase::broken();
        } else if (!before.unchanged()) {
            FuzzDatabase::broken();
        }
    } catch (const KavError&) {
        // The database refused a row: the split's own transaction is undone.
        if (!before.unchanged())
            FuzzDatabase::broken();
    }
    // The split's log would grow with every input.
    QFile::remove(FuzzDatabase::file(QStringLiteral("pecah.log")));
    return 0;
}
