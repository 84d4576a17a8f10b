// The manifest transfer file of another installation (Manifest.TRF, a plain
// database file), read and loaded into a working database of the delivered
// schema the two ways the loader has: each manifest of the file (the first
// few) as a new manifest, and merged into a manifest that is here. Both
// directions. The rows loaded are removed afterwards, so the next input
// meets the same database.
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "transfer/transferload.h"
#include "transfer/transfermanifest.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir* folder = nullptr;
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");
const QString kTargetCar = QStringLiteral("040300ABC12320240305000007");

void clear(const TransferManifest::Tables& t)
{
    Database::exec(QStringLiteral("DELETE FROM %1 WHERE car <> ?").arg(t.header), {kTargetCar});
    for (const QString& table : {t.detail, t.document, t.container})
        Database::exec(QStringLiteral("DELETE FROM %1").arg(table));
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    ProgramFolder::setOverride(folder->path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    Database::openMain();
    for (const char* header : {"tblInManHeader", "tblOutManHeader"})
        Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                           .arg(QLatin1String(header)),
                       {kTargetCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("Manifest.TRF"));
    QFile::remove(path + QStringLiteral("-journal"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (const bool inward : {true, false}) {
        const TransferManifest::Tables tables = TransferManifest::TablesOf(inward);
        try {
            const QStringList cars = TransferLoad::FileCars(path, tables);
            for (const QString& car : cars.mid(0, 3)) {
                TransferLoad::FileHeader(path, tables, car);
                try {
                    TransferLoad::LoadAsNew(path, tables, car, kNewCar);
                } catch (const KavError&) {
                }
                try {
                    TransferLoad::Merge(path, tables, car, kTargetCar);
                } catch (const KavError&) {
                }
                clear(tables);
            }
        } catch (const KavError&) {
            // A file that is not a transfer file is refused with a message.
        }
        clear(tables);
    }
    return 0;
}
