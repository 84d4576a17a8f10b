// The bay plan transfer file between installations (BAYPLAN.FLT), loaded
// into a working database of the delivered schema: a file is loaded whole or
// refused with a message.
#include "bayplan/bayplantransfer.h"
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
    const QString path = folder->filePath(QStringLiteral("BAYPLAN.FLT"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        BayplanTransfer::Restore(path);
    } catch (const KavError&) {
    }
    // Loaded bay plans are removed so the next input starts from the same
    // database (a repeated key would only be refused).
    Database::exec(QStringLiteral("DELETE FROM tblDetilBayplanBkr"));
    Database::exec(QStringLiteral("DELETE FROM tblHeaderBayplanBkr"));
    return 0;
}
