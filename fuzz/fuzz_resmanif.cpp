// The manifest response file RESMANIF, as the translator's extract leaves it.
#include "manifest/message/resmaniffile.h"
#include "platform/kaverror.h"

#include <QDate>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        ResManifFile::parse(bytes, QStringLiteral("RESMANIF.FLT"), QDate(2026, 12, 13));
    } catch (const KavError&) {
        // A file that cannot be read is refused with a message.
    }
    return 0;
}
