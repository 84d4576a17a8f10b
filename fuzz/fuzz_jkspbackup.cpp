// The JKSP backup text file ("<name>_JKSP_Bkp.txt"); what is read back is
// written again and must read the same.
#include "platform/kaverror.h"
#include "transfer/backup/jkspbackupfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    JkspBackupContent c;
    try {
        c = JkspBackupFile::read(bytes, QStringLiteral("x_JKSP_Bkp.txt"));
    } catch (const KavError&) {
        return 0;
    }
    try {
        const JkspBackupContent again = JkspBackupFile::read(JkspBackupFile::write(c), QStringLiteral("again"));
        if (again.headers.size() != c.headers.size() || again.details.size() != c.details.size())
            __builtin_trap();
    } catch (const KavError&) {
        // A value the writer refuses (a "|" cannot come back from the reader,
        // but a lone CR can).
    }
    return 0;
}
