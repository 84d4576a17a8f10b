// The RKSP and JKSP transfer from another installation: the diskette file
// <name>.flt loaded into a working database of the delivered schema, as the
// transfer window loads it (its letter <name>.txt is only shown as text).
// The input's size says whether the installation writes the description
// record (odd: it does). Each load is undone afterwards, so the next input
// meets the same database; the messages it shows are answered unseen.
#include "common/dialogseam.h"
#include "common/settings.h"
#include "edi/arrivalloader.h"
#include "platform/database.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    ProgramFolder::setOverride(folder->path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    Database::openMain();
    DialogSeam::setBackend([](DialogRequest&) { return QVariant(0); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("rksp.flt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    strMark006 = (size & 1) ? QStringLiteral("1") : QStringLiteral("0");
    // The load runs inside a transaction that is never committed: each
    // document's own becomes a savepoint, and everything goes afterwards.
    Transaction undo;
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(path);
    // A file refused whole (unreadable, malformed) brings nothing in.
    if (r.failed && r.inserted + r.skipped + r.incomplete + r.refused > 0)
        __builtin_trap();
    return 0;
}
