// The RKSP file a client puts in the gateway's outbox (<car>.<n>.rcln), as
// the gateway imports it into a working database of the delivered schema:
// the arrival file's gateway form, or the form with <HDR> and <DTL> lines.
// Each import is undone afterwards, so the next input meets the same database.
#include "gateway/clientimport.h"
#include "platform/database.h"
#include "platform/kaverror.h"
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("04030012345620240115000007.1.rcln"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // The import runs inside a transaction that is never committed: its own
    // becomes a savepoint, and everything goes again afterwards.
    Transaction undo;
    try {
        const QStringList cars = ClientImport::ImportRkspFile(path);
        if (cars.isEmpty())
            __builtin_trap();  // an import that brings nothing in is refused, never a success
    } catch (const KavError&) {
        // A file the gateway cannot import is set aside with the reason.
    }
    return 0;
}
