// The manifest transfer file of another installation (Manifest.TRF, a plain
// database file), read and loaded into a working database of the delivered
// schema the two ways the loader has: a manifest of the file as a new
// manifest, or merged into a manifest that is here. The low byte of the
// file's application id (byte 71 of its header, which neither SQLite nor the
// loader reads) picks the direction, the way and the manifest of the file,
// so every input runs the one path the same way again; the seeds hold a file
// for each way, and a mutation moves an input to another way only by
// changing that byte. (The input's size used to pick it, but a database file
// that changed its size is refused before it is read.) The file is opened
// once for an input, as a clerk's load opens it: its manifests listed, the
// header shown (for some), the load.
// A refused load writes nothing and leaves the file as it was; a load that
// succeeds brings the header (unsent, without a BC 1.1 number) or as many
// rows as the merge says. The rows loaded are removed afterwards, so the
// next input meets the same database.
#include "fuzzdatabase.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString kNewCar = QStringLiteral("040300ABC12320240302000015");
const QString kTargetCar = QStringLiteral("040300ABC12320240305000007");

void clear(const TransferManifest::Tables& t)
{
    FuzzDatabase::prepared(QStringLiteral("DELETE FROM %1 WHERE car <> ?").arg(t.header), {kTargetCar}).finish();
    for (const QString& table : {t.detail, t.document, t.container})
        FuzzDatabase::prepared(QStringLiteral("DELETE FROM %1").arg(table)).finish();
}

// Writes the input as Manifest.TRF of the program folder, over the file of
// the input before: the memory file system keeps its pages, which truncating
// the file first would give back and take again for every input.
QString writeInput(const uint8_t* data, size_t size)
{
    static const QString path = FuzzDatabase::file(QStringLiteral("Manifest.TRF"));
    static const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        std::abort();
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, off_t(done));
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    if (::ftruncate(fd, off_t(size)) != 0)
        std::abort();
    ::close(fd);
    return path;
}

// True when the file holds the input byte for byte: read into one buffer
// kept for the process, not a new one for every input.
bool unchanged(const QString& path, const uint8_t* data, size_t size)
{
    static std::vector<char> buffer;
    buffer.resize(size + 1);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    size_t got = 0;
    ssize_t n = 0;
    while (got < buffer.size() && (n = ::pread(fd, buffer.data() + got, buffer.size() - got, off_t(got))) > 0)
        got += size_t(n);
    ::close(fd);
    return n >= 0 && got == size && (size == 0 || std::memcmp(buffer.data(), data, size) == 0);
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Only the manifest tables: the loader attaches the file, and attaching
    // reads the schema of both files.
    QStringList keep;
    for (const bool inward : {true, false})
        keep << TransferManifest::TablesOf(inward).all();
    FuzzDatabase::start(argc, argv, keep);
    for (const char* header : {"tblInManHeader", "tblOutManHeader"})
        Database::exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk) VALUES (?, '01', '040300', 'KAPAL')")
                           .arg(QLatin1String(header)),
                       {kTargetCar});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = writeInput(data, size);
    const unsigned way = size > 71 ? data[71] : 0;
    const bool inward = (way & 1) == 0;
    const bool merge = (way & 2) != 0;
    const TransferManifest::Tables tables = TransferManifest::TablesOf(inward);
    try {
        TransferLoad::File file(path, tables);
        const QStringList cars = file.Cars();
        if (!cars.isEmpty()) {
            const QString car = cars.at(qsizetype((way >> 3) % unsigned(cars.size())));
            const FuzzDatabase::Snapshot before(tables.all());
            bool loaded = false;
            try {
                if (!merge) {
                    // A clerk may look at the file's header first (the window's Info).
                    if ((way & 4) != 0)
                        file.Header(car);
                    loaded = file.LoadAsNew(car, kNewCar);
                    if (loaded
                        && FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1 WHERE car = ? AND status = '00' "
                                                              "AND nobc11 IS NULL")
                                                   .arg(tables.header),
                                               {kNewCar})
                               != 1)
                        FuzzDatabase::broken();
                } else {
                    const TransferLoad::MergeResult r = file.Merge(car, kTargetCar);
                    loaded = r.rows > 0;
                    if (FuzzDatabase::count(QStringLiteral("SELECT count(*) FROM %1").arg(tables.detail)) != r.rows)
                        FuzzDatabase::broken();
                }
            } catch (const KavError&) {
                if (!before.unchanged())
                    FuzzDatabase::broken();
            }
            // Only a load that stored rows has rows to take away.
            if (loaded)
                clear(tables);
        }
    } catch (const KavError&) {
        // A file that is not a transfer file is refused with a message.
    }
    // Reading never changes the file.
    if (!unchanged(path, data, size))
        FuzzDatabase::broken();
    return 0;
}
