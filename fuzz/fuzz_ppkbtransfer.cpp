// The PPKB transfer file between installations (EDIPPKB.FLT).
#include "platform/kaverror.h"
#include "ppkb/ppkbflatfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const PpkbFlatFile::ReadDocument& d : PpkbFlatFile::Read(bytes, QStringLiteral("EDIPPKB.FLT")))
            if (d.line < 0)
                __builtin_trap();
    } catch (const KavError&) {
    }
    return 0;
}
