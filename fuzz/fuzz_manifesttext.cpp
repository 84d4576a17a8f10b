// The manifest flat text file another installation writes (HDR01, DTL01,
// DTL02, DOK01, CNT01 lines).
#include "manifest/lists/manifesttext.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        ManifestTextFile::Parse(bytes, QStringLiteral("manifest.txt"));
    } catch (const KavError&) {
    }
    return 0;
}
