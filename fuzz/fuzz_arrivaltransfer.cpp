// The RKSP and JKSP transfer from another installation: the diskette file
// <name>.flt loaded into a working database of the delivered schema, as the
// transfer window loads it (its letter <name>.txt is only shown as text).
// The input's size says whether the installation writes the description
// record (odd: it does). Every document comes in whole (its header and every
// arrival row) or not at all; a file refused whole writes nothing. Each load
// is undone afterwards, so the next input meets the same database; the
// messages it shows are answered unseen.
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalloader.h"
#include "fuzzdatabase.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <cstdlib>
#include <optional>

namespace {
const QStringList kTables{QStringLiteral("tblHeaderPKK"), QStringLiteral("tblDetilPKK")};

}

// AddressSanitizer keeps the memory it freed instead of handing it back to
// the system every five seconds: every input allocates and frees much of the
// same memory again, and returning it cost a twentieth of the run in madvise
// calls and the page faults after them. The checks are the same; options
// given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzDatabase::start(argc, argv);
    DialogSeam::setBackend([](DialogRequest&) { return QVariant(0); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzDatabase::writeInput(QStringLiteral("rksp.flt"), data, size);
    Database::exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '006'"),
                   {(size & 1) ? QStringLiteral("1") : QStringLiteral("0")});
    LoadConfigMarks();
    // The load runs inside a transaction that is never committed: each
    // document's own becomes a savepoint, and everything goes afterwards.
    Transaction undo;
    const FuzzDatabase::Snapshot before(kTables);
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
    // A file refused whole (unreadable, malformed) brings nothing in.
    if (r.failed && (r.inserted + r.skipped + r.incomplete + r.refused > 0 || !before.unchanged()))
        FuzzDatabase::broken();
    const QString& headers = kTables.at(0);
    if (before.rowsNow(headers) != before.rowsBefore(headers) + r.inserted)
        FuzzDatabase::broken();
    // A load that left no row written has no document to look at (the
    // arrival rows start empty).
    if (before.wroteNothing())
        return 0;
    // Every document loaded has each arrival row of the file. The rows each
    // copy of a document has in the file, by its number, read once a
    // document is there to look at.
    std::optional<QHash<QString, QList<qsizetype>>> rowsOf;
    QSqlQuery& q = FuzzDatabase::prepared(QStringLiteral("SELECT car, count(*) FROM tblDetilPKK GROUP BY car"));
    while (q.next()) {
        if (!rowsOf) {
            rowsOf.emplace();
            try {
                for (const ArrivalFlatFile::ReadDocument& rd :
                     ArrivalFlatFile::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                           QStringLiteral("rksp.flt")))
                    if (rd.error.isEmpty())
                        (*rowsOf)[rd.doc.car] << rd.doc.rows.size();
            } catch (const KavError&) {
            }
        }
        if (!rowsOf->value(q.value(0).toString()).contains(q.value(1).toLongLong()))
            FuzzDatabase::broken();
    }
    q.finish();
    return 0;
}
